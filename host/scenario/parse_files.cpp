// [initial], the file tables ([files], [sim_files], [roaming_files]) and
// the forms shared with the timeline: variable names and hex bytes.
#include "host/scenario/parse_sections.h"
#include "host/scenario/source_file.h"

namespace simhost::scenario {

// Reads the tables that name variables or files, and checks the names and bytes the timeline and
// the checks use too. A destination path is split at each '/' and refused when a part is empty,
// "." or "..", so "a//b" and "a/" fail while "a/b" passes. ParseFiles applies that rule to a key
// before FileContent builds the bytes from text, hex or a source file. ParseInitial leaves the
// form of its keys to VariableName. Bad input ends in a ScenarioError or a Fail.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Runs once more when start equals the size, so a trailing '/' yields an empty last part and
    // is refused: for "a/" start becomes 2, the size.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

namespace {

std::vector<std::uint8_t> FileContent(TableReader& form, const std::filesystem::path& baseDir) {
    auto text = form.String("text");
    auto hex = form.String("hex");
    auto path = form.String("path");
    form.Finish();
    // What counts is whether a key is given, not what it holds, so text = "" is a valid way to ask
    // for an empty file.
    if ((text ? 1 : 0) + (hex ? 1 : 0) + (path ? 1 : 0) != 1)
        throw ScenarioError{form.Line(), form.Name() + ": give exactly one of text, hex, path"};
    if (text) return {text->begin(), text->end()};
    std::vector<std::uint8_t> bytes;
    if (hex) {
        if (!ParseHex(*hex, &bytes)) form.Fail("hex", "malformed hex bytes");
        return bytes;
    }
    // A relative path is looked up from baseDir; an absolute one replaces baseDir, as operator/
    // does for filesystem paths.
    const std::filesystem::path source = baseDir / *path;
    std::string content;
    const SourceRead read = ReadSourceFile(source, &content);
    if (read != SourceRead::Ok)
        form.Fail("path", "cannot read '" + source.string() + "'" + SourceReadReason(read));
    return {content.begin(), content.end()};
}

}  // namespace

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(std::string_view text, std::vector<std::uint8_t>* bytes) {
    bytes->clear();
    // The first digit of a byte while its second is awaited, or -1 between bytes. For "1f" it
    // holds 1, then 1 * 16 + 15 = 31 is stored.
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (high >= 0) return false;  // a byte is two digits together
            continue;
        }
        const int d = HexDigit(c);
        if (d < 0) return false;
        if (high < 0) {
            high = d;
        } else {
            bytes->push_back(static_cast<std::uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    // A digit left over at the end makes the text malformed. Bytes read before a failure stay in
    // the output, so callers must look at the result first.
    return high < 0;
}

VariableRef VariableName(const std::string& name, int line, std::string_view prefixes,
                         const std::string& what) {
    bool ok = name.size() > 2 && name[1] == ':' && prefixes.find(name[0]) != std::string_view::npos;
    if (ok && name[0] == 'A') {
        const auto comma = name.find(',');
        // An A: name needs a name before the comma and a unit after it: "A:X, ft" has its comma at
        // 3 and passes, "A:,ft" has it at 2 and fails, and so does "A:X, " with nothing but blanks
        // behind.
        ok = comma != std::string::npos && comma > 2 &&
             name.find_first_not_of(' ', comma + 1) != std::string::npos;
    }
    if (!ok) {
        // Lists just the forms whose letters are allowed here, so the message never suggests one
        // this table would refuse.
        std::string forms;
        for (char p : prefixes) {
            if (!forms.empty()) forms += ", ";
            forms += p == 'A' ? "\"A:NAME[:i], unit\"" : p == 'L' ? "\"L:NAME\"" : "\"B:field[i]\"";
        }
        throw ScenarioError{line, what + ": '" + name + "' is no variable name (" + forms + ")"};
    }
    return {name, line};
}

void ParseInitial(TableReader& table, std::vector<std::pair<std::string, double>>& initial) {
    for (const auto& [key, node] : table.Entries()) {
        const std::string what = table.Name() + " \"" + std::string(key->str()) + "\"";
        // B: variables are refused here, unlike in the timeline and in the checks.
        VariableRef var = VariableName(std::string(key->str()), LineOf(*key), "AL", table.Name());
        initial.emplace_back(var.name, AnyNumberOf(*node, what));
    }
}

void ParseFiles(TableReader& table, const std::filesystem::path& baseDir, std::vector<InstalledFile>& files) {
    for (const auto& [key, node] : table.Entries()) {
        const std::string path(key->str());
        const std::string what = table.Name() + " \"" + path + "\"";
        if (!IsSafeRelativePath(path))
            throw ScenarioError{LineOf(*key), what + ": a relative path with '/' and no '.' or '..' parts"};
        TableReader form(TableOf(*node, what), what);
        files.push_back({path, FileContent(form, baseDir)});
    }
}

}  // namespace simhost::scenario
