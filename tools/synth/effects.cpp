/*
 * Renders three short mono sounds: a click, a gliding blip and a thump. They share one path: read
 * the parameters, build the samples from sines under decaying envelopes, fade the edges, then
 * scale to the requested peak. The click and thump add filtered noise from a seeded generator,
 * while the blip uses no randomness. Phases are summed sample by sample, so a changing pitch
 * causes no jumps.
 */
#include "effects.h"

namespace synth {
namespace {

// Odd partials of a rounded square wave, only those below 45 % of the rate: the bite of a square
// without partials folding back into the band.
double roundedSquare(double phase, double hz, int rate) {
    double v = 0;
    // Partial n has the strength 0.8 to the power (n - 1) / 2, over n: 1, 0.267 and 0.128 for n =
    // 1, 3 and 5. A 1000 Hz tone at a rate of 22050 stops after n = 9, as 11000 Hz is past the
    // limit of 9922.5.
    for (int n = 1; n * hz < 0.45 * rate; n += 2) v += std::sin(n * phase) * std::pow(0.8, (n - 1) / 2) / n;
    return v;
}

}  // namespace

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
        const double body = roundedSquare(phase, tone, out.rate) * hitEnvelope(t, 0.0004, toneDecay);
        // The snap is scaled against a body of fixed level, so noise_level sets the balance of the
        // two and not the final loudness.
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
        // The pitch moves by equal ratios in equal times: from 400 to 1600 Hz it passes 800
        // halfway. Both ends must be above zero for the ratio to work.
        phase += 2 * kPi * from * std::pow(to / from, t / length) / out.rate;
        out.left[i] = static_cast<float>(std::sin(phase) * hitEnvelope(t, attack, decay));
    }
    // No fade-in here, as the envelope's attack already shapes the start.
    fadeEdges(out, 0.0, 0.004);
    normalizeTo(out, p.number("peak"));
    return out;
}

Audio renderThump(const Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.integer("seed")));
    Audio out = makeAudio(p.integer("rate"), p.number("length_ms") / 1000.0, false);
    const double from = p.number("start_hz"), to = p.number("end_hz"), glide = p.number("glide_ms") / 1000.0;
    const double bodyLevel = p.number("body_level"), bodyDecay = p.number("body_decay_ms") / 1000.0;
    const std::vector<double> knocks = p.numbers("knock_hz");
    const double knockLevel = p.number("knock_level"), knockDecay = p.number("knock_decay_ms") / 1000.0;
    const double slapLevel = p.number("slap_level"), slapDecay = p.number("slap_decay_ms") / 1000.0;
    const double drive = p.number("drive");
    Biquad slapTone = Biquad::bandPass(out.rate, p.number("slap_hz"), 0.8);
    double phase = 0;
    std::vector<double> knockPhases(knocks.size(), 0.0);
    std::vector<Biquad> knockBands;
    for (double hz : knocks) knockBands.push_back(Biquad::bandPass(out.rate, hz, 3.0));
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        // The pitch nears its end value exponentially: going from 200 to 50 Hz, it is at about 105
        // Hz after one glide time.
        phase += 2 * kPi * (to + (from - to) * std::exp(-t / glide)) / out.rate;
        const double body = std::sin(phase) * hitEnvelope(t, 0.001, bodyDecay) * bodyLevel;
        // The leather's knock, a few hundred hertz that small speakers still play: a mode
        // sagging slightly in pitch as the glove gives under a band of noise around it, so it
        // thuds rather than rings.
        double knock = 0;
        // One noise value feeds all the knock bands, so the number of knocks doesn't change which
        // random values the slap gets.
        const double grain = noise.white();
        for (std::size_t k = 0; k < knocks.size(); ++k) {
            // The mode starts at its full pitch and sags to 96 % with a 10 ms time constant, so
            // 300 Hz settles at 288.
            knockPhases[k] += 2 * kPi * knocks[k] * (0.96 + 0.04 * std::exp(-t / 0.01)) / out.rate;
            knock += 0.5 * std::sin(knockPhases[k]) + 5.0 * knockBands[k](grain);
        }
        knock *= hitEnvelope(t, 0.0006, knockDecay) * knockLevel;
        const double slap = slapTone(noise.white()) * hitEnvelope(t, 0.0003, slapDecay) * slapLevel;
        // tanh keeps the sum between -1 and 1; a higher drive pushes more of it into the curve,
        // flattening the peaks and adding overtones.
        out.left[i] = static_cast<float>(std::tanh(drive * (body + knock + slap)));
    }
    fadeEdges(out, 0.0002, 0.01);
    normalizeTo(out, p.number("peak"));
    return out;
}

}  // namespace synth
