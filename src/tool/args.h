#pragma once
// Command-line options of safehands-sim: "--name value" pairs and bare flags, read strictly.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sh::sim {

// A bad command line or a failed step: the message is printed and the tool exits with `code`.
struct ToolError {
    std::string message;
    int code = 1;
};

class Args {
public:
    // Splits argv after the command word. `flags` are the options without a value; every other
    // option takes exactly one. Unknown options are errors.
    Args(const std::vector<std::string>& words, const std::set<std::string>& valued,
         const std::set<std::string>& flags);

    bool has(const std::string& name) const;
    std::string text(const std::string& name) const;  // required
    std::optional<std::string> optionalText(const std::string& name) const;

    // A decimal integer within lo..hi (whole text, no sign for unsigned ranges).
    long long number(const std::string& name, long long lo, long long hi) const;
    long long numberOr(const std::string& name, long long lo, long long hi, long long fallback) const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

long long parseNumber(const std::string& option, const std::string& text, long long lo, long long hi);

// The keeper's name as the game stores it: 8-bit Latin-1, 1 to 24 characters. A command line in
// UTF-8 is converted (as typed names are); text that is not UTF-8 is taken as Latin-1 already.
std::string keeperName(const std::string& option, const std::string& text);

// "H,R,J,C": four numbers within lo..hi.
std::vector<int> parseNumberList(const std::string& option, const std::string& text, int count, int lo, int hi);

}  // namespace sh::sim
