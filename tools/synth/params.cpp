/*
 * Splits the text into trimmed strings by key and converts them only when a getter asks. A
 * malformed line therefore fails in parse, but a bad number fails only when it is read. The
 * getters build on each other, from integer through number and numbers down to text, so a missing
 * key is reported in one place.
 */
#include "params.h"

#include <cmath>
#include <sstream>

namespace synth {
namespace {

std::string trim(const std::string& s) {
    // Stripping the carriage return lets files with Windows line endings read the same.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

Params Params::parse(const std::string& text) {
    Params p;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Only the first '=' splits, so "a = b=c" stores "b=c".
        const auto eq = t.find('=');
        if (eq == std::string::npos || trim(t.substr(0, eq)).empty()) {
            throw SourceError("line " + std::to_string(number) + " is not 'key = value': " + t);
        }
        // A repeated key keeps its last value, and a value may be empty.
        p.values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    return p;
}

const std::string& Params::text(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) throw SourceError("missing parameter '" + key + "'");
    return it->second;
}

// An empty value gives an empty list without an error; number is what insists on exactly one.
std::vector<double> Params::numbers(const std::string& key) const {
    std::istringstream in(text(key));
    std::vector<double> out;
    std::string word;
    while (in >> word) {
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(word, &used);
        } catch (...) {
            used = 0;
        }
        // The whole word must be used up, so "3x" fails with 1 of 2 characters read. The finite
        // test is needed because stod accepts "inf" and "nan".
        if (used != word.size() || !std::isfinite(v)) {
            throw SourceError("parameter '" + key + "' holds '" + word + "', not a number");
        }
        out.push_back(v);
    }
    return out;
}

double Params::number(const std::string& key) const {
    const auto v = numbers(key);
    if (v.size() != 1) throw SourceError("parameter '" + key + "' needs exactly one number");
    return v[0];
}

int Params::integer(const std::string& key) const {
    const double v = number(key);
    // The limit keeps the cast within int. "1e3" passes as 1000, while "2.5" is refused.
    if (v != std::floor(v) || std::fabs(v) > 1e9) throw SourceError("parameter '" + key + "' needs a whole number");
    return static_cast<int>(v);
}

}  // namespace synth
