/*
 * Turns the art tables, kept as simple CSV, into typed records. readCsv does the file work and
 * gives each row as a map from column name to cell text; readRegions and readFileRules then pick
 * columns by name, so column order does not matter. The first bad row stops the read with a
 * message, and records appended before it stay in the caller's vector.
 */
#include "tables.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// Splits at each comma; quotes have no special meaning, so a cell cannot contain a comma.
std::vector<std::string> splitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline yields no cell after a final comma, so it is added here: "a,b," gives three cells,
    // the last one empty.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

// An empty cell counts as 0. Otherwise the whole text must be a number that fits: "12px" and " 12"
// both fail.
bool toInt(const std::string& text, long& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// An empty cell is accepted as 0, but a missing column is an error. The limit of ten million
// either way keeps the cast to int lossless.
bool intField(const CsvRow& row, const char* name, int& value, std::string& error) {
    long v = 0;
    const auto it = row.find(name);
    if (it == row.end() || !toInt(it->second, v) || v < -10000000 || v > 10000000) {
        error = std::string("bad or missing number in column ") + name;
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

// Unlike intField, treats a missing column as an empty cell.
std::string field(const CsvRow& row, const char* name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

bool readCsv(const std::string& path, std::vector<CsvRow>& rows, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<std::string> header;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Removes the carriage return of Windows line endings, which would otherwise become part
        // of the last column's name or value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines are still counted, so the line number in an error matches the file.
        if (line.empty() || line[0] == '#') continue;
        auto cells = splitCsvLine(line);
        // The first line that is neither blank nor a comment names the columns.
        if (header.empty()) {
            header = std::move(cells);
            continue;
        }
        if (cells.size() != header.size()) {
            error = path + ":" + std::to_string(lineNumber) + ": expected " + std::to_string(header.size()) +
                    " columns, found " + std::to_string(cells.size());
            return false;
        }
        CsvRow row;
        for (std::size_t i = 0; i < header.size(); ++i) row[header[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    // A file of blanks and comments fails here, while a header with no rows succeeds and adds
    // nothing.
    if (header.empty()) {
        error = path + ": no header line";
        return false;
    }
    return true;
}

// Compares whole space-separated words, so asking for "ab" does not match "abc".
bool Region::hasFlag(const std::string& flag) const {
    std::istringstream in(flags);
    std::string word;
    while (std::getline(in, word, ' '))
        if (word == flag) return true;
    return false;
}

bool readRegions(const std::string& path, std::vector<Region>& regions, std::string& error) {
    std::vector<CsvRow> rows;
    if (!readCsv(path, rows, error)) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        Region region;
        region.file = field(row, "file");
        region.id = field(row, "id");
        region.kind = field(row, "kind");
        region.ref = field(row, "ref");
        region.flags = field(row, "flags");
        std::string why;
        // Evaluation stops at the first bad edge, so why names that column.
        if (!intField(row, "l", region.rect.l, why) || !intField(row, "t", region.rect.t, why) ||
            !intField(row, "r", region.rect.r, why) || !intField(row, "b", region.rect.b, why)) {
            error = path + ": region " + region.id + ": " + why;
            return false;
        }
        if (region.id.empty() || region.file.empty()) {
            // Counts data rows from 1, without the header, comments or blank lines, so it is not
            // the line number in the file.
            error = path + ": row " + std::to_string(i + 1) + " has no file or id";
            return false;
        }
        regions.push_back(std::move(region));
    }
    return true;
}

bool readFileRules(const std::string& path, std::vector<FileRule>& files, std::string& error) {
    std::vector<CsvRow> rows;
    if (!readCsv(path, rows, error)) return false;
    for (const CsvRow& row : rows) {
        FileRule rule;
        rule.file = field(row, "file");
        rule.format = field(row, "format");
        // Only the exact text "yes" turns this on; an empty cell or missing column means false.
        // The exact flag works the same way.
        rule.alpha = field(row, "alpha") == "yes";
        rule.exact = field(row, "rule") == "exact";
        rule.maker = field(row, "maker");
        std::string why;
        if (!intField(row, "width", rule.width, why) || !intField(row, "height", rule.height, why) ||
            !intField(row, "render_w", rule.renderWidth, why) || !intField(row, "render_h", rule.renderHeight, why) ||
            !intField(row, "min_ms", rule.minMs, why) || !intField(row, "max_ms", rule.maxMs, why)) {
            error = path + ": " + rule.file + ": " + why;
            return false;
        }
        // The byte count is a long and skips the ten-million limit of intField. An empty or
        // missing value gives 0.
        if (!toInt(field(row, "bytes"), rule.bytes)) {
            error = path + ": " + rule.file + ": bad byte count";
            return false;
        }
        files.push_back(std::move(rule));
    }
    return true;
}

}  // namespace art
