// Feeds arbitrary bytes to the INI reader as a whole file and checks every answer of its index
// (headers found, values looked up) against the plain search on the raw text, plus the cut and
// number rules.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/ini_reference.h"
#include "world/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sh::IniFile file(text);

    std::vector<std::string> sections = {"1", "2", "7", "11", "174", "", "]", "[", "a]b"};
    std::vector<std::string> keys = {"N", "Name", "Fame", "Nation", "Division", "", "=", "XN"};
    // Names cut from the input itself, so the fuzzer can steer them.
    if (size >= 4) {
        sections.push_back(text.substr(data[0] % size, data[1] % 12));
        keys.push_back(text.substr(data[2] % size, data[3] % 8));
    }
    for (const std::string& s : sections) {
        if (file.hasSection(s) != (text.find("[" + s + "]") != std::string::npos)) __builtin_trap();
        for (const std::string& k : keys) {
            const auto found = file.find(s, k);
            const auto expected = sh::plainLookup(text, s, k);
            if (found.has_value() != expected.has_value() || (found && std::string(*found) != *expected))
                __builtin_trap();
            if (file.text(s, k, 20).size() > 20) __builtin_trap();
            if (file.integer(s, k) != (expected ? sh::parseInteger(*expected) : 0)) __builtin_trap();
        }
    }
    return 0;
}
