/*
 * Turns the text of a font description into a checked FontConfig. parseFontConfig splits each line
 * into key and value, and applyKey stores the value, except that chars and codes stay raw strings
 * until the last line has been read, so their order in the text does not matter. After that come
 * the test for required keys, checkGeometry for the numbers and buildCharacters for the character
 * list. The first failure ends the parse with its reason in error.
 */
#include "font_config.h"

#include <set>
#include <sstream>

namespace fontgen {
namespace {

// The carriage return counts as a blank because std::getline leaves it at the end of a line that
// ends in CR LF.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Appends to out without clearing it, and numbers read before a bad word stay there. A blank value
// succeeds and adds nothing, so callers that need a count must check it.
bool readInts(const std::string& value, std::vector<int>& out, int base = 10) {
    std::istringstream in(value);
    std::string word;
    while (in >> word) {
        std::size_t used = 0;
        try {
            out.push_back(std::stoi(word, &used, base));
        } catch (...) {
            return false;
        }
        // std::stoi stops quietly at the first character it cannot use: "12px" gives 12 with used
        // at 2, and the length test rejects it.
        if (used != word.size()) return false;
    }
    return true;
}

// Code 0 is refused because a record of code 0 ends the glyph table.
bool readCode(const std::string& word, unsigned char& code) {
    std::vector<int> v;
    if (!readInts(word, v, 16) || v.size() != 1 || v[0] < 1 || v[0] > 255) return false;
    code = static_cast<unsigned char>(v[0]);
    return true;
}

// Applies one key; false when its value does not fit the key.
bool applyKey(FontConfig& c, const std::string& key, const std::string& value, std::string& chars, std::string& codes) {
    std::vector<int> v;
    // A count of 0 accepts any number of values. A known key with the wrong count fails its
    // condition and falls through to the final else, which rejects the line.
    auto ints = [&](std::size_t n) { return readInts(value, v) && (n == 0 || v.size() == n); };
    if (key == "table")
        c.table = value;
    else if (key == "face")
        c.face = value;
    else if (key == "render" && (value == "mono" || value == "smooth"))
        c.rendering = value == "mono" ? Rendering::Mono : Rendering::Smooth;
    else if (key == "chars")
        chars = value;
    else if (key == "codes")
        codes = value;
    else if (key == "pixel_size" && ints(1))
        c.pixelSize = v[0];
    else if (key == "picture" && ints(2))
        c.pictureWidth = v[0], c.pictureHeight = v[1];
    else if (key == "line_height" && ints(1))
        c.lineHeight = v[0];
    else if (key == "baseline" && ints(1))
        c.baseline = v[0];
    else if (key == "spacing" && ints(1))
        c.spacing = v[0];
    else if (key == "row_tops" && ints(0))
        c.rowTops = v;
    else if (key == "row_left" && ints(1))
        c.rowLeft = v[0];
    else if (key == "gap" && ints(1))
        c.gap = v[0];
    else if (key == "fixed" || key == "advance") {
        // The code is hexadecimal but the numbers after it are decimal: "E9 10 20 18 33 9" is code
        // 233 with left 10, top 20, right 18, bottom 33 and advance 9.
        std::istringstream in(value);
        std::string codeWord, rest;
        in >> codeWord;
        std::getline(in, rest);
        unsigned char code = 0;
        if (!readCode(codeWord, code) || !readInts(rest, v)) return false;
        if (key == "fixed" && v.size() == 5)
            c.fixedCells[code] = {v[0], v[1], v[2], v[3], v[4]};
        else if (key == "advance" && v.size() == 1)
            c.fixedAdvances[code] = v[0];
        else
            return false;
    } else {
        return false;
    }
    return true;
}

// One code ("E9") or an inclusive range of codes ("C0-D6"), in order.
bool readCodes(const std::string& word, std::vector<unsigned char>& out) {
    const auto dash = word.find('-');
    unsigned char first = 0, last = 0;
    // Without a dash, substr(0, npos) is the whole word, so one call serves both forms.
    if (!readCode(word.substr(0, dash), first)) return false;
    if (dash == std::string::npos)
        last = first;
    else if (!readCode(word.substr(dash + 1), last) || last < first)
        return false;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and a range ending
    // in FF would never finish.
    for (int code = first; code <= last; ++code) out.push_back(static_cast<unsigned char>(code));
    return true;
}

bool buildCharacters(FontConfig& c, const std::string& chars, const std::string& codes, std::string& error) {
    // Each byte becomes one character, and these come before the codes in table order. Blanks at
    // either end of chars were trimmed away, so a space there has to be given as code 20.
    for (char ch : chars) c.characters.push_back(static_cast<unsigned char>(ch));
    std::istringstream in(codes);
    std::string word;
    while (in >> word) {
        if (!readCodes(word, c.characters)) {
            error = "bad character code or range '" + word + "'";
            return false;
        }
    }
    // Covers both sources together: chars "ABC" with codes "41-43" fails on character 65.
    std::set<unsigned char> seen;
    for (unsigned char ch : c.characters) {
        if (!seen.insert(ch).second) {
            error = "character " + std::to_string(ch) + " listed twice";
            return false;
        }
    }
    for (const auto& [code, cell] : c.fixedCells) {
        if (!seen.count(code)) {
            error = "fixed cell for a character not in the font: " + std::to_string(code);
            return false;
        }
    }
    return true;
}

// Sizes and positions that would put a cell outside the picture or make no sense at all.
bool checkGeometry(const FontConfig& c, std::string& error) {
    auto bad = [&](const std::string& why) {
        error = why;
        return false;
    };
    if (c.pictureWidth > 4096 || c.pictureHeight > 4096) return bad("picture larger than 4096 x 4096");
    if (c.pixelSize > 200) return bad("pixel_size above 200");
    // The baseline counts rows down from the cell top, so it may equal the picture height but not
    // be 0, which is also what a missing baseline key leaves.
    if (c.baseline < 1 || c.baseline > c.pictureHeight) return bad("baseline outside the picture");
    if (c.rowLeft < 0 || c.rowLeft >= c.pictureWidth || c.gap < 0) return bad("row_left or gap out of range");
    for (int top : c.rowTops) {
        if (top < 0 || top >= c.pictureHeight) return bad("a row top lies outside the picture");
    }
    for (const auto& [code, f] : c.fixedCells) {
        // Right may equal left because the edges are inclusive: 5 to 5 is a cell one pixel wide.
        if (f.left < 0 || f.top < 0 || f.right < f.left || f.bottom < f.top || f.advance < 0) {
            return bad("fixed cell of code " + std::to_string(code) + " is not a rectangle in the picture");
        }
    }
    return true;
}

}  // namespace

std::optional<FontConfig> parseFontConfig(const std::string& text, std::string& error) {
    FontConfig c;
    std::string chars, codes;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the text.
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Splits at the first equals sign only, so chars may itself contain one.
        const auto eq = t.find('=');
        if (eq == std::string::npos || !applyKey(c, trim(t.substr(0, eq)), trim(t.substr(eq + 1)), chars, codes)) {
            error = "line " + std::to_string(number) + ": cannot read '" + t + "'";
            return std::nullopt;
        }
    }
    // The defaults of empty and 0 stand for a missing key, so a size given as 0 gets the same
    // message. chars is needed even when codes is given.
    if (c.table.empty() || c.face.empty() || c.pixelSize <= 0 || c.pictureWidth <= 0 || c.pictureHeight <= 0 ||
        c.lineHeight <= 0 || c.rowTops.empty() || chars.empty()) {
        error = "missing one of table, face, pixel_size, picture, line_height, row_tops, chars";
        return std::nullopt;
    }
    if (!checkGeometry(c, error) || !buildCharacters(c, chars, codes, error)) return std::nullopt;
    return c;
}

}  // namespace fontgen
