// The chatter of a stand: talkers speaking phrases of syllables. Each syllable has its own vowel
// and pitch, and both glide from one syllable to the next, so no partial and no formant stays on
// one frequency long enough to be heard as a tone.

#include <algorithm>
#include <array>

#include "crowd.h"

namespace synth {
namespace {

struct Vowel {
    double f1, f2, f3;
};

// Formants of a man's vowels (a, e, i, o, u, the neutral vowel, ae), Hz.
constexpr std::array<Vowel, 7> kVowels = {{{730, 1090, 2440},
                                           {530, 1840, 2480},
                                           {300, 2200, 3000},
                                           {570, 840, 2410},
                                           {320, 870, 2240},
                                           {500, 1500, 2500},
                                           {660, 1720, 2410}}};
constexpr double kBandwidths[3] = {90, 130, 200};  // of the three formants, Hz
constexpr double kGlide = 0.04;                    // seconds a vowel or a pitch takes to move to the next
constexpr std::size_t kRetune = 32;                // samples between filter updates

struct Syllable {
    double start = 0, length = 0;
    double hz = 0;
    Vowel vowel{};
};

// One talker's syllables over [0, length): phrases of 3..9 syllables falling gently in pitch,
// with pauses between them.
std::vector<Syllable> speech(double base, double length, Noise& noise) {
    std::vector<Syllable> out;
    double t = noise.range(0, 1.5);
    while (t < length) {
        const int count = 3 + static_cast<int>(noise.uniform() * 7);
        for (int k = 0; k < count && t < length; ++k) {
            Syllable s;
            s.start = t;
            s.length = noise.range(0.11, 0.28);
            s.hz = base * (1.12 - 0.2 * k / count) * noise.range(0.88, 1.14);
            s.vowel = kVowels[static_cast<std::size_t>(noise.uniform() * kVowels.size()) % kVowels.size()];
            out.push_back(s);
            t += s.length + noise.range(0.02, 0.07);
        }
        t += noise.range(0.25, 1.4);
    }
    return out;
}

double toward(double from, double to, double t) { return from + (to - from) * std::min(1.0, t / kGlide); }

// A syllable swells in over 25 ms and fades over its last 40 %.
double syllableLevel(const Syllable& s, double t) {
    const double in = t - s.start;
    if (in < 0 || in > s.length) return 0;
    const double rise = std::min(1.0, in / 0.025), fall = std::min(1.0, (s.length - in) / (0.4 * s.length));
    return rise * fall;
}

void speak(const std::vector<Syllable>& syllables, int rate, double pan, double level, Noise& noise, Audio& out) {
    Saw saw;
    saw.phase = noise.uniform();
    std::array<Biquad, 3> formants = {Biquad::bandPass(rate, 500, 5), Biquad::bandPass(rate, 1500, 5),
                                      Biquad::bandPass(rate, 2500, 5)};
    Biquad hiss = Biquad::bandPass(rate, 4000, 1.2);
    const double angle = (pan + 1) * 0.25 * kPi, gl = std::cos(angle) * level, gr = std::sin(angle) * level;
    for (std::size_t k = 0; k < syllables.size(); ++k) {
        const Syllable& s = syllables[k];
        const Syllable& before = k > 0 ? syllables[k - 1] : s;
        const auto first = static_cast<std::size_t>(s.start * rate);
        const auto last = std::min(out.frames(), static_cast<std::size_t>((s.start + s.length) * rate));
        double hz = s.hz;
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i) / rate, in = t - s.start;
            if ((i - first) % kRetune == 0) {
                hz = toward(before.hz, s.hz, in) * (1 + 0.015 * std::sin(2 * kPi * 5.3 * t));
                const double f[3] = {toward(before.vowel.f1, s.vowel.f1, in), toward(before.vowel.f2, s.vowel.f2, in),
                                     toward(before.vowel.f3, s.vowel.f3, in)};
                for (int n = 0; n < 3; ++n) formants[n].retune(Biquad::bandPass(rate, f[n], f[n] / kBandwidths[n]));
            }
            const double voiced = saw(hz, rate) * 0.8 + noise.white() * 0.2;
            const double v = formants[0](voiced) + formants[1](voiced) * 0.6 + formants[2](voiced) * 0.3;
            // A consonant's hiss opens the syllable.
            const double consonant = hiss(noise.white()) * std::exp(-in / 0.015) * 0.5;
            const double y = (v + consonant) * syllableLevel(s, t);
            out.left[i] += static_cast<float>(y * gl);
            if (out.stereo()) out.right[i] += static_cast<float>(y * gr);
        }
    }
}

}  // namespace

void addTalk(Audio& out, int talkers, double gain, Noise& noise) {
    const double length = static_cast<double>(out.frames()) / out.rate;
    for (int k = 0; k < talkers; ++k) {
        const double base = 95 * std::pow(250.0 / 95, noise.uniform());
        const double pan = noise.range(-1, 1);
        const double level = gain * std::pow(noise.uniform(), 1.5) * 0.8 + gain * 0.2;  // near and far
        speak(speech(base, length, noise), out.rate, pan, level / std::sqrt(std::max(1, talkers)), noise, out);
    }
}

}  // namespace synth
