#pragma once
// Small signal-processing pieces shared by every recipe. All randomness comes from Noise objects
// with fixed seeds, so the same source always renders the same samples.

#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;

struct Audio {
    int rate = 22050;
    std::vector<float> left, right;  // right stays empty for mono
    bool stereo() const { return !right.empty(); }
    std::size_t frames() const { return left.size(); }
};

constexpr double kLongestSound = 600.0;  // seconds; longer requests are mistakes in a source

// Throws SourceError for a rate outside 8000..96000 Hz or a length outside (0, kLongestSound].
void checkLength(int rate, double seconds);
Audio makeAudio(int rate, double seconds, bool stereo);

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double uniform() { return next() / 4294967296.0; }  // 0 .. 1
    double white() { return uniform() * 2.0 - 1.0; }    // -1 .. 1
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

// Second-order filter (RBJ cookbook shapes).
class Biquad {
public:
    static Biquad lowPass(double rate, double hz, double q = 0.707);
    static Biquad highPass(double rate, double hz, double q = 0.707);
    static Biquad bandPass(double rate, double hz, double q);
    // Takes another filter's response but keeps this one's state, for sweeps without clicks.
    void retune(const Biquad& shape) {
        b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
    }
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Band-limited-enough sawtooth (polyBLEP), phase in cycles.
class Saw {
public:
    double operator()(double hz, double rate);
    double phase = 0;
};

// A room: eight delay lines feeding back through a lossless mixing matrix, each damped and slowly
// swayed in length so that no resonance of the lines settles into an audible ringing tone, then
// two all-passes for density. `size` is the feedback a 38 ms trip keeps (0.8: about 1.2 s to die
// away by 60 dB).
class Reverb {
public:
    Reverb(int rate, double size, double damping, std::uint32_t seed);
    double operator()(double x);

private:
    struct Line {
        std::vector<double> data;
        std::size_t at = 0;
        double store = 0;
        double length = 0, gain = 0;                   // frames, loss per trip
        double swayDepth = 0, swayStep = 0, sway = 0;  // frames, radians per frame, phase
    };
    static constexpr std::size_t kLines = 8;
    Line lines_[kLines], passes_[2];
    double damping_;
};

inline double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Fast attack, exponential decay envelope value at time t (seconds).
inline double hitEnvelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Smooth 0..1..0 window over [0, length].
inline double swell(double t, double length) {
    if (t <= 0 || t >= length) return 0;
    return std::sin(kPi * t / length);
}

double peakOf(const Audio& a);
// Scales so the loudest sample sits at `peak` (a silent buffer stays silent).
void normalizeTo(Audio& a, double peak);
// Turns the few peaks above `ceiling` down with a gain that looks 5 ms ahead and recovers over
// 80 ms (a mastering limiter); returns the deepest reduction in dB.
double limitPeaks(Audio& a, double ceiling);
// Masters the sound to `lufs` as played (a mono sound plays on both sides) with no sample above
// `ceiling`. Limiting more than 3 dB would squash it: that is a mistake in the source.
void normalizeLoudness(Audio& a, double lufs, double ceiling);
// Short fades at both ends so a one-shot starts and stops without a click.
void fadeEdges(Audio& a, double inSeconds, double outSeconds);

// Turns a render longer than the loop into a loop of `loopFrames` frames: the part past the loop's
// end is crossfaded into its start (equal power), so end-to-start runs on without a seam.
void makeSeamlessLoop(Audio& a, std::size_t loopFrames, std::size_t fadeFrames);
// Adds everything past `loopFrames` onto the start (a ringing tail carries over into the next
// pass of a loop) and cuts the buffer to the loop.
void foldTail(Audio& a, std::size_t loopFrames);

}  // namespace synth
