#pragma once
// A sound's parameters: "key = value" lines of its source file; '#' lines are comments.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Params {
public:
    // Throws SourceError naming the line that is not "key = value".
    static Params parse(const std::string& text);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // Each getter throws SourceError when the key is missing or its value is not of the kind asked.
    const std::string& text(const std::string& key) const;
    double number(const std::string& key) const;
    int integer(const std::string& key) const;
    std::vector<double> numbers(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace synth
