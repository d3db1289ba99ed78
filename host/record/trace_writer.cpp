/*
 * Writes a CSV file line by line: Open creates it with its header, Row adds a line and Close
 * reports failures. Row returns nothing, because an error stays set in the stream until Close
 * looks at it.
 */
#include "host/record/trace_writer.h"

#include "host/record/number_format.h"

namespace simhost::record {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

bool TraceWriter::Open(const std::filesystem::path& file, const std::vector<std::string>& columns) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    // Room for a row of the longest numbers, so that no row allocates.
    line_.reserve(25 * (columns.size() + 1) + 1);
    std::string header = "t";
    for (const auto& c : columns) header += ',' + CsvField(c);
    out_ << header << '\n';
    return static_cast<bool>(out_);
}

// The values have to come in the order of the columns given to Open, one for each.
void TraceWriter::Row(double t, const std::vector<double>& values) {
    line_.clear();
    AppendFull(line_, t);
    for (double v : values) {
        line_ += ',';
        AppendFull(line_, v);
    }
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

bool TraceWriter::Close() {
    // Without an open file there is nothing to flush.
    if (!out_.is_open()) return true;
    out_.close();
    return !out_.fail();
}

}  // namespace simhost::record
