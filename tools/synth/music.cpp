/*
 * Renders a parsed score into a finished stereo buffer. Each event is played into its own mono
 * voice, then added to the dry left and right sums and to two mono sends. Echo and room are
 * computed from the sends once all notes are in, then the ending is folded or faded, and the level
 * is set last because the earlier steps change it. Noise and room are seeded from the score, and
 * all events draw on one noise generator in turn, so reordering them can change the sound.
 */
#include "music.h"

#include <algorithm>

#include "instruments.h"

namespace synth {
namespace {

// Pan runs from -1 (left) to 1 (right). Reverb and echo are shares of the signal after gain, so
// changing the gain moves the wet part along with the dry.
struct Voicing {
    double gain, pan, reverb, echo;
};

Voicing voicingOf(Part part) {
    switch (part) {
        case Part::Lead: return {0.30, 0.05, 0.25, 0.22};
        case Part::Harmony: return {0.16, -0.35, 0.35, 0.0};
        case Part::Pad: return {0.06, 0.0, 0.45, 0.0};
        case Part::Stab: return {0.07, 0.25, 0.3, 0.0};
        case Part::Arp: return {0.08, 0.4, 0.3, 0.15};
        case Part::Bass: return {0.32, 0.0, 0.05, 0.0};
        case Part::Kick: return {0.55, 0.0, 0.05, 0.0};
        case Part::Snare: return {0.30, -0.05, 0.35, 0.0};
        case Part::Clap: return {0.25, 0.1, 0.35, 0.0};
        case Part::Hat: return {0.10, 0.3, 0.1, 0.0};
        case Part::OpenHat: return {0.09, 0.3, 0.15, 0.0};
        case Part::Crash: return {0.16, -0.3, 0.2, 0.0};
    }
    return {0, 0, 0, 0};
}

// All four buffers have the same length, so one frame index is valid in each.
struct Mix {
    std::vector<float> left, right, reverbSend, echoSend;
    explicit Mix(std::size_t n) : left(n, 0), right(n, 0), reverbSend(n, 0), echoSend(n, 0) {}
};

void mixNote(const NoteEvent& e, const Score& score, double secondsPerBeat, Mix& mix, Noise& noise) {
    const double seconds = e.length * secondsPerBeat;
    // Rounds to the nearest frame: at 120 beats per minute and 48000 Hz, beat 0.5 falls on frame
    // 12000.
    const auto first = static_cast<std::size_t>(std::llround(e.beat * secondsPerBeat * score.rate));
    // This must come before the subtraction below, which would wrap around for a note starting
    // beyond the end.
    if (first >= mix.left.size()) return;
    const std::size_t frames =
        std::min(mix.left.size() - first, static_cast<std::size_t>((seconds + ringTime(e.part)) * score.rate));
    std::vector<float> voice(frames, 0.0f);
    playNote(e.part, score.lead, noteHz(e.midi), seconds, e.velocity, score.rate, voice, noise);
    const Voicing v = voicingOf(e.part);
    // Equal-power panning, scaled so that the centre keeps its gain: pan 0 gives 45 degrees, and
    // 0.7071 * 1.4142 is 1 on both sides. A full turn to one side gives 1.414 there and 0 on the
    // other.
    const double angle = (v.pan + 1) * 0.25 * kPi;
    const auto gl = static_cast<float>(v.gain * std::cos(angle) * std::sqrt(2.0));
    const auto gr = static_cast<float>(v.gain * std::sin(angle) * std::sqrt(2.0));
    for (std::size_t i = 0; i < frames; ++i) {
        const float s = voice[i];
        mix.left[first + i] += s * gl;
        mix.right[first + i] += s * gr;
        // The sends are taken before panning, so a part's place in the stereo field does not carry
        // over to its echo or room.
        mix.reverbSend[first + i] += s * static_cast<float>(v.gain * v.reverb);
        mix.echoSend[first + i] += s * static_cast<float>(v.gain * v.echo);
    }
}

// A dotted-eighth ping-pong echo and a room, both added to the dry mix.
void addEffects(Mix& mix, double secondsPerBeat, int rate, int seed) {
    // Three quarters of a beat: 0.375 s at 120 beats per minute, or 18000 frames at 48000 Hz.
    const auto delay = static_cast<std::size_t>(0.75 * secondsPerBeat * rate);
    std::vector<float> echoLeft(mix.left.size(), 0), echoRight(mix.left.size(), 0);
    // Starting at the delay keeps the look-back index from going below zero. A send of 1 returns
    // on the left at 1 after one delay, on the right at 0.8 after two and on the left at 0.32
    // after three.
    for (std::size_t i = delay; i < mix.left.size(); ++i) {
        echoLeft[i] = mix.echoSend[i - delay] + echoRight[i - delay] * 0.4f;
        echoRight[i] = echoLeft[i - delay] * 0.8f;
    }
    // Both rooms hear the same mono send; the width comes from their seeds, s and 3s + 1, which
    // differ for every whole number (1 gives 1 and 4).
    Reverb roomLeft(rate, 0.82, 0.3, static_cast<std::uint32_t>(seed)),
        roomRight(rate, 0.82, 0.3, static_cast<std::uint32_t>(seed * 3 + 1));
    Biquad warmLeft = Biquad::lowPass(rate, 6000), warmRight = Biquad::lowPass(rate, 6000);
    for (std::size_t i = 0; i < mix.left.size(); ++i) {
        const double send = mix.reverbSend[i];
        mix.left[i] += echoLeft[i] + static_cast<float>(warmLeft(roomLeft(send)) * 0.9);
        mix.right[i] += echoRight[i] + static_cast<float>(warmRight(roomRight(send)) * 0.9);
    }
}

}  // namespace

Audio renderScore(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    const double body = score.lengthBeats * secondsPerBeat;
    // A loop is rendered with room for its ringing tail, which is then folded onto its start.
    const double margin = score.loop ? 5.0 : std::max(0.0, score.tail);
    // The length is checked before the buffers are sized from it.
    checkLength(score.rate, body + margin);
    Mix mix(static_cast<std::size_t>((body + margin) * score.rate));
    Noise noise(static_cast<std::uint32_t>(score.seed));
    for (const NoteEvent& e : score.events) mixNote(e, score, secondsPerBeat, mix, noise);
    addEffects(mix, secondsPerBeat, score.rate, score.seed);

    Audio out;
    out.rate = score.rate;
    out.left = std::move(mix.left);
    out.right = std::move(mix.right);
    if (score.loop) {
        // The loop point is rounded the same way as note starts, so a note on the first beat after
        // the loop would fall exactly on it: 16 beats at 120 and 48000 Hz make 384000 frames.
        foldTail(out, static_cast<std::size_t>(std::llround(body * score.rate)));
    } else {
        // The fade lasts at most 1.5 s and never longer than the tail, so it stays off the written
        // bars.
        fadeEdges(out, 0.0, std::min(1.5, score.tail));
    }
    // A negative loudness is a target in LUFS; zero or above means that only the peak sets the
    // level.
    if (score.loudness < 0)
        normalizeLoudness(out, score.loudness, score.peak);
    else
        normalizeTo(out, score.peak);
    return out;
}

}  // namespace synth
