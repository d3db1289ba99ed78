// INI profile writes: an entry's value is replaced (the key keeps the
// file's spelling), a new entry goes to the end of its section or, with its
// section, to the end of the file; a null value deletes the key and a null
// key the whole section. Every other line stays as it was; the file is
// rewritten with CRLF line ends through a temporary file.
#include <mutex>

#include "ascii.h"
#include "ini_document.h"
#include "platform/files.h"
#include "platform/win.h"
#include "utf8_arg.h"

namespace win {
namespace {

using platform::detail::IniDocument;
using platform::detail::TrimBlanks;

// Applies the write to the document; false when it changes nothing.
bool Edit(IniDocument& document, const char* section, const char* key, const char* value) {
    auto& lines = document.lines;
    const auto found = platform::detail::FindIniSection(document, section);
    if (key == nullptr) {
        if (!found) return false;
        lines.erase(lines.begin() + static_cast<long>(found->header),
                    lines.begin() + static_cast<long>(found->end));
        return true;
    }
    if (found) {
        if (const auto entry = platform::detail::FindIniEntry(document, *found, key)) {
            if (value == nullptr) {
                lines.erase(lines.begin() + static_cast<long>(*entry));
            } else {
                const auto name = platform::detail::ClassifyIniLine(lines[*entry]).name;
                lines[*entry] = std::string(name) + "=" + value;
            }
            return true;
        }
    }
    if (value == nullptr) return false;
    const std::string entry = std::string(TrimBlanks(key)) + "=" + value;
    if (!found) {
        lines.push_back("[" + std::string(TrimBlanks(section)) + "]");
        lines.push_back(entry);
        return true;
    }
    // After the section's last line that is not blank.
    std::size_t at = found->end;
    while (at > found->header + 1 && TrimBlanks(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + static_cast<long>(at), entry);
    return true;
}

}  // namespace

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (section == nullptr || file == nullptr) return false;
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    IniDocument document;
    std::vector<std::uint8_t> bytes;
    if (files::ReadAll(file, bytes)) {
        document = platform::detail::ParseIni(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } else if (files::Exists(file)) {
        return false;  // there but unreadable: never replace it
    }
    if (!Edit(document, section, key, value)) return true;
    const std::string out = platform::detail::SerializeIni(document);
    return files::WriteAll(file, out.data(), out.size());
}

bool WritePrivateProfileString(const char16_t* section, const char16_t* key, const char16_t* value,
                               const char16_t* file) {
    using platform::detail::Utf8Arg;
    return WritePrivateProfileString(Utf8Arg(section).get(), Utf8Arg(key).get(), Utf8Arg(value).get(),
                                     Utf8Arg(file).get());
}

}  // namespace win
