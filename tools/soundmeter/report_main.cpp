// sound-report: every file of snd/ measured as the player hears it.
//   sound-report --game <game folder> --sources <assets/sounds>
// Loudness, peak, envelope and spectrum of each file played alone through the game's mixer at the
// default volumes; the sections of the title theme; steady tones in the beds; every effect played
// over every bed.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "measures.h"
#include "params.h"

namespace {

// Looks for a name followed by a value, so a name that comes last counts as absent. The first
// match wins, and absence gives an empty string, which main answers with the usage text.
std::string option(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name) return argv[i + 1];
    return {};
}

// The widths in the two heading rows and in the data rows must stay in step, or the columns shift.
void printFiles(const std::vector<meter::FileFigures>& figures) {
    std::printf("%-9s %6s %6s %8s %7s %7s %7s %6s %6s %7s %7s %7s\n", "file", "rate", "played", "length", "LUFS-I",
                "LUFS-M", "peak", "onset", "body", "end", ">200Hz", "images");
    std::printf("%-9s %6s %6s %8s %7s %7s %7s %6s %6s %7s %7s %7s\n", "", "Hz", "Hz", "s", "", "max", "dBFS", "ms",
                "ms", "dB", "dB", "dB");
    for (const auto& f : figures) {
        // No newline here: the branch below finishes the row.
        std::printf("%-9s %6d %6d %8.3f %7.1f %7.1f %7.1f %6.0f %6.0f", f.name.c_str(), f.fileRate, f.playedRate,
                    f.seconds, f.integratedLufs, f.maxMomentaryLufs, f.peakDb, f.envelope.onsetMs, f.envelope.bodyMs);
        if (f.music)
            std::printf("       -       -       -\n");  // a bed's ends, spectrum and rate are not an effect's
        else
            std::printf(" %7.1f %7.1f %7.1f\n", f.envelope.endDb, f.above200HzDb, f.imagesDb);
    }
}

// Section times come from the score but the levels are measured in the rendered signal, so the
// figures hold only if the score describes the file that was played.
void printTheme(const meter::Signal& theme, const std::string& sources) {
    std::ifstream in(sources + "/theme.score", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A score that the parser rejects costs only this block: the message goes to stderr, the
    // report carries on and the exit code stays 0.
    try {
        const synth::Score score = synth::parseScore(text.str());
        const auto sections = meter::sectionLevels(theme, score);
        std::printf("\ntheme sections (ungated LUFS):");
        for (const auto& s : sections) std::printf(" %s %.1f", s.name.c_str(), s.lufs);
        std::printf("\ntheme chorus over verse (LU):");
        for (double lift : meter::chorusLifts(sections)) std::printf(" %+.1f", lift);
        std::printf("\ntheme later passes (spectrogram similarity with the pass before, 1 = the same):");
        for (const auto& r : meter::repeats(theme, sections)) std::printf(" %s %.2f", r.name.c_str(), r.similarity);
        std::printf("\n");
    } catch (const synth::SourceError& e) {
        std::fprintf(stderr, "sound-report: %s/theme.score: %s\n", sources.c_str(), e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string game = option(argc, argv, "--game"), sources = option(argc, argv, "--sources");
    if (game.empty() || sources.empty()) {
        std::fprintf(stderr, "usage: sound-report --game <game folder> --sources <assets/sounds>\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // Signals are kept by name because the later tables use them again: the theme, the beds and
    // the effects are measured on these renders without playing a file twice.
    std::map<std::string, meter::Signal> played;
    std::vector<meter::FileFigures> figures;
    const auto sounds = meter::gameSounds();
    for (const auto& sound : sounds) {
        const meter::Played p = meter::playAlone(game, sound);
        // Trailing zeros are trimmed in rendering, so a wholly silent file has no frames either
        // and stops the report just as an unreadable one does.
        if (p.signal.frames() == 0) {
            std::fprintf(stderr, "sound-report: %s/%s cannot be played\n", game.c_str(), sound.file.c_str());
            return 1;
        }
        figures.push_back(meter::figuresOf(sound, p));
        played[sound.name] = p.signal;
    }
    // The signals share the device rate, so the first one in the map serves for the heading. The
    // map is not empty, because gameSounds lists the music unconditionally.
    std::printf(
        "Every file of snd/ played alone through the game's mixer (%d Hz stereo, default volumes).\n"
        "LUFS-I integrated (BS.1770-4; a sound shorter than 400 ms counts as one 400 ms block), LUFS-M max\n"
        "the loudest 400 ms, peak the sample peak as played; onset/body: first 20 ms window within 20/6 dB\n"
        "of the loudest 50 ms; end: the last stretch against the loudest 50 ms; >200Hz: share of the\n"
        "energy above 200 Hz; images: energy above the Nyquist frequency of the rate it plays at.\n\n",
        played.begin()->second.rate);
    printFiles(figures);
    // The keys are file names without folder and extension, as gameSounds forms them. operator[]
    // gives an empty Signal for a name that is not in the map, so a renamed file would yield empty
    // figures here and not an error.
    printTheme(played["theme"], sources);
    std::printf("match steady tones (%.0f..%.0f Hz, in %.0f %% of the frames or more):", meter::kToneLowHz,
                meter::kToneHighHz, meter::kSteadyShare * 100);
    const auto tones = meter::steadyTones(played["match"], meter::kToneLowHz, meter::kToneHighHz, meter::kSteadyShare);
    if (tones.empty()) std::printf(" none");
    for (const auto& t : tones) std::printf(" %.0f Hz (%.0f %%)", t.hz, t.persistence * 100);
    std::printf("\n");
    const meter::Shape goal = meter::shapeOf(played["goal"]);
    std::printf("goal shape: peak at %.2f s, within 3 dB of the peak for %.2f s, last quarter %.1f dB below\n",
                goal.peakSeconds, goal.wallSeconds, goal.fallDb);

    std::printf(
        "\nEvery effect over the music it plays over in the game, %d plays each (start times spread\n"
        "evenly over the bed); the sum before the limit, how often and how deep the limit works:\n",
        meter::kPlaysOverBed);
    std::printf("%-9s %-6s %8s %8s %9s %8s\n", "effect", "bed", ">0 dBFS", "limited", "deepest", "out peak");
    std::printf("%-9s %-6s %8s %8s %9s %8s\n", "", "", "unlimited", "%", "limit dB", "dBFS");
    for (const auto& sound : sounds) {
        if (sound.music) continue;
        for (const std::string& bed : sound.beds) {
            // A bed's name must equal the name of a music entry; gameSounds builds both from the
            // same strings.
            const meter::OverBed o = meter::playOverBed(played[sound.name], played[bed], meter::kPlaysOverBed);
            // The counts become percentages of the plays, and 100.0 makes the division
            // floating-point. With 200 plays, a single one shows as 0.5 %.
            std::printf("%-9s %-6s %7.1f%% %7.1f%% %9.1f %8.1f\n", sound.name.c_str(), bed.c_str(),
                        100.0 * o.overFullScale / o.plays, 100.0 * o.limited / o.plays, o.deepestLimitDb,
                        o.outputPeakDb);
        }
    }
    // The two effects are summed first and go over the bed as one sound, since playOverBed takes a
    // single effect. The limiter then meets their joint peak.
    const meter::OverBed both =
        meter::playOverBed(meter::together(played["shotsave"], played["save"]), played["match"], meter::kPlaysOverBed);
    std::printf("%-9s %-6s %7.1f%% %7.1f%% %9.1f %8.1f\n", "shot+save", "match",
                100.0 * both.overFullScale / both.plays, 100.0 * both.limited / both.plays, both.deepestLimitDb,
                both.outputPeakDb);
    // steady_clock does not jump when the system time is set. The figure covers rendering as well
    // as measuring.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\nmeasured in %.1f s\n", seconds);
    return 0;
}
