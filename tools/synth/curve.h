#pragma once
// A piecewise-linear curve through (time, value) points, flat before the first and after the last.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace synth {

class Curve {
public:
    Curve() = default;
    // Reads "t0 v0 t1 v1 ..." with rising times; false when the list is odd, empty or unordered.
    static bool fromNumbers(const std::vector<double>& numbers, Curve& out);
    explicit Curve(double constant) : points_{{0.0, constant}} {}

    double at(double t) const;
    double end() const { return points_.empty() ? 0.0 : points_.back().first; }

private:
    std::vector<std::pair<double, double>> points_;
    mutable std::size_t hint_ = 0;  // the curve is read forward in time, so the last segment is a good start
};

}  // namespace synth
