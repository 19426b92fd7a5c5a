// The INI lookup written as the plain search on the raw text, the way the rules read: the first
// "[section]", then the first "key=" anywhere after it, the value running to the next carriage
// return. The unit tests and the fuzzer hold the reader's index to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sh {

inline std::optional<std::string> plainLookup(const std::string& t, const std::string& section,
                                              const std::string& key) {
    if (t.empty()) return std::nullopt;
    const std::size_t header = t.find("[" + section + "]");
    if (header == std::string::npos) return std::nullopt;
    const std::size_t at = t.find(key + "=", header + section.size() + 2);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t value = at + key.size() + 1;
    if (value >= t.size()) return std::string();
    std::size_t end = t.find('\r', value);
    if (end == std::string::npos) end = t.size();
    return t.substr(value, end - value);
}

}  // namespace sh
