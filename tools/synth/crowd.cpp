/*
 * Synthesises a crowd reaction by adding layers of sound into one buffer. renderCrowd reads the
 * parameters, adds voices, noise bed, claps and whistles in that order, then passes the sum
 * through the room before fading and scaling it. The four layers draw from one shared Noise
 * generator, so their order, and how many values a layer takes, decide the random details of the
 * layers after it. They add to what the buffer holds, while the room replaces samples with a blend
 * of dry and wet.
 */
#include "crowd.h"

#include <algorithm>

namespace synth {
namespace {

// Three formant band-passes in parallel, the higher ones softer, as a voice's vowel.
class Vowel {
public:
    // Higher formants get a sharper filter and 0.55 of the gain before: 800, 1200 and 2800 Hz give
    // Q values of 7, 8 and 12 and gains of 1, 0.55 and 0.3025.
    Vowel(double rate, const std::vector<double>& formants) {
        double gain = 1.0;
        for (double hz : formants) {
            bands_.push_back(Biquad::bandPass(rate, hz, 5.0 + hz / 400.0));
            gains_.push_back(gain);
            gain *= 0.55;
        }
    }
    double operator()(double x) {
        // Without formants the sound passes unchanged instead of summing to silence.
        if (bands_.empty()) return x;
        double y = 0;
        for (std::size_t i = 0; i < bands_.size(); ++i) y += bands_[i](x) * gains_[i];
        return y;
    }

private:
    std::vector<Biquad> bands_;
    std::vector<double> gains_;
};

Curve curveParam(const Params& p, const std::string& key) {
    Curve c;
    if (!Curve::fromNumbers(p.numbers(key), c)) {
        throw SourceError("parameter '" + key + "' needs time/value pairs in rising time order");
    }
    return c;
}

std::pair<double, double> rangeParam(const Params& p, const std::string& key) {
    const auto v = p.numbers(key);
    if (v.size() != 2 || v[0] > v[1]) throw SourceError("parameter '" + key + "' needs 'low high'");
    return {v[0], v[1]};
}

void mixInto(Audio& out, std::size_t i, double value, double pan) {
    if (!out.stereo()) {
        out.left[i] += static_cast<float>(value);
        return;
    }
    // Constant-power pan, -1 left .. 1 right.
    const double angle = (pan + 1) * 0.25 * kPi;
    // At pan 0 the angle is a quarter of pi, so both sides get 0.707 of the value and their
    // squares add up to its full power.
    out.left[i] += static_cast<float>(value * std::cos(angle));
    out.right[i] += static_cast<float>(value * std::sin(angle));
}

}  // namespace

// The voices are summed first and the vowel filters run once over the sum. As the voices share
// their formants and the filters are linear, this equals filtering them one by one, rounding
// aside.
void addChoir(Audio& out, const VoiceChoir& choir, double gain, Noise& noise) {
    const double rate = out.rate;
    const std::size_t n = out.frames();
    std::vector<double> left(n, 0.0), right(out.stereo() ? n : 0, 0.0);
    for (int v = 0; v < choir.count; ++v) {
        // Spreads the voices evenly by musical interval rather than by hertz: between 150 and 300
        // Hz a draw of 0.5 gives about 212 Hz, half an octave up.
        const double base = choir.pitchLo * std::pow(choir.pitchHi / choir.pitchLo, noise.uniform());
        const double onset = noise.range(0, choir.onsetJitter);
        const double vibRate = noise.range(4.0, 6.5), vibPhase = noise.range(0, 2 * kPi);
        const double wobbleRate = noise.range(0.4, 2.0), wobblePhase = noise.range(0, 2 * kPi);
        const double pan = noise.range(-choir.panSpread, choir.panSpread);
        const double voiceGain = noise.range(0.5, 1.0);
        Saw saw;
        saw.phase = noise.uniform();
        double hz = base, amplitude = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Pitch and loudness move slowly: refreshing them every 8 samples is inaudible.
            if (i % 8 == 0) {
                const double t = static_cast<double>(i) / rate;
                const double wobble = 0.75 + 0.25 * std::sin(2 * kPi * wobbleRate * t + wobblePhase);
                // Subtracting the onset makes this voice read the shared curves late; a time
                // before a curve's first point gives that point's value.
                amplitude = choir.level.at(t - onset) * wobble * voiceGain;
                hz =
                    base * choir.pitch.at(t - onset) * (1 + choir.vibrato * std::sin(2 * kPi * vibRate * t + vibPhase));
            }
            // Silent samples draw no noise and leave the saw's phase where it is, so a change to
            // the level curve also shifts the random values of later voices.
            if (amplitude <= 0.0) continue;
            const double s = (saw(hz, rate) * (1 - choir.breath) + noise.white() * choir.breath) * amplitude;
            if (right.empty()) {
                left[i] += s;
            } else {
                const double angle = (pan + 1) * 0.25 * kPi;
                left[i] += s * std::cos(angle);
                right[i] += s * std::sin(angle);
            }
        }
    }
    // Independent voices add in power, so 16 of them are divided by 4, not 16. The lower bound of
    // 1 avoids dividing by zero for an empty choir.
    const double norm = gain / std::sqrt(std::max(1, choir.count));
    Vowel vowelLeft(rate, choir.formants), vowelRight(rate, choir.formants);
    for (std::size_t i = 0; i < n; ++i) {
        out.left[i] += static_cast<float>(vowelLeft(left[i]) * norm);
        if (!right.empty()) out.right[i] += static_cast<float>(vowelRight(right[i]) * norm);
    }
}

void addApplause(Audio& out, const Curve& density, double gain, Noise& noise) {
    const double rate = out.rate, length = static_cast<double>(out.frames()) / rate;
    const double step = 0.005;  // claps are placed 5 ms slot by slot
    for (double t = 0; t < length; t += step) {
        const double expected = density.at(t) * step;
        // The expected number of claps in a slot serves as the chance of one: 40 per second times
        // 0.005 s gives 0.2. A slot holds one clap at most, so the rate tops out at 200 per
        // second.
        if (noise.uniform() >= expected) continue;
        const double at = t + noise.range(0, step), decay = noise.range(0.006, 0.018);
        Biquad band = Biquad::bandPass(rate, noise.range(700, 2600), noise.range(1.0, 2.5));
        const double pan = noise.range(-0.9, 0.9), level = gain * noise.range(0.3, 1.0);
        const auto first = static_cast<std::size_t>(at * rate);
        // After six decay times the envelope is down to about 0.0025, so little is lost by
        // stopping; the frame count cuts claps that run past the end.
        const auto last = std::min(out.frames(), first + static_cast<std::size_t>(decay * 6 * rate));
        for (std::size_t i = first; i < last; ++i) {
            const double dt = static_cast<double>(i - first) / rate;
            mixInto(out, i, band(noise.white()) * hitEnvelope(dt, 0.0008, decay) * level, pan);
        }
    }
}

void addWhistles(Audio& out, int count, double from, double to, double gain, Noise& noise) {
    const double rate = out.rate;
    for (int w = 0; w < count; ++w) {
        const double start = noise.range(from, to), length = noise.range(0.25, 0.7);
        const double hz = noise.range(2100, 3300), glide = noise.range(-0.12, 0.08);
        const double pan = noise.range(-0.8, 0.8), level = gain * noise.range(0.4, 1.0);
        const auto first = static_cast<std::size_t>(start * rate);
        const auto last = std::min(out.frames(), first + static_cast<std::size_t>(length * rate));
        double phase = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / rate;
            const double f = hz * (1 + glide * t / length) * (1 + 0.012 * std::sin(2 * kPi * 6.5 * t));
            // Summing the phase step by step keeps the sine continuous while glide and vibrato
            // move its frequency.
            phase += 2 * kPi * f / rate;
            mixInto(out, i, std::sin(phase) * swell(t, length) * level, pan);
        }
    }
}

void addNoiseBed(Audio& out, const Curve& level, double lowHz, double highHz, double gain, Noise& noise) {
    auto fill = [&](std::vector<float>& ch) {
        Biquad low = Biquad::highPass(out.rate, lowHz), high = Biquad::lowPass(out.rate, highHz);
        Biquad body = Biquad::bandPass(out.rate, std::sqrt(lowHz * highHz), 0.6);
        for (std::size_t i = 0; i < ch.size(); ++i) {
            const double t = static_cast<double>(i) / out.rate;
            const double x = noise.white();
            ch[i] += static_cast<float>((high(low(x)) * 0.6 + body(x)) * level.at(t) * gain);
        }
    };
    fill(out.left);
    // The generator runs on from the left side, so the right gets different noise and the two are
    // not copies of each other.
    if (out.stereo()) fill(out.right);
}

void addRoom(Audio& out, double mix, double size, std::uint32_t seed) {
    auto wet = [&](std::vector<float>& ch, std::uint32_t s) {
        Reverb room(out.rate, size, 0.35, s);
        for (float& v : ch) v = static_cast<float>(v * (1 - mix) + room(v) * mix * 2.5);
    };
    wet(out.left, seed);
    if (out.stereo()) wet(out.right, seed * 7 + 3);
}

Audio renderCrowd(const Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.integer("seed")));
    Audio out = makeAudio(p.integer("rate"), p.number("length"), false);
    VoiceChoir choir;
    choir.count = p.integer("voices");
    std::tie(choir.pitchLo, choir.pitchHi) = rangeParam(p, "pitch_range");
    // addChoir divides by the low pitch to get the ratio it raises to a power.
    if (choir.pitchLo <= 0) throw SourceError("pitch_range needs pitches above 0 Hz");
    choir.formants = p.numbers("formants");
    choir.pitch = curveParam(p, "voice_pitch");
    choir.level = curveParam(p, "voice_level");
    choir.vibrato = p.number("vibrato");
    choir.onsetJitter = p.number("onset_jitter");
    choir.breath = p.number("breath");
    addChoir(out, choir, p.number("voice_gain"), noise);
    const auto [low, high] = rangeParam(p, "noise_band");
    addNoiseBed(out, curveParam(p, "noise_level"), low, high, p.number("noise_gain"), noise);
    addApplause(out, curveParam(p, "applause"), p.number("applause_gain"), noise);
    const auto [from, to] = rangeParam(p, "whistle_window");
    addWhistles(out, p.integer("whistles"), from, to, p.number("whistle_gain"), noise);
    addRoom(out, p.number("room"), 0.78, static_cast<std::uint32_t>(p.integer("seed")));
    // Fading comes before scaling so that the peak is measured on the finished shape; the other
    // way round, a loudest sample inside a fade would end below the requested peak.
    fadeEdges(out, 0.002, 0.05);
    normalizeTo(out, p.number("peak"));
    return out;
}

}  // namespace synth
