// The match atmosphere: the murmur and babble of a full stand, chants with a drum, scattered
// claps and whistles, rendered past the loop's end and folded into a seamless loop.

#include <algorithm>

#include "crowd.h"

namespace synth {
namespace {

// The stand's loudness: a base level lifted by a few slow surges of excitement.
Curve murmurLevel(Noise& noise, double length, int surges) {
    std::vector<double> centres;
    // Surge centres keep 2 s away from both ends of the render.
    for (int s = 0; s < surges; ++s) centres.push_back(noise.range(2.0, length - 2.0));
    std::vector<double> points;
    // Running a quarter second further puts the last point beyond the end, so the curve covers the
    // whole render.
    for (double t = 0; t <= length + 0.25; t += 0.25) {
        double level = 0.8 + 0.08 * std::sin(2 * kPi * t / 7.3) + 0.06 * std::sin(2 * kPi * t / 3.1 + 1.0);
        // Each surge is a bell that adds 0.45 at its centre and about 0.2 one second away;
        // overlapping surges add up.
        for (double c : centres) level += 0.45 * std::exp(-(t - c) * (t - c) / 1.2);
        points.push_back(t);
        points.push_back(level);
    }
    Curve c;
    Curve::fromNumbers(points, c);
    return c;
}

// The two lists run in parallel, one beat count per note; renderStadium checks that they match
// before any chant is sung.
struct Chant {
    std::vector<double> notes, beats;
    double bpm = 120;
    double length() const {
        double sum = 0;
        for (double b : beats) sum += b;
        return sum * 60.0 / bpm;
    }
};

// One sung phrase starting at `start`: each syllable swells in, holds and lets go before the next.
void addChant(Audio& out, const Chant& chant, double start, const Params& p, Noise& noise) {
    // Silent and at its first pitch until the phrase starts: a curve runs straight between points.
    std::vector<double> pitch{0, 1.0, start, 1.0}, level{0, 0, start, 0};
    double t = start;
    // Pitches are stored as ratios to the first note, which is why the curve starts at 1.0. A note
    // 7 semitones higher has a ratio of about 1.498.
    const double root = chant.notes.front();
    for (std::size_t k = 0; k < chant.notes.size(); ++k) {
        const double len = chant.beats[k] * 60.0 / chant.bpm;
        const double ratio = std::pow(2.0, (chant.notes[k] - root) / 12.0);
        // Two points hold the pitch from 30 ms after the syllable starts to 30 ms before it ends,
        // leaving a 60 ms glide into the next one.
        pitch.insert(pitch.end(), {t + 0.03, ratio, t + len - 0.03, ratio});
        // The level ends at 0.25 rather than 0, so syllables dip between each other without
        // breaking the phrase.
        level.insert(level.end(), {t + 0.06, 1.0, t + len * 0.8, 0.8, t + len, 0.25});
        t += len;
    }
    // The last syllable needs its own release, 0.4 s long; the 0.5 s margin renderStadium demands
    // after a chant makes room for it.
    level.insert(level.end(), {t + 0.4, 0.0});
    VoiceChoir choir;
    Curve::fromNumbers(pitch, choir.pitch);
    Curve::fromNumbers(level, choir.level);
    choir.formants = p.numbers("chant_formants");
    choir.vibrato = 0.012;
    choir.onsetJitter = 0.08;
    choir.breath = 0.35;
    choir.panSpread = 0.9;
    choir.count = p.integer("chant_voices");
    const double hz = noteHz(root);
    for (double octave : {0.5, 1.0}) {  // men an octave below, the rest at pitch
        // A spread of 3 % either side: for a 220 Hz root, about 107 to 113 Hz in the lower pass
        // and 213 to 227 Hz in the upper. Both passes use the same voice count.
        choir.pitchLo = hz * octave * 0.97;
        choir.pitchHi = hz * octave * 1.03;
        addChoir(out, choir, p.number("chant_gain"), noise);
    }
}

// A big bass drum somewhere in the stand, beating its pattern through the windows given.
void addDrum(Audio& out, const Params& p, Noise& noise) {
    const auto windows = p.numbers("drum_times");
    const std::string pattern = p.text("drum_pattern");
    // Each pattern character lasts half a beat, 0.25 s at 120 bpm.
    const double step = 30.0 / p.number("drum_bpm"), gain = p.number("drum_gain");
    // The loop below reads windows in pairs and takes the step modulo the pattern length, so
    // neither an odd count nor an empty pattern may pass. An empty window list is fine and adds no
    // drum.
    if (windows.size() % 2 != 0 || pattern.empty()) throw SourceError("drum_times needs start/end pairs");
    const double rate = out.rate;
    for (std::size_t w = 0; w < windows.size(); w += 2) {
        // Every window starts the pattern from its first character.
        std::size_t k = 0;
        for (double t = windows[w]; t < windows[w + 1]; t += step, ++k) {
            if (pattern[k % pattern.size()] != 'x') continue;
            const double level = gain * noise.range(0.8, 1.0);
            // A fresh filter for each hit, so nothing rings over from the one before.
            Biquad thud = Biquad::lowPass(rate, 500);
            const auto first = static_cast<std::size_t>(t * rate);
            // A hit lasts half a second at most and is cut at the end of the buffer; one starting
            // beyond it leaves the loop empty.
            const auto last = std::min(out.frames(), first + static_cast<std::size_t>(0.5 * rate));
            double phase = 0;
            for (std::size_t i = first; i < last; ++i) {
                const double dt = static_cast<double>(i - first) / rate;
                // The pitch drops from 80 Hz towards 52 Hz, passing about 62 Hz after 40 ms.
                // Summing the phase sample by sample keeps the sine continuous while its frequency
                // changes.
                phase += 2 * kPi * (52 + 28 * std::exp(-dt / 0.04)) / rate;
                const double v = std::sin(phase) * hitEnvelope(dt, 0.002, 0.16) +
                                 thud(noise.white()) * hitEnvelope(dt, 0.001, 0.025) * 0.8;
                // The unequal gains, 0.8 left and 0.6 right, place the drum left of centre.
                out.left[i] += static_cast<float>(v * level * 0.8);
                if (out.stereo()) out.right[i] += static_cast<float>(v * level * 0.6);
            }
        }
    }
}

}  // namespace

Audio renderStadium(const Params& p) {
    const double loop = p.number("loop_seconds"), fade = p.number("crossfade_seconds");
    if (loop <= 0 || fade <= 0 || fade > loop / 2) throw SourceError("need 0 < crossfade_seconds <= loop_seconds / 2");
    // One generator feeds the sources in turn, so their order matters: moving a call or changing
    // how many values it draws alters what the later ones sound like for the same seed.
    Noise noise(static_cast<std::uint32_t>(p.integer("seed")));
    // Rendered longer than the loop, so there is material past its end to fold back into the
    // start.
    Audio out = makeAudio(p.integer("rate"), loop + fade + 0.5, true);
    const double length = loop + fade + 0.5;

    const auto band = p.numbers("murmur_band");
    if (band.size() != 2) throw SourceError("murmur_band needs 'low high'");
    addNoiseBed(out, murmurLevel(noise, length, p.integer("murmur_surges")), band[0], band[1], p.number("murmur_gain"),
                noise);
    addTalk(out, p.integer("talk_voices"), p.number("talk_gain"), noise);

    Chant chant{p.numbers("chant_notes"), p.numbers("chant_beats"), p.number("chant_bpm")};
    if (chant.notes.empty() || chant.notes.size() != chant.beats.size()) {
        throw SourceError("chant_notes and chant_beats need the same number of entries");
    }
    for (double start : p.numbers("chant_times")) {
        // Keeps the chant out of the stretch that gets blended. With a 30 s loop, a 2 s fade and a
        // 6 s chant, starts from 2 to 23.5 s are accepted.
        if (start < fade || start + chant.length() + 0.5 > loop) {
            throw SourceError("a chant must lie inside the loop, clear of its crossfade");
        }
        addChant(out, chant, start, p, noise);
    }
    addDrum(out, p, noise);
    addApplause(out, Curve(p.number("applause_density")), p.number("applause_gain"), noise);
    addWhistles(out, p.integer("whistles"), 0.5, length - 1.0, p.number("whistle_gain"), noise);
    // Comes after all the sources, so they share one room, and before the fold, so the room's
    // sound is carried across the seam as well.
    addRoom(out, p.number("room"), 0.8, static_cast<std::uint32_t>(p.integer("seed")));

    makeSeamlessLoop(out, static_cast<std::size_t>(loop * out.rate), static_cast<std::size_t>(fade * out.rate));
    // Last, because folding the ends together changes the levels being measured.
    normalizeLoudness(out, p.number("loudness"), p.number("peak"));
    return out;
}

}  // namespace synth
