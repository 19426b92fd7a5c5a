#pragma once
// The figures the sound report prints and the sound tests hold to their bars, computed on the
// files as played.

#include <string>
#include <vector>

#include "analysis.h"
#include "played.h"
#include "score.h"

namespace meter {

struct FileFigures {
    std::string name;
    int fileRate = 0, playedRate = 0;
    double seconds = 0;
    double integratedLufs = 0, maxMomentaryLufs = 0, peakDb = 0;
    Envelope envelope;
    double above200HzDb = 0;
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

// How much the second pass of each section played twice sounds like its first pass.
struct Repeat {
    std::string name;
    double similarity = 0;
};
std::vector<Repeat> repeats(const Signal& piece, const std::vector<SectionLevel>& sections);

}  // namespace meter
