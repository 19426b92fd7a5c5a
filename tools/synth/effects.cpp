#include "effects.h"

namespace synth {

Audio renderClick(const Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.integer("seed")));
    Audio out = makeAudio(p.integer("rate"), p.number("length_ms") / 1000.0, false);
    const double tone = p.number("tone_hz"), toneDecay = p.number("tone_decay_ms") / 1000.0;
    const double noiseLevel = p.number("noise_level"), noiseDecay = p.number("noise_decay_ms") / 1000.0;
    Biquad band = Biquad::bandPass(out.rate, p.number("noise_hz"), 1.2);
    double phase = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        phase += 2 * kPi * tone / out.rate;
        // A squared-off sine: the bite of a square wave without its harshest partials.
        const double body = std::tanh(3.0 * std::sin(phase)) * hitEnvelope(t, 0.0004, toneDecay);
        const double snap = band(noise.white()) * hitEnvelope(t, 0.0002, noiseDecay) * noiseLevel;
        out.left[i] = static_cast<float>(body + snap);
    }
    fadeEdges(out, 0.0003, 0.004);
    normalizeTo(out, p.number("peak"));
    return out;
}

Audio renderBlip(const Params& p) {
    Audio out = makeAudio(p.integer("rate"), p.number("length_ms") / 1000.0, false);
    const double from = p.number("start_hz"), to = p.number("end_hz");
    const double attack = p.number("attack_ms") / 1000.0, decay = p.number("decay_ms") / 1000.0;
    const double length = static_cast<double>(out.frames()) / out.rate;
    double phase = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        phase += 2 * kPi * from * std::pow(to / from, t / length) / out.rate;
        out.left[i] = static_cast<float>(std::sin(phase) * hitEnvelope(t, attack, decay));
    }
    fadeEdges(out, 0.0, 0.004);
    normalizeTo(out, p.number("peak"));
    return out;
}

Audio renderThump(const Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.integer("seed")));
    Audio out = makeAudio(p.integer("rate"), p.number("length_ms") / 1000.0, false);
    const double from = p.number("start_hz"), to = p.number("end_hz"), glide = p.number("glide_ms") / 1000.0;
    const double bodyDecay = p.number("body_decay_ms") / 1000.0;
    const double slapLevel = p.number("slap_level"), slapDecay = p.number("slap_decay_ms") / 1000.0;
    Biquad slapTone = Biquad::lowPass(out.rate, p.number("slap_hz"), 0.9);
    double phase = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        phase += 2 * kPi * (to + (from - to) * std::exp(-t / glide)) / out.rate;
        const double body = std::sin(phase) * hitEnvelope(t, 0.001, bodyDecay);
        const double slap = slapTone(noise.white()) * hitEnvelope(t, 0.0003, slapDecay) * slapLevel;
        out.left[i] = static_cast<float>(std::tanh(1.5 * (body + slap)));
    }
    fadeEdges(out, 0.0002, 0.01);
    normalizeTo(out, p.number("peak"));
    return out;
}

}  // namespace synth
