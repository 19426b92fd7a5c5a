#pragma once
// Music scores: a tempo, a few instruments and sections of bars (chords, melody, bass, drums)
// played in the order of the form line. See assets/sounds/theme.score for the notation.

#include <map>
#include <string>
#include <vector>

namespace synth {

enum class Part { Lead, Harmony, Pad, Stab, Arp, Bass, Kick, Snare, Clap, Hat, OpenHat, Crash };

struct NoteEvent {
    Part part = Part::Lead;
    double beat = 0;    // start, in beats from the top of the piece
    double length = 0;  // in beats
    double midi = 60;
    double velocity = 1;
};

// Where a section of the form starts.
struct SectionMark {
    std::string name;
    double beat = 0;
};

struct Score {
    double tempo = 120;
    double peak = 0.85;   // the peak; with a loudness, the ceiling no sample may pass
    double loudness = 0;  // LUFS as played; 0: normalised to the peak instead
    bool loop = false;
    double tail = 3.0;  // seconds rendered past the last bar (one-shot pieces)
    std::string lead = "pulse";
    int seed = 1;
    int rate = 44100;
    double lengthBeats = 0;
    std::vector<NoteEvent> events;
    std::vector<SectionMark> sections;  // in the order of the form
};

// Throws SourceError naming the line of a malformed score.
Score parseScore(const std::string& text);

}  // namespace synth
