/*
 * Turns samples into levels, envelopes, spectral shares, tones and a passage correlation. The
 * level measures go from power per frame through a prefix sum, so the mean of a window costs two
 * lookups; the spectral ones mix down to mono and go through powerSpectrum. Level averages are
 * formed on linear power and then turned into decibels by toDb, which gives silence a finite
 * value. The functions keep no state between calls.
 */
#include "analysis.h"

#include <algorithm>
#include <cmath>

#include "fft.h"

namespace meter {
namespace {

constexpr double kEnvelopeWindow = 0.020;
constexpr double kLoudestWindow = 0.050;  // the loudest level the sound holds, not a single crack
constexpr double kOnsetDb = -20, kBodyDb = -6;
constexpr double kShapeWindow = 0.1, kWallDb = -3;
constexpr std::size_t kToneFrame = 8192;
constexpr double kToneProminenceDb = 10;
// A line is judged against both of its shoulders, 4..12 bins (22..65 Hz) away, and must stand
// above the higher one: a broad hump or a slope is not a tone.
constexpr std::size_t kShoulderNear = 4, kShoulderFar = 12;

// An empty right channel means mono: left then stands for both, and the mean of the two squares is
// just the left square.
std::vector<double> framePowers(const Signal& s) {
    std::vector<double> p(s.frames());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double r = s.right.empty() ? s.left[i] : s.right[i];
        p[i] = (static_cast<double>(s.left[i]) * s.left[i] + r * r) / 2;
    }
    return p;
}

// sum[i] holds the total of the first i values, hence the extra leading zero; sum[b] - sum[a] is
// then the total of [a, b).
std::vector<double> runningSum(const std::vector<double>& v) {
    std::vector<double> sum(v.size() + 1, 0.0);
    for (std::size_t i = 0; i < v.size(); ++i) sum[i + 1] = sum[i] + v[i];
    return sum;
}

std::size_t nextPowerOfTwo(std::size_t n) {
    std::size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

std::vector<float> Signal::mono() const {
    if (right.empty()) return left;
    std::vector<float> m(frames());
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (left[i] + right[i]);
    return m;
}

double toDb(double power) { return power > 0 ? 10 * std::log10(power) : -200.0; }

double peakDb(const Signal& s) {
    double peak = 0;
    for (float v : s.left) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    for (float v : s.right) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return toDb(peak * peak);
}

// Mean square of the `window` frames before each millisecond.
std::vector<double> trailing(const std::vector<double>& sum, std::size_t window, std::size_t hop) {
    // A window reaching back before the start is still divided by its full length, so the missing
    // frames count as silence. Entry k ends at frame (k + 1) * hop.
    std::vector<double> e;
    for (std::size_t end = hop; end < sum.size(); end += hop)
        e.push_back((sum[end] - sum[end - std::min(end, window)]) / static_cast<double>(window));
    return e;
}

Envelope envelopeOf(const Signal& s) {
    const std::vector<double> sum = runningSum(framePowers(s));
    // Integer division: 44100 Hz gives a hop of 44 frames. The rate must be at least 1000, or the
    // hop would be 0 and trailing would not advance.
    const std::size_t n = s.frames(), hop = static_cast<std::size_t>(s.rate / 1000);
    const std::vector<double> e = trailing(sum, static_cast<std::size_t>(kEnvelopeWindow * s.rate), hop);
    const std::vector<double> held = trailing(sum, static_cast<std::size_t>(kLoudestWindow * s.rate), hop);
    Envelope out;
    if (e.empty()) return out;
    const double loudest = *std::max_element(held.begin(), held.end());
    // Index k stands for k + 1 milliseconds because the first window ends one hop in. For -20 dB
    // the threshold is loudest * 0.01; if no window reaches it, the last millisecond comes back.
    auto firstAt = [&](double db) {
        const double threshold = loudest * std::pow(10.0, db / 10);
        for (std::size_t k = 0; k < e.size(); ++k)
            if (e[k] >= threshold) return static_cast<double>(k + 1);
        return static_cast<double>(e.size());
    };
    out.onsetMs = firstAt(kOnsetDb);
    out.bodyMs = firstAt(kBodyDb);
    // At 44100 Hz the limits are 220 and 2205 frames: a 0.1 s sound uses 661 frames, a 1 s sound
    // is held to 2205. A sound shorter than the tail is used whole.
    const auto tail = std::clamp<std::size_t>(n * 15 / 100, s.rate / 200, s.rate / 20);
    const double tailPower = (sum[n] - sum[n - std::min(n, tail)]) / static_cast<double>(std::min(n, tail));
    out.endDb = toDb(tailPower) - toDb(loudest);
    return out;
}

double energyAboveDb(const Signal& s, double hz) {
    const std::vector<float> m = s.mono();
    const std::size_t n = nextPowerOfTwo(m.size());
    const std::vector<double> power = powerSpectrum(m, 0, n);
    double total = 0, above = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        total += power[k];
        if (static_cast<double>(k) * s.rate / static_cast<double>(n) > hz) above += power[k];
    }
    return total > 0 ? toDb(above / total) : -200.0;
}

std::vector<double> contourDb(const Signal& s, double window, double hop) {
    const std::vector<double> sum = runningSum(framePowers(s));
    const auto w = static_cast<std::size_t>(window * s.rate), h = static_cast<std::size_t>(hop * s.rate);
    std::vector<double> out;
    for (std::size_t at = 0; at + w <= s.frames(); at += h)
        out.push_back(toDb((sum[at + w] - sum[at]) / static_cast<double>(w)));
    return out;
}

Shape shapeOf(const Signal& s) {
    const double hop = kShapeWindow / 10;
    const std::vector<double> c = contourDb(s, kShapeWindow, hop);
    Shape out;
    if (c.empty()) return out;
    const auto loudest = std::max_element(c.begin(), c.end());
    out.peakSeconds = static_cast<double>(loudest - c.begin()) * hop + kShapeWindow / 2;
    // Each window counts for one 10 ms hop and they need not adjoin: a reaction with two loud
    // stretches gets their sum.
    out.wallSeconds =
        hop * static_cast<double>(std::count_if(c.begin(), c.end(), [&](double v) { return v >= *loudest + kWallDb; }));
    // Rounding down leaves at least one window in the quarter, so the divisor below is not zero.
    // Levels go back to power before averaging, since a mean of decibels would underrate the loud
    // windows.
    const std::size_t lastQuarter = c.size() * 3 / 4;
    double power = 0;
    for (std::size_t k = lastQuarter; k < c.size(); ++k) power += std::pow(10.0, c[k] / 10);
    out.fallDb = *loudest - toDb(power / static_cast<double>(c.size() - lastQuarter));
    return out;
}

std::vector<Tone> steadyTones(const Signal& s, double lowHz, double highHz, double share) {
    const std::vector<float> m = s.mono();
    const double binHz = static_cast<double>(s.rate) / kToneFrame;
    const auto low = static_cast<std::size_t>(lowHz / binHz), high = static_cast<std::size_t>(highHz / binHz);
    // The entry past high lets the neighbour test below read peak[k + 1] at k = high.
    std::vector<int> hits(high + 2, 0);
    int frames = 0;
    for (std::size_t at = 0; at + kToneFrame <= m.size(); at += kToneFrame / 2, ++frames) {
        std::vector<double> db = powerSpectrum(m, at, kToneFrame);
        for (double& v : db) v = toDb(v);
        std::vector<bool> peak(high + 2, false);
        // Starting no lower than bin 12 and stopping 12 short of the end keeps both shoulders
        // inside the spectrum.
        for (std::size_t k = std::max(low, kShoulderFar); k <= high && k + kShoulderFar < db.size(); ++k) {
            if (db[k] < db[k - 1] || db[k] < db[k + 1]) continue;
            const auto first = db.begin() + static_cast<long>(k);
            const double below = median({first - kShoulderFar, first - kShoulderNear + 1});
            const double above = median({first + kShoulderNear, first + kShoulderFar + 1});
            peak[k] = db[k] - std::max(below, above) >= kToneProminenceDb;
        }
        // A line that wobbles by a bin still counts as the same line.
        for (std::size_t k = low; k <= high; ++k)
            if (peak[k] || (k > 0 && peak[k - 1]) || peak[k + 1]) ++hits[k];
    }
    std::vector<Tone> tones;
    if (frames == 0) return tones;
    for (std::size_t k = low; k <= high; ++k) {
        const double persistence = static_cast<double>(hits[k]) / frames;
        if (persistence < share) continue;
        // Widening by a bin makes one line fill several adjacent bins, so a candidate less than
        // three bins from the last kept tone is merged into it; the more persistent one wins and a
        // tie keeps the lower.
        if (!tones.empty() && static_cast<double>(k) * binHz - tones.back().hz < 3 * binHz) {
            if (persistence > tones.back().persistence) tones.back() = {static_cast<double>(k) * binHz, persistence};
            continue;
        }
        tones.push_back({static_cast<double>(k) * binHz, persistence});
    }
    return tones;
}

double passageSimilarity(const Signal& s, double a, double b, double length) {
    constexpr std::size_t kFrame = 4096;
    const std::vector<float> m = s.mono();
    const auto top = static_cast<std::size_t>(5000.0 * kFrame / s.rate);
    std::vector<double> x, y;
    for (double t = 0; t + static_cast<double>(kFrame) / s.rate <= length; t += 0.5 * kFrame / s.rate) {
        const auto pa = powerSpectrum(m, static_cast<std::size_t>((a + t) * s.rate), kFrame);
        const auto pb = powerSpectrum(m, static_cast<std::size_t>((b + t) * s.rate), kFrame);
        for (std::size_t k = 1; k <= top; ++k) {
            x.push_back(std::sqrt(pa[k]));
            y.push_back(std::sqrt(pb[k]));
        }
    }
    if (x.empty()) return 0;
    const double n = static_cast<double>(x.size());
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= n, my /= n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // Subtracting the means and dividing by both spreads makes this independent of level: the same
    // passage at half the amplitude still gives 1. A passage with no variation, such as silence,
    // gives 0 instead of a division by zero.
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

}  // namespace meter
