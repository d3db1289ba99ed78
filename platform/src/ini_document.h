// An INI file as lines, and the lookups the profile functions share:
// sections and keys compared without regard to ASCII case, names and values
// without surrounding blanks and tabs, ';' lines as comments.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

struct IniDocument {
    bool byteOrderMark = false;      // a UTF-8 BOM before the first line
    bool utf16 = false;              // UTF-16LE after its BOM, as Windows reads and writes such a file
    std::vector<std::string> lines;  // UTF-8, without their line ends
};

enum class IniLineKind { Other, Section, Entry };

struct IniLine {
    IniLineKind kind = IniLineKind::Other;
    std::string_view name;   // section or key, trimmed
    std::string_view value;  // entry value, trimmed, matching double quotes removed
};

// The lines of [header + 1, end) belong to the section of line `header`.
struct IniSection {
    std::size_t header;
    std::size_t end;
};

// The file's bytes: UTF-8 (with or without its BOM), or UTF-16LE when they
// start with its BOM.
IniDocument ParseIni(std::string_view bytes);
// Every line ends with CRLF; in the document's own encoding.
std::string SerializeIni(const IniDocument& document);
IniLine ClassifyIniLine(std::string_view line);
// The first section of that name.
std::optional<IniSection> FindIniSection(const IniDocument& document, std::string_view name);
// The line of the first entry of that key in the section.
std::optional<std::size_t> FindIniEntry(const IniDocument& document, IniSection section,
                                        std::string_view key);

}  // namespace platform::detail
