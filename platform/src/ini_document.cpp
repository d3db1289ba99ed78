/*
 * Turns the bytes of an INI file into a list of UTF-8 lines, finds sections and entries in it, and
 * writes the list back as bytes. Parsing records the encoding in two flags, from which serializing
 * restores the byte order mark and encoding. Comments and unrecognized lines stay in the list, so
 * they survive a round trip. Both lookups classify the lines afresh on each call and return line
 * indexes, which go stale once lines are inserted or removed. A caller finds the section first and
 * passes its range to the entry lookup.
 */
#include "ini_document.h"

#include "ascii.h"
#include "platform/text.h"

namespace platform::detail {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";

// The length test keeps a lone quote from counting as its own partner. One pair is removed, so
// ""a"" becomes "a".
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// UTF-16LE text (after its BOM) as UTF-8; an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes) {
    std::u16string units;
    // The low byte comes first: 0x41 0x00 gives 0x0041. The casts to unsigned char stop bytes from
    // 0x80 up from being sign-extended into the high half.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    // A NUL would end the conversion: it becomes a replacement character.
    for (char16_t& u : units)
        if (u == 0) u = 0xFFFD;
    return text::Narrow(units.c_str());
}

// Writes each unit low byte first. The byte order mark is left to SerializeIni.
std::string Utf8ToUtf16(const std::string& utf8) {
    std::string out;
    for (const char16_t u : text::Widen(utf8.c_str())) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

}  // namespace

IniDocument ParseIni(std::string_view bytes) {
    if (bytes.substr(0, kUtf16ByteOrderMark.size()) == kUtf16ByteOrderMark) {
        const std::string utf8 = Utf16ToUtf8(bytes.substr(kUtf16ByteOrderMark.size()));
        // The converted text is UTF-8 and cannot start with 0xFF, so this call does not recurse
        // again.
        IniDocument document = ParseIni(utf8);
        // A second mark after the first would reach the inner call as a UTF-8 mark. Clearing the
        // flag keeps it from being written back.
        document.byteOrderMark = false;
        document.utf16 = true;
        return document;
    }
    IniDocument document;
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        document.byteOrderMark = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    // A final line feed adds no empty line: "a\r\nb\n" gives "a" and "b". An empty line in the
    // middle is kept.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        document.lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return document;
}

std::string SerializeIni(const IniDocument& document) {
    std::string out(document.byteOrderMark ? kByteOrderMark : std::string_view());
    for (const std::string& line : document.lines) {
        out += line;
        out += "\r\n";
    }
    if (document.utf16) return std::string(kUtf16ByteOrderMark) + Utf8ToUtf16(out);
    return out;
}

// The name and value in the result point into the given line, so that text must outlive them and
// stay unchanged.
IniLine ClassifyIniLine(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    IniLine result;
    if (trimmed.empty() || trimmed.front() == ';') return result;
    if (trimmed.front() == '[') {
        // The last bracket closes the name, so "[a]b] x" names the section "a]b", and text after
        // it is ignored. A line without a closing bracket stays Other.
        const std::size_t close = trimmed.rfind(']');
        if (close == std::string_view::npos) return result;
        result.kind = IniLineKind::Section;
        result.name = TrimBlanks(trimmed.substr(1, close - 1));
        return result;
    }
    // The first equals sign divides the line, so "k=a=b" has the value "a=b".
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return result;
    result.kind = IniLineKind::Entry;
    result.name = TrimBlanks(trimmed.substr(0, equals));
    // Blanks are trimmed before the quotes are removed, so blanks inside the quotes are kept.
    result.value = Unquote(TrimBlanks(trimmed.substr(equals + 1)));
    return result;
}

// With lines "[A]", "x=1", "[B]", looking for "a" gives header 0 and end 2. A later section of the
// same name is not merged or searched.
std::optional<IniSection> FindIniSection(const IniDocument& document, std::string_view name) {
    name = TrimBlanks(name);
    const std::size_t count = document.lines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const IniLine line = ClassifyIniLine(document.lines[i]);
        if (line.kind != IniLineKind::Section || !EqualsNoCase(line.name, name)) continue;
        std::size_t end = i + 1;
        while (end < count && ClassifyIniLine(document.lines[end]).kind != IniLineKind::Section) ++end;
        return IniSection{i, end};
    }
    return std::nullopt;
}

// The result is an index into document.lines, not an offset from the header: in that example "x"
// is found at 1.
std::optional<std::size_t> FindIniEntry(const IniDocument& document, IniSection section,
                                        std::string_view key) {
    key = TrimBlanks(key);
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        const IniLine line = ClassifyIniLine(document.lines[i]);
        if (line.kind == IniLineKind::Entry && EqualsNoCase(line.name, key)) return i;
    }
    return std::nullopt;
}

}  // namespace platform::detail
