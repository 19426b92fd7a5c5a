/*
 * Looks up values in INI-style text kept in memory, by position rather than by parsing it into
 * sections. The constructor indexes the headers and equals signs; find then goes from header to
 * key to value, and text and integer convert what it returns. Positions of a key are gathered when
 * it is first asked for and kept, so even a const lookup may change the object. All indexes are
 * offsets into text_, which must not change after construction.
 */
#include "world/ini_file.h"

#include <algorithm>
#include <climits>

#include "world/file_read.h"

namespace sh {

namespace {

// Section names longer than this are not indexed; their lookups fall back to the plain search.
constexpr std::size_t kMaxIndexedName = 64;

}  // namespace

IniFile::IniFile(std::string text) : text_(std::move(text)) {
    buildHeaderIndex();
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '=') equalsSigns_.push_back(i);
}

IniFile IniFile::load(const std::string& path) {
    // A refused read leaves no bytes, so the result is an empty IniFile whose lookups find
    // nothing; the refusal itself is not passed on.
    const FileRead read = readFileBounded(path, kMaxDataFileBytes);
    return IniFile(std::string(read.bytes.begin(), read.bytes.end()));
}

// Every occurrence of "[name]" with a name free of ']' starts at a '[' whose next ']' closes
// exactly that name, so one pass over the brackets finds the first position of every such header.
void IniFile::buildHeaderIndex() {
    std::vector<std::size_t> open;
    for (std::size_t j = 0; j < text_.size(); ++j) {
        if (text_[j] == '[') {
            open.push_back(j);
        } else if (text_[j] == ']') {
            // One ']' closes every '[' still open: "[a[b]" yields both "a[b" and "b", just as a
            // plain search would find them.
            for (std::size_t i : open) {
                const std::size_t length = j - i - 1;
                // try_emplace keeps the earliest position when a header occurs twice, matching
                // what a search from the start returns.
                if (length <= kMaxIndexedName) firstHeader_.try_emplace(text_.substr(i + 1, length), i);
            }
            open.clear();
        }
    }
}

std::size_t IniFile::headerEnd(std::string_view section) const {
    std::size_t at = std::string::npos;
    // The index holds only short names free of ']', so any other name must take the search below;
    // a miss here would prove nothing for it.
    if (section.size() <= kMaxIndexedName && section.find(']') == std::string_view::npos) {
        const auto it = firstHeader_.find(section);
        if (it != firstHeader_.end()) at = it->second;
    } else {
        std::string header;
        header.reserve(section.size() + 2);
        header.append("[").append(section).append("]");
        at = text_.find(header);
    }
    // The 2 counts the brackets: a header "[Team]" at 10 ends at 16.
    return at == std::string::npos ? at : at + section.size() + 2;
}

// "key=" always ends at an equals sign, so its occurrences are the equals signs preceded by key.
const std::vector<std::size_t>& IniFile::keyPositions(std::string_view key) const {
    auto it = keyIndex_.find(key);
    if (it != keyIndex_.end()) return it->second;
    std::vector<std::size_t> found;
    for (std::size_t e : equalsSigns_)
        if (e >= key.size() && std::string_view(text_).substr(e - key.size(), key.size()) == key)
            found.push_back(e - key.size());
    // An empty list is stored too, so a key that is absent is scanned for only once.
    return keyIndex_.emplace(std::string(key), std::move(found)).first->second;
}

std::size_t IniFile::keyStart(std::string_view key, std::size_t from) const {
    const std::vector<std::size_t>& positions = keyPositions(key);
    // The binary search relies on ascending positions, which hold because the equals signs were
    // collected in order and each is moved back by the same key length.
    const auto it = std::lower_bound(positions.begin(), positions.end(), from);
    return it == positions.end() ? std::string::npos : *it;
}

std::optional<std::string_view> IniFile::find(std::string_view section, std::string_view key) const {
    if (text_.empty()) return std::nullopt;
    const std::size_t from = headerEnd(section);
    if (from == std::string::npos) return std::nullopt;
    const std::size_t at = keyStart(key, from);
    if (at == std::string::npos) return std::nullopt;
    // The 1 skips the equals sign. The view returned points into text_, so it must not outlive
    // this object.
    const std::size_t value = at + key.size() + 1;
    if (value >= text_.size()) return std::string_view();  // "key=" ends the file
    std::size_t end = text_.find('\r', value);
    if (end == std::string::npos) end = text_.size();  // last line without CR LF
    return std::string_view(text_).substr(value, end - value);
}

std::string IniFile::text(std::string_view section, std::string_view key, std::size_t maxLength) const {
    const auto value = find(section, key);
    // A missing key and an empty value both give an empty string; callers that must tell them
    // apart need find.
    if (!value) return {};
    return std::string(value->substr(0, std::min(maxLength, value->size())));
}

int IniFile::integer(std::string_view section, std::string_view key) const {
    const auto value = find(section, key);
    return value ? parseInteger(*value) : 0;
}

int parseInteger(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool negative = false;
    // At most one sign is taken, and parsing stops at the first non-digit: " -12abc" gives -12 and
    // "abc" gives 0.
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        // Capping at each digit keeps a long run of digits from overflowing n. The cap is one
        // above INT_MAX, so that its negation is exactly INT_MIN.
        if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) n = -n;
    // Brings a capped positive value down to the range: "99999999999" gives 2147483647.
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

}  // namespace sh
