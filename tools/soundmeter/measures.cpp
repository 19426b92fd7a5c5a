/*
 * Gathers the figures for single files and for the form of a scored piece. sectionLevels turns
 * beats into seconds and measures each span; repeats and chorusLifts work on its result and match
 * sections through passOf, which drops trailing digits. The score's sections must be in playing
 * order, since each one ends where the next begins.
 */
#include "measures.h"

#include <cctype>

#include "loudness.h"

namespace meter {

FileFigures figuresOf(const GameSound& sound, const Played& played) {
    const Signal& s = played.signal;
    FileFigures f;
    f.name = sound.name;
    f.music = sound.music;
    f.fileRate = played.fileRate;
    f.playedRate = sound.playbackRate > 0 ? sound.playbackRate : played.fileRate;
    f.seconds = s.seconds();
    const synth::LoudnessMeter loudness(s.rate, s.left, s.right);
    f.integratedLufs = loudness.integrated();
    f.maxMomentaryLufs = loudness.maxMomentary();
    f.peakDb = peakDb(s);
    f.envelope = envelopeOf(s);
    // Music keeps the default 0 here, which is not a measurement.
    if (!sound.music) f.above200HzDb = energyAboveDb(s, 200);
    // Resampling from a lower rate can leave images above that rate's Nyquist frequency: a sound
    // at 22050 Hz is measured above 11025 Hz.
    if (f.playedRate < s.rate) f.imagesDb = energyAboveDb(s, f.playedRate / 2.0);
    return f;
}

std::vector<SectionLevel> sectionLevels(const Signal& piece, const synth::Score& score) {
    const synth::LoudnessMeter loudness(piece.rate, piece.left, piece.right);
    const double secondsPerBeat = 60.0 / score.tempo;
    std::vector<SectionLevel> out;
    for (std::size_t k = 0; k < score.sections.size(); ++k) {
        const double from = score.sections[k].beat * secondsPerBeat;
        const double to =
            (k + 1 < score.sections.size() ? score.sections[k + 1].beat : score.lengthBeats) * secondsPerBeat;
        out.push_back({score.sections[k].name, from, to, loudness.span(from, to)});
    }
    return out;
}

std::string passOf(const std::string& section) {
    std::size_t end = section.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(section[end - 1]))) --end;
    return section.substr(0, end);
}

std::vector<Repeat> repeats(const Signal& piece, const std::vector<SectionLevel>& sections) {
    std::vector<Repeat> out;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        for (std::size_t j = k + 1; j < sections.size(); ++j) {
            if (passOf(sections[j].name) != passOf(sections[k].name)) continue;
            // The shorter of the two lengths keeps both passages inside their sections.
            const double length = std::min(sections[k].to - sections[k].from, sections[j].to - sections[j].from);
            out.push_back({sections[j].name, passageSimilarity(piece, sections[k].from, sections[j].from, length)});
            // Stopping at the first match pairs a pass with its direct successor: verse1 with
            // verse2 and verse2 with verse3, not verse1 with verse3.
            break;
        }
    }
    return out;
}

std::vector<double> chorusLifts(const std::vector<SectionLevel>& sections) {
    std::vector<double> verses, choruses, lifts;
    for (const SectionLevel& s : sections) {
        if (passOf(s.name) == "verse") verses.push_back(s.lufs);
        if (passOf(s.name) == "chorus") choruses.push_back(s.lufs);
    }
    // Pairs are formed by position; a verse or chorus without a partner is left out.
    for (std::size_t k = 0; k < std::min(verses.size(), choruses.size()); ++k) lifts.push_back(choruses[k] - verses[k]);
    return lifts;
}

}  // namespace meter
