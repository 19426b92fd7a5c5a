#pragma once
// The figures the sound report prints and the sound tests hold to their bars, computed on the
// files as played.

#include <string>
#include <vector>

#include "analysis.h"
#include "played.h"
#include "score.h"

namespace meter {

// A line in at least this share of a bed's frames, between these frequencies, is a steady tone.
constexpr double kSteadyShare = 0.25;
constexpr double kToneLowHz = 150, kToneHighHz = 10000;
// Plays of each effect over each bed it is heard over.
constexpr int kPlaysOverBed = 200;

struct FileFigures {
    std::string name;
    bool music = false;
    int fileRate = 0, playedRate = 0;
    double seconds = 0;
    double integratedLufs = 0, maxMomentaryLufs = 0, peakDb = 0;
    Envelope envelope;
    double above200HzDb = 0;  // effects only
    // Energy above the Nyquist frequency of the sound as played: images the mixer's resampling
    // added (-200 when the sound plays at the device rate).
    double imagesDb = -200;
};
FileFigures figuresOf(const GameSound& sound, const Played& played);

struct SectionLevel {
    std::string name;
    double from = 0, to = 0;  // seconds
    double lufs = 0;
};
// The loudness of each section of the form, on the piece as played.
std::vector<SectionLevel> sectionLevels(const Signal& piece, const synth::Score& score);

// A section's name without the number of its pass: "verse2" is the verse's second pass.
std::string passOf(const std::string& section);

// How much each later pass of a section sounds like the pass before it.
struct Repeat {
    std::string name;
    double similarity = 0;
};
std::vector<Repeat> repeats(const Signal& piece, const std::vector<SectionLevel>& sections);

// How much louder each pass of the chorus is than the same pass of the verse, in LU.
std::vector<double> chorusLifts(const std::vector<SectionLevel>& sections);

}  // namespace meter
