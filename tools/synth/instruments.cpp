/*
 * Writes single notes into a mono buffer: playNote picks a voice from the part, the voice fills
 * the whole buffer from sample 0, and velocity scales the result last. Pitched voices follow gate,
 * which holds through the written length and then decays, so the buffer must run past the note by
 * the time ringTime gives. Drums ignore pitch and written length and fade on their own.
 * Oscillators and filters live for one call, so the only state shared between notes is the noise
 * generator, and the order of drum hits therefore shapes their samples.
 */
#include "instruments.h"

#include <algorithm>

namespace synth {
namespace {

// Attack, then sustain, then release after the written length.
double gate(double t, double seconds, double attack, double release) {
    if (t < 0) return 0;
    const double on = std::min(1.0, t / attack);
    // The release scales the attack ramp, which keeps rising after the written end if the note is
    // shorter than its attack. With attack 0.25 and release 0.5, a 0.1 s note stands at 0.4 when
    // it ends and peaks at 0.25 s with exp(-0.3), about 0.74.
    return t < seconds ? on : on * std::exp(-(t - seconds) / release);
}

void pulseLead(double hz, double seconds, int rate, std::vector<float>& v) {
    Saw a, b, c;
    b.phase = 0.35;  // a saw minus a shifted saw is a pulse of that width
    c.phase = 0.6;
    Biquad tone = Biquad::lowPass(rate, 3200, 0.8);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Vibrato waits 0.18 s and reaches full depth at 0.43 s, so short notes stay straight. The
        // depth is 0.4 percent, or 1.76 Hz either way at 440 Hz.
        const double vibrato =
            1 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.18) / 0.25)) * std::sin(2 * kPi * 5.5 * t);
        const double f = hz * vibrato;
        // The first two saws must get the same frequency, or the offset between them, and with it
        // the pulse width, would drift. The third runs 0.4 percent sharp to beat against them.
        const double wave = (a(f, rate) - b(f, rate)) * 0.6 + c(f * 1.004, rate) * 0.35;
        const double env = gate(t, seconds, 0.008, 0.09) * (0.75 + 0.25 * std::exp(-t / 0.12));
        v[i] = static_cast<float>(tone(wave) * env);
    }
}

// Two-operator FM: a bright strike that mellows, like an electric piano's tine.
void bell(double hz, double seconds, int rate, std::vector<float>& v, double decay) {
    double carrier = 0, modulator = 0, tine = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The modulation index falls from 1.85 at the strike towards 0.25, which is what takes the
        // brightness away. Carrier and modulator share one frequency, so the added partials land
        // on whole multiples of hz.
        const double index = 1.6 * std::exp(-t / 0.25) + 0.25;
        modulator += 2 * kPi * hz / rate;
        tine += 2 * kPi * hz * 7.0 / rate;
        carrier += 2 * kPi * hz / rate;
        const double s = std::sin(carrier + index * std::sin(modulator)) + 0.15 * std::sin(tine) * std::exp(-t / 0.02);
        // The decay runs from the strike, even while the note is held: with decay 0.25, a note
        // held for 0.5 s is already down to exp(-2), about 0.14.
        v[i] = static_cast<float>(s * gate(t, seconds, 0.002, 0.12) * std::exp(-t / decay));
    }
}

void sawVoice(double hz, double seconds, int rate, std::vector<float>& v, double cutoff, double attack, double release,
              double detune) {
    Saw a, b;
    b.phase = 0.5;
    Biquad tone = Biquad::lowPass(rate, cutoff, 0.7);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Detuning goes half down and half up, so the pitch stays centred and the pair beats at 2
        // * detune * hz: 3.52 Hz for 440 Hz and 0.004.
        const double s = (a(hz * (1 - detune), rate) + b(hz * (1 + detune), rate)) * 0.5;
        v[i] = static_cast<float>(tone(s) * gate(t, seconds, attack, release));
    }
}

void bass(double hz, double seconds, int rate, std::vector<float>& v) {
    Saw saw;
    // This is the cutoff the sweep below gives at t = 0, 260 + 1100. After 0.07 s it has fallen to
    // about 665 Hz.
    Biquad tone = Biquad::lowPass(rate, 1360, 1.1);
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The filter opens on the pluck and closes again: retuned every 32 samples is plenty.
        if (i % 32 == 0) tone.retune(Biquad::lowPass(rate, 260 + 1100 * std::exp(-t / 0.07), 1.1));
        phase += 2 * kPi * hz / rate;
        // The sine bypasses the filter, so the fundamental keeps its weight when the cutoff
        // closes.
        const double s = tone(saw(hz, rate)) * 0.7 + std::sin(phase) * 0.6;
        v[i] = static_cast<float>(s * gate(t, seconds, 0.004, 0.04));
    }
}

void drum(Part part, int rate, std::vector<float>& v, Noise& noise) {
    Biquad band = Biquad::bandPass(rate, part == Part::Clap ? 1200 : 2000, 0.8);
    Biquad high = Biquad::highPass(rate, part == Part::Crash ? 4500 : 7000, 0.7);
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0;
        switch (part) {
            case Part::Kick:
                // The pitch drops from 158 Hz towards 48 Hz. The phase is summed step by step
                // because the frequency changes; computing it from t alone would bend the sweep.
                phase += 2 * kPi * (48 + 110 * std::exp(-t / 0.03)) / rate;
                s = std::sin(phase) * std::exp(-t / 0.22) + noise.white() * std::exp(-t / 0.002) * 0.3;
                break;
            case Part::Snare:
                phase += 2 * kPi * 185 / rate;
                s = band(noise.white()) * std::exp(-t / 0.12) * 1.6 + std::sin(phase) * std::exp(-t / 0.05) * 0.6;
                break;
            case Part::Clap: {
                // The remainder restarts the decay every 11 ms: just before 0.011 s the burst is
                // down to about 0.03, then it jumps back to 1. After the third burst only the 0.09
                // s tail is left.
                const double burst = t < 0.033 ? std::exp(-std::fmod(t, 0.011) / 0.003) : 0;  // three quick claps
                s = band(noise.white()) * (burst + std::exp(-t / 0.09) * 0.6) * 1.5;
                break;
            }
            case Part::Hat: s = high(noise.white()) * std::exp(-t / 0.035); break;
            case Part::OpenHat: s = high(noise.white()) * std::exp(-t / 0.22); break;
            case Part::Crash: s = high(noise.white()) * std::exp(-t / 1.1); break;
            default: break;
        }
        // A 1 ms onset instead of a jump: hits start without a click.
        v[i] = static_cast<float>(s * std::min(1.0, t / 0.001));
    }
}

}  // namespace

// Each time has to outlast the release in the matching voice, or the end of the buffer cuts the
// note audibly. The lead releases with a constant of 0.09 s, so after 0.5 s less than 0.4 percent
// remains. Kick, snare, clap and closed hat use the default.
double ringTime(Part part) {
    switch (part) {
        case Part::Lead: return 0.5;
        case Part::Harmony: return 1.2;
        case Part::Pad: return 1.5;
        case Part::Stab: return 0.3;
        case Part::Arp: return 0.6;
        case Part::Bass: return 0.25;
        case Part::Crash: return 3.0;
        case Part::OpenHat: return 1.0;
        default: return 0.6;
    }
}

void playNote(Part part, const std::string& lead, double hz, double seconds, double velocity, int rate,
              std::vector<float>& voice, Noise& noise) {
    switch (part) {
        case Part::Lead:
            // Any lead name other than "bell" selects the pulse lead, without an error.
            if (lead == "bell")
                bell(hz, seconds, rate, voice, 1.2);
            else
                pulseLead(hz, seconds, rate, voice);
            break;
        case Part::Harmony: bell(hz, seconds, rate, voice, 0.9); break;
        case Part::Pad: sawVoice(hz, seconds, rate, voice, 1500, 0.25, 0.5, 0.004); break;
        case Part::Stab: sawVoice(hz, seconds, rate, voice, 2400, 0.003, 0.08, 0.003); break;
        case Part::Arp: bell(hz, seconds, rate, voice, 0.25); break;
        case Part::Bass: bass(hz, seconds, rate, voice); break;
        // A new pitched part needs its own case above: here it would reach drum, whose default
        // branch leaves silence.
        default: drum(part, rate, voice, noise); break;
    }
    for (float& s : voice) s *= static_cast<float>(velocity);
}

}  // namespace synth
