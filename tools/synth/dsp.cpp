#include "dsp.h"

#include <algorithm>
#include <string>

#include "params.h"

namespace synth {

void checkLength(int rate, double seconds) {
    if (rate < 8000 || rate > 96000)
        throw SourceError("sample rate " + std::to_string(rate) + " is outside 8000..96000");
    if (!(seconds > 0 && seconds <= kLongestSound)) {
        throw SourceError("a length of " + std::to_string(seconds) + " s is outside 0..600 s");
    }
}

Audio makeAudio(int rate, double seconds, bool stereo) {
    checkLength(rate, seconds);
    Audio a;
    a.rate = rate;
    const auto frames = static_cast<std::size_t>(std::max(0.0, seconds) * rate);
    a.left.assign(frames, 0.0f);
    if (stereo) a.right.assign(frames, 0.0f);
    return a;
}

namespace {

struct Angle {
    double cw, alpha;
};

Angle angleOf(double rate, double hz, double q) {
    const double w = 2 * kPi * std::clamp(hz, 1.0, rate * 0.45) / rate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::lowPass(double rate, double hz, double q) {
    const auto [cw, alpha] = angleOf(rate, hz, q);
    return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::highPass(double rate, double hz, double q) {
    const auto [cw, alpha] = angleOf(rate, hz, q);
    return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::bandPass(double rate, double hz, double q) {
    const auto [cw, alpha] = angleOf(rate, hz, q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

double Saw::operator()(double hz, double rate) {
    const double dt = std::min(0.5, hz / rate);
    double v = 2 * phase - 1;
    // polyBLEP smoothing of the jump keeps the top end from aliasing into a hiss.
    if (phase < dt) {
        const double t = phase / dt;
        v -= t + t - t * t - 1;
    } else if (phase > 1 - dt) {
        const double t = (phase - 1) / dt;
        v -= t * t + t + t + 1;
    }
    phase += dt;
    if (phase >= 1) phase -= 1;
    return v;
}

Reverb::Reverb(int rate, double size, double damping, std::uint32_t seed) : feedback_(size), damping_(damping) {
    static constexpr double kCombMs[4] = {29.7, 37.1, 41.1, 43.7};
    static constexpr double kPassMs[2] = {5.0, 1.7};
    Noise spread(seed);
    for (int i = 0; i < 4; ++i) {
        const double ms = kCombMs[i] * spread.range(0.97, 1.03);
        combs_[i].data.assign(static_cast<std::size_t>(ms * rate / 1000.0), 0.0);
    }
    for (int i = 0; i < 2; ++i) passes_[i].data.assign(static_cast<std::size_t>(kPassMs[i] * rate / 1000.0) + 1, 0.0);
}

double Reverb::operator()(double x) {
    double sum = 0;
    for (Line& c : combs_) {
        const double out = c.data[c.at];
        c.store = out * (1 - damping_) + c.store * damping_;
        c.data[c.at] = x + c.store * feedback_;
        c.at = (c.at + 1) % c.data.size();
        sum += out;
    }
    double y = sum * 0.25;
    for (Line& p : passes_) {
        const double buffered = p.data[p.at];
        p.data[p.at] = y + buffered * 0.5;
        p.at = (p.at + 1) % p.data.size();
        y = buffered - y;
    }
    return y;
}

double peakOf(const Audio& a) {
    double peak = 0;
    for (float v : a.left) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    for (float v : a.right) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return peak;
}

void normalizeTo(Audio& a, double peak) {
    const double now = peakOf(a);
    if (now <= 0) return;
    const auto gain = static_cast<float>(peak / now);
    for (float& v : a.left) v *= gain;
    for (float& v : a.right) v *= gain;
}

void fadeEdges(Audio& a, double inSeconds, double outSeconds) {
    const std::size_t n = a.frames();
    const auto in = std::min(n, static_cast<std::size_t>(inSeconds * a.rate));
    const auto out = std::min(n, static_cast<std::size_t>(outSeconds * a.rate));
    auto scale = [&](std::size_t i, double g) {
        a.left[i] *= static_cast<float>(g);
        if (a.stereo()) a.right[i] *= static_cast<float>(g);
    };
    for (std::size_t i = 0; i < in; ++i) scale(i, static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i) scale(n - 1 - i, static_cast<double>(i) / static_cast<double>(out));
}

void makeSeamlessLoop(Audio& a, std::size_t loopFrames, std::size_t fadeFrames) {
    fadeFrames = std::min({fadeFrames, loopFrames, a.frames() - std::min(a.frames(), loopFrames)});
    auto blend = [&](std::vector<float>& ch) {
        if (ch.empty()) return;
        for (std::size_t i = 0; i < fadeFrames; ++i) {
            const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fadeFrames);
            const double in = std::sin(0.5 * kPi * t), carried = std::cos(0.5 * kPi * t);
            ch[i] = static_cast<float>(ch[i] * in + ch[loopFrames + i] * carried);
        }
        ch.resize(std::min(ch.size(), loopFrames));
    };
    blend(a.left);
    blend(a.right);
}

void foldTail(Audio& a, std::size_t loopFrames) {
    auto fold = [&](std::vector<float>& ch) {
        if (ch.empty() || loopFrames == 0) return;
        for (std::size_t i = loopFrames; i < ch.size(); ++i) ch[(i - loopFrames) % loopFrames] += ch[i];
        ch.resize(std::min(ch.size(), loopFrames));
    };
    fold(a.left);
    fold(a.right);
}

}  // namespace synth
