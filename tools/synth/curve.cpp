/*
 * Checks and stores the points of a curve and interpolates between them, remembering the last
 * segment used so that forward reads need little searching.
 */
#include "curve.h"

namespace synth {

// An unordered list leaves out partly filled, so drop it when this returns false.
bool Curve::fromNumbers(const std::vector<double>& numbers, Curve& out) {
    if (numbers.empty() || numbers.size() % 2 != 0) return false;
    out.points_.clear();
    out.hint_ = 0;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        // Equal times are accepted and make a jump.
        if (!out.points_.empty() && numbers[i] < out.points_.back().first) return false;
        out.points_.emplace_back(numbers[i], numbers[i + 1]);
    }
    return true;
}

double Curve::at(double t) const {
    if (points_.empty()) return 0.0;
    if (t <= points_.front().first) return points_.front().second;
    if (t >= points_.back().first) return points_.back().second;
    if (hint_ + 1 >= points_.size() || points_[hint_].first > t) hint_ = 0;
    while (points_[hint_ + 1].first < t) ++hint_;
    const auto& [t0, v0] = points_[hint_];
    const auto& [t1, v1] = points_[hint_ + 1];
    return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
}

}  // namespace synth
