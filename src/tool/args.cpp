/*
 * Turns command-line words into checked values and throws ToolError at the first one that breaks a
 * rule. The Args constructor sorts the words into values and flags, and the accessors look them up
 * later, so a misspelt option fails before anything is read. Numbers, alone or in a list, go
 * through parseNumber. keeperName works apart from these and reduces a name to one byte per
 * character.
 */
#include "tool/args.h"

#include <charconv>
#include <cstdint>

namespace sh::sim {

Args::Args(const std::vector<std::string>& words, const std::set<std::string>& valued,
           const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (flags.count(w)) {
            flags_.insert(w);
        } else if (valued.count(w)) {
            if (i + 1 >= words.size()) throw ToolError{"option " + w + " needs a value"};
            if (values_.count(w)) throw ToolError{"option " + w + " given twice"};
            // The next word is the value whatever it looks like, so "-5" can be one. Advancing i
            // keeps it from being tested as an option.
            values_[w] = words[++i];
        } else {
            throw ToolError{"unknown option " + w};
        }
    }
}

bool Args::has(const std::string& name) const { return values_.count(name) || flags_.count(name); }

// Only options with a value are found here; the name of a flag throws as missing even when has()
// is true for it.
std::string Args::text(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) throw ToolError{"missing option " + name};
    return it->second;
}

std::optional<std::string> Args::optionalText(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

long long Args::number(const std::string& name, long long lo, long long hi) const {
    return parseNumber(name, text(name), lo, hi);
}

long long Args::numberOr(const std::string& name, long long lo, long long hi, long long fallback) const {
    const auto t = optionalText(name);
    // The fallback is returned without the range check.
    return t ? parseNumber(name, *t, lo, hi) : fallback;
}

long long parseNumber(const std::string& option, const std::string& text, long long lo, long long hi) {
    long long v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus sign but no leading space or plus, and reports overflow through
    // ec. Comparing end with last refuses trailing text such as "12x".
    const auto [end, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || end != last)
        throw ToolError{"option " + option + ": \"" + text + "\" is not a number"};
    if (v < lo || v > hi)
        throw ToolError{"option " + option + ": " + text + " is outside " + std::to_string(lo) + ".." +
                        std::to_string(hi)};
    return v;
}

namespace {

// Decodes UTF-8 into code points; false for anything that is not well-formed UTF-8.
bool decodeUtf8(const std::string& text, std::vector<std::uint32_t>& codes) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t code = lead;
        // The smallest code point that needs this many bytes; a lower result means an overlong
        // encoding.
        std::uint32_t least = 0;
        if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, code = lead & 0x07u, least = 0x10000;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2, code = lead & 0x0Fu, least = 0x800;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1, code = lead & 0x1Fu, least = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;  // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
            // 0xE9.
            code = (code << 6) | (c & 0x3Fu);
        }
        // Refuses overlong forms such as E0 80 80, values beyond Unicode and the surrogate range.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        codes.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

std::string keeperName(const std::string& option, const std::string& text) {
    std::string name;
    std::vector<std::uint32_t> codes;
    // A failed decode may leave some codes behind; they are ignored and the original bytes are
    // used.
    if (decodeUtf8(text, codes)) {
        for (const std::uint32_t c : codes) {
            if (c == 0 || c > 0xFF)
                throw ToolError{"option " + option + ": the game's names hold Latin-1 characters only"};
            name += static_cast<char>(c);
        }
    } else {
        name = text;
    }
    // Measured after the conversion, so 24 accented letters pass although they take 48 bytes in
    // UTF-8.
    if (name.empty() || name.size() > 24) throw ToolError{"option " + option + ": a name has 1 to 24 characters"};
    return name;
}

std::vector<int> parseNumberList(const std::string& option, const std::string& text, int count, int lo, int hi) {
    std::vector<int> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // Empty parts are kept: "1,2," ends in an empty third part, which parseNumber refuses.
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        out.push_back(static_cast<int>(parseNumber(option, part, lo, hi)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Checked after the loop, so a bad number is reported before a wrong count.
    if (static_cast<int>(out.size()) != count)
        throw ToolError{"option " + option + " needs " + std::to_string(count) + " comma-separated numbers"};
    return out;
}

}  // namespace sh::sim
