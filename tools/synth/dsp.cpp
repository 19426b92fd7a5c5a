/*
 * Makes sample buffers, filters them and finishes them for playback. Sources and filters work one
 * sample at a time and carry their state from call to call, so a separate signal needs its own
 * object. The finishing functions edit a whole Audio in place, and an empty right channel means
 * mono throughout. normalizeLoudness drives the limiter: it measures, scales and limits in turn,
 * while the loop helpers fold the end of a render back into its start.
 */
#include "dsp.h"

#include <algorithm>
#include <string>

#include "loudness.h"
#include "params.h"

namespace synth {

void checkLength(int rate, double seconds) {
    if (rate < 8000 || rate > 96000)
        throw SourceError("sample rate " + std::to_string(rate) + " is outside 8000..96000");
    // Written as a negated range so that a NaN length, which fails both comparisons, is refused
    // too.
    if (!(seconds > 0 && seconds <= kLongestSound)) {
        throw SourceError("a length of " + std::to_string(seconds) + " s is outside 0..600 s");
    }
}

Audio makeAudio(int rate, double seconds, bool stereo) {
    checkLength(rate, seconds);
    Audio a;
    a.rate = rate;
    // A fraction of a frame is dropped, so a length shorter than one frame gives an empty buffer.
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
    // Keeping the frequency between 1 Hz and 45 % of the rate (9922.5 Hz at 22050) holds w between
    // 0 and pi, where the sine, and so alpha for a positive q, stays above zero.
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
    // With these coefficients the gain at the centre is 1 whatever q is; q changes the width
    // alone.
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

double Saw::operator()(double hz, double rate) {
    // The step is in cycles per sample. Its cap of 0.5 keeps the two smoothing zones from
    // overlapping and lets a single subtraction wrap the phase.
    const double dt = std::min(0.5, hz / rate);
    double v = 2 * phase - 1;
    // polyBLEP smoothing of the jump keeps the top end from aliasing into a hiss.
    if (phase < dt) {
        // At phase 0 the raw value -1 is corrected by 1 to give 0, and just before the wrap 1 is
        // corrected to 0 as well, so both sides of the jump meet in the middle.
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

Reverb::Reverb(int rate, double size, double damping, std::uint32_t seed) : damping_(damping) {
    // Lengths far from any common multiple of each other, 30..80 ms.
    static constexpr double kLineMs[kLines] = {29.7, 34.3, 38.9, 44.1, 51.7, 58.9, 67.3, 78.1};
    static constexpr double kPassMs[2] = {5.0, 1.7};
    constexpr double kTripMs = 38.0;
    Noise spread(seed);
    for (std::size_t i = 0; i < kLines; ++i) {
        Line& l = lines_[i];
        const double ms = kLineMs[i] * spread.range(0.97, 1.03);
        l.length = ms * rate / 1000.0;
        // Longer lines lose more per trip so that they all fade at the same speed: with size 0.78,
        // a 38 ms trip keeps 0.78 and a 78.1 ms trip about 0.60.
        l.gain = std::pow(size, ms / kTripMs);
        l.swayDepth = spread.range(0.2, 0.6) * rate / 1000.0;
        l.swayStep = 2 * kPi * spread.range(0.15, 0.6) / rate;
        l.sway = spread.range(0, 2 * kPi);
        // The buffer must outlast the longest swayed delay plus the neighbouring sample used for
        // interpolation, or a read would run into the newest data.
        l.data.assign(static_cast<std::size_t>(l.length + l.swayDepth) + 3, 0.0);
    }
    for (int i = 0; i < 2; ++i) passes_[i].data.assign(static_cast<std::size_t>(kPassMs[i] * rate / 1000.0) + 1, 0.0);
}

// As much energy out as four lines at a quarter each would give.
const double kOutputScale = 0.25 / std::sqrt(2.0);

double Reverb::operator()(double x) {
    double outs[kLines], sum = 0;
    for (std::size_t i = 0; i < kLines; ++i) {
        Line& l = lines_[i];
        const double n = static_cast<double>(l.data.size());
        const double back = l.length + l.swayDepth * std::sin(l.sway);
        l.sway += l.swayStep;
        double read = static_cast<double>(l.at) - back;
        if (read < 0) read += n;
        const auto j = static_cast<std::size_t>(read);
        // The delay is rarely a whole number of frames, so two neighbours are blended; this lets
        // the sway move smoothly instead of in steps.
        const double frac = read - static_cast<double>(j);
        const double y = l.data[j % l.data.size()] * (1 - frac) + l.data[(j + 1) % l.data.size()] * frac;
        l.store = y * (1 - damping_) + l.store * damping_;
        outs[i] = l.store * l.gain;
        sum += outs[i];
    }
    // Householder feedback: every line hears every other, no energy is added.
    const double spreadBack = 2.0 / kLines * sum;
    double y = 0;
    // Writing waits for a second loop because the feedback needs the sum of all eight outputs.
    for (std::size_t i = 0; i < kLines; ++i) {
        Line& l = lines_[i];
        // If one line puts out 1 and the rest 0, spreadBack is 0.25: that line gets 0.75 and the
        // other seven -0.25, whose squares again add up to 1.
        l.data[l.at] = x + outs[i] - spreadBack;
        l.at = (l.at + 1) % l.data.size();
        y += i % 2 ? -outs[i] : outs[i];
    }
    y *= kOutputScale;
    for (Line& p : passes_) {
        // An impulse of 1 leaves this stage as -1 at once, then as 1, 0.5 and 0.25 after one, two
        // and three delays.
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
    // Silence has no peak to divide by.
    if (now <= 0) return;
    const auto gain = static_cast<float>(peak / now);
    for (float& v : a.left) v *= gain;
    for (float& v : a.right) v *= gain;
}

namespace {

// The lowest value of v within `reach` either side of each index (a monotone queue).
std::vector<double> slidingMin(const std::vector<double>& v, std::size_t reach) {
    std::vector<double> out(v.size());
    std::vector<std::size_t> queue;  // indices whose values rise from front to back
    std::size_t front = 0, next = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // next never moves back, so an index is queued once and the work stays linear. With reach
        // 1, the values 5, 1, 2, 4 give 1, 1, 1, 2.
        for (; next < v.size() && next <= i + reach; ++next) {
            while (queue.size() > front && v[queue.back()] >= v[next]) queue.pop_back();
            queue.push_back(next);
        }
        while (queue[front] + reach < i) ++front;
        out[i] = v[queue[front]];
    }
    return out;
}

double loudnessOf(const Audio& a) { return LoudnessMeter(a.rate, a.left, a.stereo() ? a.right : a.left).integrated(); }

void scale(Audio& a, double gain) {
    for (float& v : a.left) v = static_cast<float>(v * gain);
    for (float& v : a.right) v = static_cast<float>(v * gain);
}

}  // namespace

double limitPeaks(Audio& a, double ceiling) {
    const std::size_t n = a.frames(), reach = static_cast<std::size_t>(0.005 * a.rate);
    std::vector<double> target(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The louder side sets one gain for both, which keeps the stereo image in place.
        const double peak = std::max(std::fabs(a.left[i]), a.stereo() ? std::fabs(a.right[i]) : 0.0f);
        target[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // A box average over the held minimum reaches each peak's target by the peak itself.
    const std::vector<double> held = slidingMin(target, reach);
    // Running sums turn a window's total into one subtraction, whatever its width.
    std::vector<double> sum(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + held[i];
    const double release = 1 - std::exp(-1.0 / (0.08 * a.rate));
    double gain = 1, deepest = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i >= reach ? i - reach : 0, to = std::min(n, i + reach + 1);
        const double box = (sum[to] - sum[from]) / static_cast<double>(to - from);
        // The gain falls with the box average at once but climbs back slowly, so it never exceeds
        // the average.
        gain = box < gain ? box : gain + (box - gain) * release;
        // Catches the rounding of the running sums, which could leave the gain a hair above what
        // this peak needs.
        gain = std::min(gain, target[i]);
        deepest = std::min(deepest, gain);
        a.left[i] = static_cast<float>(a.left[i] * gain);
        if (a.stereo()) a.right[i] = static_cast<float>(a.right[i] * gain);
    }
    return -20 * std::log10(deepest);
}

void normalizeLoudness(Audio& a, double lufs, double ceiling) {
    constexpr double kMostLimitDb = 3.0;
    if (loudnessOf(a) <= kSilentLufs) return;
    double deepest = 0;
    // Limiting lowers the loudness a little, so the two steps alternate until both hold (the
    // last limiting then costs less than 0.1 LU).
    for (int pass = 0; pass < 6; ++pass) {
        scale(a, dbToGain(lufs - loudnessOf(a)));
        if (peakOf(a) <= ceiling) return;
        // A peak within 1 %, about 0.09 dB, of the ceiling is left to the final limiting below.
        if (pass > 0 && peakOf(a) <= ceiling * 1.01) break;
        deepest = std::max(deepest, limitPeaks(a, ceiling));
        if (deepest > kMostLimitDb) {
            throw SourceError("at " + std::to_string(lufs) + " LUFS the peaks need " + std::to_string(deepest) +
                              " dB of limiting to stay under " + std::to_string(ceiling));
        }
    }
    limitPeaks(a, ceiling);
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
    // The fade can't be longer than the material past the loop's end: a loop of 1000 frames in a
    // buffer of 1300 allows 300. The inner min keeps the unsigned subtraction from wrapping when
    // the buffer is shorter than the loop.
    fadeFrames = std::min({fadeFrames, loopFrames, a.frames() - std::min(a.frames(), loopFrames)});
    auto blend = [&](std::vector<float>& ch) {
        if (ch.empty()) return;
        for (std::size_t i = 0; i < fadeFrames; ++i) {
            const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fadeFrames);
            const double in = std::sin(0.5 * kPi * t), carried = std::cos(0.5 * kPi * t);
            // The start begins almost wholly as the sound that followed the loop's last frame,
            // which is why the jump back is smooth.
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
        // The modulo wraps tails longer than the loop: with 100 frames, frame 250 lands on 50.
        for (std::size_t i = loopFrames; i < ch.size(); ++i) ch[(i - loopFrames) % loopFrames] += ch[i];
        ch.resize(std::min(ch.size(), loopFrames));
    };
    fold(a.left);
    fold(a.right);
}

}  // namespace synth
