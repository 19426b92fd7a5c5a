/*
 * Measures loudness by filtering the sound once and answering every question from a running sum.
 * The constructor weights each channel, adds the squares frame by frame into one array and
 * accumulates them. power then gets the mean over any span from one subtraction, and the public
 * measures turn such means into LUFS. The meter keeps no link to the sample buffers, so audio
 * changed afterwards needs a new meter.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlock = 0.4, kHop = 0.1;
constexpr double kAbsoluteGate = -70.0, kRelativeGate = -10.0;

// A second-order filter whose coefficients are already divided by a0. The history starts at zero,
// as if silence came before the first sample.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must move first; setting x1 or y1 earlier would lose the sample that x2
        // or y2 needs.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two K-weighting stages (a high shelf for the head, a high-pass), for any sample rate.
Section shelfStage(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent compensates for the frequency warping of the bilinear transform, so the corner
    // stays at f0 for any rate.
    const double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Section highPassStage(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate), a0 = 1 + k / q + k * k;
    // The numerator sums to zero, so a constant offset in the samples dies away instead of
    // counting as loudness.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

void addWeighted(int rate, const std::vector<float>& channel, std::vector<double>& squares) {
    // Fresh filters for each call keep one channel's history out of the other.
    Section shelf = shelfStage(rate), highPass = highPassStage(rate);
    for (std::size_t i = 0; i < channel.size(); ++i) {
        const double y = highPass(shelf(channel[i]));
        squares[i] += y * y;
    }
}

}  // namespace

double lufsOf(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : kSilentLufs; }

LoudnessMeter::LoudnessMeter(int rate, const std::vector<float>& left, const std::vector<float>& right) : rate_(rate) {
    std::vector<double> squares(left.size(), 0.0);
    addWeighted(rate, left, squares);
    // The array is sized by the left channel, so the right one must not be longer.
    if (!right.empty()) addWeighted(rate, right, squares);
    // Entry i holds the sum of the first i squares. The extra leading zero lets a span start at
    // frame 0 and keeps size() - 1 valid for an empty sound.
    energy_.assign(squares.size() + 1, 0.0);
    for (std::size_t i = 0; i < squares.size(); ++i) energy_[i + 1] = energy_[i] + squares[i];
}

double LoudnessMeter::power(std::size_t first, std::size_t last) const {
    const std::size_t frames = energy_.size() - 1;
    const std::size_t a = std::min(first, frames), b = std::min(last, frames);
    // The divisor is the requested length, not the clamped one, which pads with silence: 4800
    // frames measured over 19200 come out a quarter as strong, about 6 dB lower.
    return last > first ? (energy_[b] - energy_[a]) / static_cast<double>(last - first) : 0.0;
}

double LoudnessMeter::maxOver(double seconds) const {
    const auto window = static_cast<std::size_t>(seconds * rate_), hop = static_cast<std::size_t>(kHop * rate_);
    const std::size_t frames = energy_.size() - 1;
    double loudest = 0;
    // The test for 0 gives a short sound its one window. In longer sounds, a last stretch that
    // doesn't fill a window at its step is left out.
    for (std::size_t at = 0; at == 0 || at + window <= frames; at += hop)
        loudest = std::max(loudest, power(at, at + window));
    return lufsOf(loudest);
}

double LoudnessMeter::maxMomentary() const { return maxOver(kBlock); }

double LoudnessMeter::integrated() const {
    const auto window = static_cast<std::size_t>(kBlock * rate_), hop = static_cast<std::size_t>(kHop * rate_);
    const std::size_t frames = energy_.size() - 1;
    std::vector<double> blocks;
    for (std::size_t at = 0; at == 0 || at + window <= frames; at += hop) blocks.push_back(power(at, at + window));
    // Averages powers, not decibels, and drops blocks lying exactly on the gate.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : blocks) {
            if (lufsOf(p) <= gate) continue;
            sum += p;
            ++count;
        }
        return count ? sum / count : 0.0;
    };
    // The first pass sets the second gate: a mean of -18 LUFS moves it to -28. If no block passes,
    // the mean is 0, the relative gate falls to -210, the absolute gate wins and the result is
    // kSilentLufs.
    const double relative = lufsOf(gatedMean(kAbsoluteGate)) + kRelativeGate;
    return lufsOf(gatedMean(std::max(kAbsoluteGate, relative)));
}

double LoudnessMeter::span(double from, double to) const {
    // Negative times are raised to 0 first, because converting a negative double to an unsigned
    // type is undefined. An empty or reversed span reads as silent.
    return lufsOf(power(static_cast<std::size_t>(std::max(0.0, from) * rate_),
                        static_cast<std::size_t>(std::max(0.0, to) * rate_)));
}

}  // namespace synth
