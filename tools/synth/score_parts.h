#pragma once
// What the score reader collects per section before it becomes note events.

#include <map>
#include <string>
#include <vector>

#include "score.h"

namespace synth::detail {

struct Chord {
    int root = 0;  // pitch class, 0 = C
    std::vector<int> intervals;
};

struct ChordSlot {
    Chord chord;
    double beat = 0, length = 4;  // within the section
};

struct Melody {
    double midi = -1;   // -1: rest
    double length = 0;  // beats
};

struct Section {
    std::vector<ChordSlot> chords;
    std::vector<Melody> melody, harmony;
    std::string bass = "none", pad = "none", drums, first, fill;  // first and fill replace the first and last bar
    int bars = 0;
    int transpose = 0;   // semitones, for every pitched part
    double levelDb = 0;  // every note of the section louder or softer
};

using Groove = std::map<Part, std::string>;  // 16 steps a bar: 'x' full, 'o' soft, '.' rest

// Appends the section's notes, starting at startBeat of the piece. Throws SourceError on an
// unknown bass or pad style.
void addSectionEvents(const Section& s, const std::map<std::string, Groove>& grooves, double startBeat, Score& out);

}  // namespace synth::detail
