/*
 * Converts layout records from numbered text lines to the bytes of a layout file. parseLayoutText
 * builds the vector that encodeLayoutFile takes, and a record's index there is its item number.
 * Fields are written low byte first, with line feeds and the end-of-file byte handled for a reader
 * in Windows text mode, where CR LF becomes LF and 0x1A ends the input.
 */
#include "layout_codec.h"

#include <sstream>

namespace layoutgen {
namespace {

constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kEndOfFile = 0x1A;

bool parseRecordLine(const std::string& line, int expectedItem, LayoutRecord& record, std::string& why) {
    std::istringstream in(line);
    long item = 0;
    if (!(in >> item) || item != expectedItem) {
        why = "expected item " + std::to_string(expectedItem);
        return false;
    }
    record = {};
    for (int field = 0; field < 9; ++field) {
        // Read as a long so that a value such as 70000 arrives whole and can be named in the
        // message before it is narrowed.
        long v = 0;
        if (!(in >> v)) {
            why = "needs nine numbers after the item number";
            return false;
        }
        if (v < -32768 || v > 32767) {
            why = "value " + std::to_string(v) + " does not fit 16 bits";
            return false;
        }
        record[static_cast<std::size_t>(field)] = static_cast<std::int16_t>(v);
    }
    return true;
}

}  // namespace

std::optional<std::vector<LayoutRecord>> parseLayoutText(const std::string& text, std::string& error) {
    std::vector<LayoutRecord> records;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        LayoutRecord record;
        std::string why;
        // The count of records so far is the item number the line must carry, so items run from 0
        // without gaps, repeats or reordering.
        if (!parseRecordLine(line, static_cast<int>(records.size()), record, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        records.push_back(record);
    }
    if (records.empty()) {
        error = "no records";
        return std::nullopt;
    }
    return records;
}

std::optional<std::vector<unsigned char>> encodeLayoutFile(const std::vector<LayoutRecord>& records,
                                                           std::string& error) {
    std::vector<unsigned char> out;
    for (std::size_t item = 0; item < records.size(); ++item) {
        for (std::size_t field = 0; field < records[item].size(); ++field) {
            // Going through unsigned keeps the bit pattern of negative values: -2 becomes 0xFFFE
            // and is written as FE FF.
            const auto v = static_cast<std::uint16_t>(records[item][field]);
            for (unsigned char byte : {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)}) {
                // Either byte can be the cause: 26 is refused for its low byte, 6656 for its high
                // byte.
                if (byte == kEndOfFile) {
                    error = "item " + std::to_string(item) + " field " + std::to_string(field) + " holds the value " +
                            std::to_string(records[item][field]) +
                            ", whose byte 0x1A would end the file early; move it by one pixel";
                    return std::nullopt;
                }
                // The value 10 is written as 0D 0A 00, so a field can take more than two bytes and
                // offsets cannot be computed from the item number.
                if (byte == kLineFeed) out.push_back(kCarriageReturn);
                out.push_back(byte);
            }
        }
    }
    return out;
}

}  // namespace layoutgen
