#pragma once
// The INI-style text files of the world data (teams, name lists), read whole and searched as text.
//
// A lookup of (section, key) is a plain substring search on the raw bytes:
//   1. find the first occurrence of "[section]" anywhere in the file;
//   2. from the end of that header text on, find the first occurrence of "key=" (even past the next
//      header, so a key missing from its section is taken from a later one);
//   3. the value starts after '=' and runs up to the next CR, so "key=\r\n" is an empty value.
//      With no CR left the value runs to the end of the file; a "key=" at the very end of the file
//      gives an empty value.
// Start-up reads thousands of sections from one file, so the first lookups build an index (header
// positions, and per key the positions of "key=") that answers exactly what the plain search would.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sh {

// The largest data file read: sixty times the largest one shipped.
constexpr std::size_t kMaxDataFileBytes = std::size_t{4} << 20;

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string text);

    // Reads the whole file; a file that cannot be read (world/file_read.h, at most
    // kMaxDataFileBytes) gives an empty IniFile.
    static IniFile load(const std::string& path);

    bool empty() const { return text_.empty(); }
    bool hasSection(std::string_view section) const { return headerEnd(section) != std::string::npos; }
    const std::string& rawText() const { return text_; }

    // The raw value of (section, key), or nothing when the header or the key is not found.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

    // The value cut to at most maxLength characters; empty when the lookup fails.
    std::string text(std::string_view section, std::string_view key, std::size_t maxLength) const;

    // The value read as a decimal integer (blanks, optional sign, leading digits), saturating at
    // the int range; 0 when the lookup fails or the value does not start with a number.
    int integer(std::string_view section, std::string_view key) const;

private:
    std::size_t headerEnd(std::string_view section) const;  // npos when not found
    std::size_t keyStart(std::string_view key, std::size_t from) const;
    const std::vector<std::size_t>& keyPositions(std::string_view key) const;
    void buildHeaderIndex();

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    std::string text_;
    // First position of '[' for every header text "[name]" whose name holds no ']' and is short.
    NameMap<std::size_t> firstHeader_;
    std::vector<std::size_t> equalsSigns_;
    // Per key asked for so far: ascending start positions of every "key=" in the text.
    mutable NameMap<std::vector<std::size_t>> keyIndex_;
};

// Reads a decimal integer the way the data files mean it: blanks, an optional sign, the leading
// digits. Anything else gives 0; values beyond the int range saturate.
int parseInteger(std::string_view value);

}  // namespace sh
