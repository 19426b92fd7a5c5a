// From sections to notes: the chord voicings, the bass and accompaniment styles, the drum grid.

#include <cmath>

#include "params.h"
#include "score_parts.h"

namespace synth::detail {
namespace {

// Chord tones from G3 upwards: close voicings keep the accompaniment in one register.
std::vector<double> voicing(const Chord& c) {
    // Folds the root into the octave from G3 (55) up to F#4 (66). C (0) gives 55 + 5 = 60 and F#
    // (6) gives 66; adding 12 before the modulo keeps roots below G from going negative.
    const int root = 55 + (c.root - 7 + 12) % 12;
    std::vector<double> notes;
    for (int interval : c.intervals) notes.push_back(root + interval);
    return notes;
}

// A pitch class of 0..11 lands on 36..47, so a transposed bass wraps within one octave instead of
// drifting up or down.
double bassRoot(const Chord& c) { return 36 + c.root; }

void add(Score& out, Part part, double beat, double length, double midi, double velocity) {
    out.events.push_back({part, beat, length, midi, velocity});
}

void addBass(const std::string& style, const ChordSlot& slot, double at, Score& out) {
    const double root = bassRoot(slot.chord);
    if (style == "none") return;
    if (style == "long") {
        add(out, Part::Bass, at, slot.length, root, 0.9);
        return;
    }
    // Checked once per chord slot, before any note is added; a section without chords never gets
    // here.
    if (style != "eighths" && style != "pump" && style != "walk") throw SourceError("unknown bass style " + style);
    const bool walk = style == "walk";
    const double step = walk ? 1.0 : 0.5;
    int k = 0;
    // The small margin stops rounding in the slot length from adding a note at its very end: 4
    // beats of eighths give exactly 8 notes.
    for (double b = 0; b < slot.length - 1e-9; b += step, ++k) {
        double midi = root;
        if (style == "pump" && k % 2 == 1) midi += 12;
        // Root, fifth, octave, fifth, restarting with every chord: over C that is 36, 43, 48, 43.
        if (walk) midi += (k % 4 == 1 || k % 4 == 3) ? 7 : (k % 4 == 2 ? 12 : 0);
        // Beats are counted from the start of the chord, not of the bar.
        const bool onBeat = std::fmod(b, 1.0) < 1e-9;
        add(out, Part::Bass, at + b, step * 0.85, midi, onBeat ? 1.0 : 0.75);
    }
}

void addAccompaniment(const std::string& style, const ChordSlot& slot, double at, Score& out) {
    const std::vector<double> notes = voicing(slot.chord);
    if (style == "none") return;
    if (style == "pad") {
        for (double n : notes) add(out, Part::Pad, at, slot.length, n, 1.0);
    } else if (style == "stabs") {
        // Strikes halfway through each beat, at 0.5, 1.5, 2.5 and 3.5 of a four-beat chord; a slot
        // of half a beat or less gets none.
        for (double b = 0.5; b < slot.length; b += 1.0) {
            for (double n : notes) add(out, Part::Stab, at + b, 0.3, n, 1.0);
        }
    } else if (style == "arp") {
        int k = 0;
        for (double b = 0; b < slot.length - 1e-9; b += 0.25, ++k) {
            // The cycle is one step longer than the chord, and the extra step is the lowest note
            // two octaves up. A C major triad, voiced 60, 64, 67, runs 72, 76, 79, 84 in
            // sixteenths.
            const std::size_t pick = static_cast<std::size_t>(k) % (notes.size() + 1);
            const double n = pick < notes.size() ? notes[pick] + 12 : notes[0] + 24;
            add(out, Part::Arp, at + b, 0.3, n, k % 4 == 0 ? 1.0 : 0.7);
        }
        for (double n : notes) add(out, Part::Pad, at, slot.length, n, 0.6);
    } else {
        throw SourceError("unknown pad style " + style);
    }
}

void addLine(const std::vector<Melody>& line, Part part, double at, Score& out) {
    for (const Melody& m : line) {
        // A rest adds no event but still moves the time on, which keeps the following notes in
        // place.
        if (m.midi >= 0) add(out, part, at, m.length, m.midi, 1.0);
        at += m.length;
    }
}

void addDrums(const Groove& groove, double barBeat, Score& out) {
    for (const auto& [part, steps] : groove) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (steps[k] == 'x' || steps[k] == 'o') {
                // Step 4 falls on beat 1 of the bar. Drums carry no pitch, so midi is 0;
                // characters other than 'x' and 'o' are silent.
                add(out, part, barBeat + 0.25 * static_cast<double>(k), 0.25, 0, steps[k] == 'x' ? 1.0 : 0.55);
            }
        }
    }
}

ChordSlot transposed(ChordSlot slot, int semitones) {
    // The second modulo handles downward shifts, because % keeps the sign: D (2) down 3 is -1,
    // which becomes 11, B.
    slot.chord.root = ((slot.chord.root + semitones) % 12 + 12) % 12;
    return slot;
}

// Rests stay at -1; shifting them up would turn them into sounding notes in addLine.
std::vector<Melody> transposed(std::vector<Melody> line, int semitones) {
    for (Melody& m : line)
        if (m.midi >= 0) m.midi += semitones;
    return line;
}

}  // namespace

void addSectionEvents(const Section& s, const std::map<std::string, Groove>& grooves, double startBeat, Score& out) {
    // Remembers where this section's events begin, so the gain below leaves earlier sections
    // alone.
    const std::size_t first = out.events.size();
    for (const ChordSlot& written : s.chords) {
        const ChordSlot slot = transposed(written, s.transpose);
        addBass(s.bass, slot, startBeat + slot.beat, out);
        addAccompaniment(s.pad, slot, startBeat + slot.beat, out);
    }
    addLine(transposed(s.melody, s.transpose), Part::Lead, startBeat, out);
    addLine(transposed(s.harmony, s.transpose), Part::Harmony, startBeat, out);
    // An empty or "none" drums entry silences the whole section, including its first and fill
    // bars.
    for (int bar = 0; bar < s.bars && !s.drums.empty() && s.drums != "none"; ++bar) {
        const std::string* name = &s.drums;
        if (bar == 0 && !s.first.empty()) name = &s.first;
        // Tested after first, so in a one-bar section the fill wins.
        if (bar == s.bars - 1 && !s.fill.empty()) name = &s.fill;
        // Here "none" rests a single bar. A name missing from grooves makes at() throw
        // std::out_of_range, not SourceError.
        if (*name != "none") addDrums(grooves.at(*name), startBeat + bar * 4.0, out);
    }
    // Decibels to an amplitude factor: -6 dB gives about 0.5.
    const double gain = std::pow(10.0, s.levelDb / 20);
    for (std::size_t k = first; k < out.events.size(); ++k) out.events[k].velocity *= gain;
}

}  // namespace synth::detail
