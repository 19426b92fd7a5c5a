// The sounds decode, last as long as their use needs, never clip, keep their levels in order,
// and the two music loops run end to start without a seam.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Decodes the Ogg Vorbis files under snd/ into float samples for each channel and measures them
// directly, at the file's own rate and without the game's mixer. sound() decodes a file when first
// asked and keeps it; peak() and levelDb() reduce it to the figures most tests compare. The loop
// test looks at single samples around the join, and the last test runs the synth and compares its
// output with the shipped file byte for byte. Paths are relative to the working directory.
struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<std::vector<float>> samples;  // per channel
    double seconds() const {
        // Testing for samples first gives an undecoded sound length 0 instead of dividing by a
        // rate of 0.
        return samples.empty() ? 0 : static_cast<double>(samples[0].size()) / static_cast<double>(rate);
    }
};

bool decode(const std::string& path, Decoded& out) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    // Asked once, before reading, so channel count and rate are taken to hold for the whole file.
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    out.samples.assign(static_cast<std::size_t>(out.channels), {});
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the samples read per channel, at most 4096; 0 is the end and a negative value an
        // error. The buffers belong to the decoder and are reused by the next call, so they are
        // copied out at once.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return false;
        }
        if (n == 0) break;
        for (int c = 0; c < out.channels; ++c)
            out.samples[static_cast<std::size_t>(c)].insert(out.samples[static_cast<std::size_t>(c)].end(), pcm[c],
                                                            pcm[c] + n);
    }
    ov_clear(&file);
    return true;
}

const Decoded& sound(const std::string& name) {
    static std::map<std::string, Decoded> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        Decoded d;
        // A failed decode is kept as well, so only the first request reports it; later ones get
        // whatever was decoded, hence the checks for samples in the tests. References stay valid
        // because a std::map does not move its entries.
        if (!decode("snd/" + name + ".ogg", d)) ADD_FAILURE() << "snd/" << name << ".ogg does not decode";
        it = cache.emplace(name, std::move(d)).first;
    }
    return it->second;
}

double peak(const Decoded& d) {
    double p = 0;
    for (const auto& ch : d.samples)
        for (float v : ch) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

// RMS in dB over [from, to) seconds, all channels.
double levelDb(const Decoded& d, double from, double to) {
    double sum = 0;
    std::size_t n = 0;
    for (const auto& ch : d.samples) {
        // A window that starts before 0, such as the last 0.3 s of a shorter sound, is clamped
        // before the cast, since a negative double has no defined unsigned value. Both ends also
        // stop at the channel's length.
        const auto a = std::min(ch.size(), static_cast<std::size_t>(std::max(0.0, from) * static_cast<double>(d.rate)));
        const auto b = std::min(ch.size(), static_cast<std::size_t>(std::max(0.0, to) * static_cast<double>(d.rate)));
        for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(ch[i]) * ch[i];
        n += b - a;
    }
    // The tiny addend keeps log10 away from 0 and puts pure silence at -200 dB, the same as an
    // empty window. A constant 0.5 gives about -6 dB.
    return n ? 10 * std::log10(sum / static_cast<double>(n) + 1e-20) : -200;
}

double levelDb(const Decoded& d) { return levelDb(d, 0, d.seconds()); }

TEST(Sounds, DecodeWithUsableLengthsAndPeaks) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"click", 0.040, 0.080}, {"over", 0.020, 0.050}, {"click2", 0.025, 0.040},   {"save", 1.5, 2.5},
        {"buu", 1.5, 2.5},       {"goal", 2.0, 4.0},     {"shotsave", 0.100, 0.250}, {"theme", 60, 120},
        {"match", 20, 60},       {"tv", 15, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded& d = sound(c.name);
        ASSERT_GT(d.channels, 0);
        EXPECT_GE(d.seconds(), c.minSeconds);
        EXPECT_LE(d.seconds(), c.maxSeconds);
        const double p = peak(d);
        EXPECT_LT(p, 0.99) << "clips";
        EXPECT_GT(p, 0.1) << "nearly silent";
    }
}

// Counts samples against the playback rate, not the file's own: 0.060 s at 15000 Hz means fewer
// than 900 samples.
TEST(Sounds, AutoRepeatTickStaysShortAtTheGamesPlaybackRate) {
    const Decoded& d = sound("click2");
    ASSERT_GT(d.rate, 0);
    // Played at 15000 Hz it must end well before the next repeat step, at most every 100 ms.
    EXPECT_LT(static_cast<double>(d.samples[0].size()) / 15000.0, 0.060);
}

TEST(Sounds, OneShotsEndInSilenceAndTheThemeHasARealEnding) {
    for (const char* name : {"click", "over", "click2", "save", "buu", "goal", "shotsave"}) {
        const Decoded& d = sound(name);
        ASSERT_FALSE(d.samples.empty());
        // Looks at the very last sample of the first channel; a jump from there to silence is
        // heard as a click.
        EXPECT_LT(std::fabs(d.samples[0].back()), 0.02) << name << " stops with a click";
    }
    const Decoded& theme = sound("theme");
    const double end = theme.seconds();
    EXPECT_LT(levelDb(theme, end - 0.3, end), -60) << "the theme must die away, not stop mid-note";
    // Without this a long silent tail would satisfy the check above.
    EXPECT_GT(levelDb(theme, end - 8, end - 4), -30) << "the piece plays to its last bars";
}

TEST(Sounds, ReactionsAndClicksSitAboveTheAmbience) {
    const double ambience = levelDb(sound("match"));
    for (const char* name : {"goal", "save", "buu"}) EXPECT_GT(levelDb(sound(name)), ambience + 4) << name;
    // Compares peaks, while the other checks here compare the level over the whole sound.
    EXPECT_GT(peak(sound("click")), peak(sound("over"))) << "hovering is heard more often than clicking";
    EXPECT_GT(levelDb(sound("theme")), levelDb(sound("tv"))) << "the studio bed stays under the title theme";
}

// Mean sample-to-sample step over the `span` steps on either side of the loop point.
double stepsAroundLoopPoint(const std::vector<float>& ch, std::size_t span) {
    double sum = 0;
    const std::size_t n = ch.size();
    // Pairs the k-th step from the start with the k-th from the end, 2 * span steps in all. The
    // channel needs more than span samples, or n - k - 1 wraps below 0; the caller requires over
    // 1000 for a span of 64.
    for (std::size_t k = 1; k <= span; ++k) sum += std::fabs(ch[k] - ch[k - 1]) + std::fabs(ch[n - k] - ch[n - k - 1]);
    return sum / static_cast<double>(2 * span);
}

TEST(Sounds, LoopsRunFromEndToStartWithoutASeam) {
    for (const char* name : {"match", "tv"}) {
        SCOPED_TRACE(name);
        const Decoded& d = sound(name);
        for (const auto& ch : d.samples) {
            ASSERT_GT(ch.size(), 1000u);
            // Going from the last sample to the first must look like any other step there: a cut
            // or a missing tail shows as a jump several times the steps around it.
            EXPECT_LE(std::fabs(ch.front() - ch.back()), 2.0 * stepsAroundLoopPoint(ch, 64));
        }
        // The sample check sees only the join itself; these 0.2 s windows catch a fade or swell on
        // one side of it.
        const double w = 0.2;
        EXPECT_NEAR(levelDb(d, 0, w), levelDb(d, d.seconds() - w, d.seconds()), 10) << "loudness jumps at the loop";
    }
}

std::vector<char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Sounds, RenderTheSameFileFromTheSameSource) {
    const std::string out = testing::TempDir() + "fontsound_click.ogg";
    // The quotes keep paths with spaces whole.
    const std::string command =
        std::string("\"") + SH_SYNTH_EXE + "\" \"" SH_SOURCE_DIR "/assets/sounds/click.sound\" \"" + out + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Equal bytes require that the synth writes nothing that changes from run to run, such as a
    // random stream number. EXPECT rather than ASSERT lets the temporary file be removed after a
    // mismatch.
    EXPECT_EQ(bytesOf(out), bytesOf("snd/click.ogg"));
    std::remove(out.c_str());
}

}  // namespace
