// INI profile reads with the Windows rules: a missing file, section or key
// gives the default (without its trailing blanks), the result is cut to
// size - 1 characters, and a null key or section lists the keys of the
// section or the sections of the file.
#include <algorithm>
#include <optional>

#include "ascii.h"
#include "ini_document.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/win.h"
#include "utf8_arg.h"

namespace win {
namespace {

using platform::detail::IniDocument;
using platform::detail::IniLineKind;
using platform::detail::Utf8Arg;

// Gives nothing for a null name as well as for a file that cannot be read, so Query treats both as
// a missing file.
std::optional<IniDocument> LoadIni(const char* file) {
    std::vector<std::uint8_t> bytes;
    if (file == nullptr || !files::ReadAll(file, bytes)) return std::nullopt;
    return platform::detail::ParseIni(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// What a query finds: one value, or the names of a list.
struct ProfileAnswer {
    // Tells which member counts: names when true, value when false. An empty list and an empty
    // value would otherwise look alike.
    bool list = false;
    std::string value;
    std::vector<std::string> names;
};

void ListNames(const IniDocument& document, std::size_t first, std::size_t end, IniLineKind kind,
               std::vector<std::string>& names) {
    // Covers the lines from first up to but not including end, in file order; a name that occurs
    // twice is listed twice.
    for (std::size_t i = first; i < end; ++i) {
        const platform::detail::IniLine line = platform::detail::ClassifyIniLine(document.lines[i]);
        if (line.kind == kind) names.emplace_back(line.name);
    }
}

ProfileAnswer Query(const char* section, const char* key, const char* defaultValue, const char* file) {
    ProfileAnswer answer;
    const std::optional<IniDocument> document = LoadIni(file);
    // A null section takes precedence, so key is then ignored. In list mode the default is not
    // used: a missing file or section gives an empty list.
    if (section == nullptr || key == nullptr) {
        answer.list = true;
        if (!document) return answer;
        if (section == nullptr) {
            ListNames(*document, 0, document->lines.size(), IniLineKind::Section, answer.names);
        } else if (const auto found = platform::detail::FindIniSection(*document, section)) {
            // Starts one past the header so that the section's own line is left out.
            ListNames(*document, found->header + 1, found->end, IniLineKind::Entry, answer.names);
        }
        return answer;
    }
    if (document) {
        if (const auto found = platform::detail::FindIniSection(*document, section)) {
            if (const auto entry = platform::detail::FindIniEntry(*document, *found, key)) {
                // An entry that is present but has an empty value answers with that empty value,
                // not with the default.
                answer.value = platform::detail::ClassifyIniLine(document->lines[*entry]).value;
                return answer;
            }
        }
    }
    std::string_view fallback = defaultValue != nullptr ? defaultValue : "";
    // Only the end is trimmed, and only of the default: " abc \t" becomes " abc". Values from the
    // file do not pass through here.
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
        fallback.remove_suffix(1);
    answer.value = fallback;
    return answer;
}

template <typename String>
std::uint32_t CopyValue(const String& value, typename String::value_type* out, std::uint32_t size) {
    if (out == nullptr || size == 0) return 0;
    // Size 0 has already returned, so size - 1 cannot wrap. With size 5, "abcdefg" gives "abcd", a
    // terminator in out[4] and the result 4.
    const std::size_t n = std::min<std::size_t>(value.size(), size - 1);
    std::copy_n(value.data(), n, out);
    out[n] = 0;
    return static_cast<std::uint32_t>(n);
}

// Each name ends with a terminator and the list with a second one; a list
// that does not fit is cut at size - 2 and still ends with two.
template <typename String>
std::uint32_t CopyList(const std::vector<String>& names, typename String::value_type* out,
                       std::uint32_t size) {
    if (out == nullptr || size == 0) return 0;
    String joined;
    for (const String& name : names) {
        joined += name;
        joined += typename String::value_type{0};
    }
    // The names "a" and "bc" join to 5 characters with their terminators and need 6 with the final
    // one; the result is then 5. With size 5 the list is cut to 3 characters, "a", a terminator
    // and "b", followed by two terminators, and the result is 3.
    if (joined.size() + 1 <= size) {
        std::copy_n(joined.data(), joined.size(), out);
        out[joined.size()] = 0;
        // An empty list has no name to supply the first of the two terminators, so the second is
        // written here if there is room.
        if (joined.empty() && size >= 2) out[1] = 0;
        return static_cast<std::uint32_t>(joined.size());
    }
    // A buffer of one character has no room for two terminators, and size - 2 below would wrap.
    if (size < 2) {
        out[0] = 0;
        return 0;
    }
    std::copy_n(joined.data(), size - 2, out);
    out[size - 2] = 0;
    out[size - 1] = 0;
    return size - 2;
}

}  // namespace

std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* out, std::uint32_t size, const char* file) {
    const ProfileAnswer answer = Query(section, key, defaultValue, file);
    return answer.list ? CopyList(answer.names, out, size) : CopyValue(answer.value, out, size);
}

std::uint32_t GetPrivateProfileString(const char16_t* section, const char16_t* key,
                                      const char16_t* defaultValue, char16_t* out, std::uint32_t size,
                                      const char16_t* file) {
    const ProfileAnswer answer =
        Query(Utf8Arg(section).get(), Utf8Arg(key).get(), Utf8Arg(defaultValue).get(), Utf8Arg(file).get());
    // Widened before it is cut, because size counts char16_t units and not UTF-8 bytes: "é" is two
    // bytes but one unit.
    if (!answer.list) return CopyValue(text::Widen(answer.value.c_str()), out, size);
    std::vector<std::u16string> names;
    for (const std::string& name : answer.names) names.push_back(text::Widen(name.c_str()));
    return CopyList(names, out, size);
}

std::int32_t GetPrivateProfileInt(const char* section, const char* key, std::int32_t defaultValue,
                                  const char* file) {
    // Without this test a null would turn the query into a list, which has no value to convert.
    if (section == nullptr || key == nullptr) return defaultValue;
    const ProfileAnswer answer = Query(section, key, "", file);
    // With an empty default, a missing file, section or key shows up as an empty value. A key that
    // is present with nothing after it gives defaultValue too.
    if (answer.value.empty()) return defaultValue;
    return text::ToInt(text::Widen(answer.value.c_str()).c_str());
}

}  // namespace win
