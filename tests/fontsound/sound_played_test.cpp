// The shipped sounds as the player hears them: decoded by the engine, played through the game's
// mixer at the rate and volume the game gives them, alone and over the music they play over.
// sound-report prints the same figures for every file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio_mix.h"
#include "measures.h"

namespace {

using meter::FileFigures;

// Plays every sound of the game alone, once, and judges the result by its figures: loudness,
// envelope, resampling images and musical shape. played() does the work on its first call and
// keeps the signals by name; signal() and figures() read from that store, so the tests share one
// rendering and may run in any order. The last test mixes the stored signals over their beds
// instead of judging them alone.
const std::map<std::string, meter::Played>& played() {
    static const auto all = [] {
        std::map<std::string, meter::Played> out;
        for (const meter::GameSound& sound : meter::gameSounds()) out[sound.name] = meter::playAlone(".", sound);
        return out;
    }();
    return all;
}

// An unknown name makes at() throw, which fails the test, while figures() records a failure and
// goes on with default figures.
const meter::Signal& signal(const std::string& name) { return played().at(name).signal; }

FileFigures figures(const std::string& name) {
    for (const meter::GameSound& sound : meter::gameSounds())
        if (sound.name == name) return meter::figuresOf(sound, played().at(name));
    ADD_FAILURE() << "the game plays no " << name;
    return {};
}

std::vector<meter::GameSound> effects() {
    std::vector<meter::GameSound> out;
    for (const meter::GameSound& sound : meter::gameSounds())
        if (!sound.music) out.push_back(sound);
    return out;
}

TEST(SoundsAsPlayed, SitAtTheirLoudnessWithHeadroomBelowTheLimit) {
    // Effects by their loudest 400 ms, music by its integrated loudness: the balance of the mix.
    // No file alone reaches the knee of the mixer's limit (-2 dBFS).
    struct Case {
        const char* name;
        double lufs, tolerance;
        bool integrated;
    };
    // Effects carry false and are held to their loudest moment, music carries true and is held to
    // the whole piece. The goal may lie from -14.5 to -11.5, the theme from -17 to -15.
    const Case cases[] = {{"click", -26.5, 1.5, false},    {"over", -31, 1.5, false}, {"click2", -30.5, 1.5, false},
                          {"save", -15.5, 1.5, false},     {"buu", -16, 1.5, false},  {"goal", -13, 1.5, false},
                          {"shotsave", -16.5, 1.5, false}, {"theme", -16, 1.0, true}, {"match", -23, 1.5, true},
                          {"tv", -20, 1.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileFigures f = figures(c.name);
        // Ends the test here, since the levels of a sound that did not play mean nothing.
        ASSERT_GT(f.seconds, 0) << "cannot be played";
        EXPECT_NEAR(c.integrated ? f.integratedLufs : f.maxMomentaryLufs, c.lufs, c.tolerance);
        EXPECT_LT(f.peakDb, -2.0);
    }
}

TEST(SoundsAsPlayed, EffectsStartAtOnceAndEndOnTheirOwnDecay) {
    for (const meter::GameSound& sound : effects()) {
        SCOPED_TRACE(sound.name);
        // The first two limits catch a late or slowly swelling start, the third a sound that
        // breaks off before it has faded.
        const meter::Envelope e = figures(sound.name).envelope;
        EXPECT_LE(e.onsetMs, 10);
        EXPECT_LE(e.bodyMs, 100);
        EXPECT_LT(e.endDb, -30) << "cut while still sounding";
    }
}

TEST(SoundsAsPlayed, ResamplingAddsNoMirroredImages) {
    for (const meter::GameSound& sound : effects()) {
        const FileFigures f = figures(sound.name);
        // The image check only means something if the sound is resampled up to the device rate, so
        // that is required first.
        ASSERT_LT(f.playedRate, sh::kDeviceRate) << sound.name << " needs no resampling";
        EXPECT_LT(f.imagesDb, -60) << sound.name;
    }
}

TEST(SoundsAsPlayed, TheGloveThumpCarriesOnSmallSpeakers) {
    // -4 dB is 10^-0.4, or about 0.4 of the energy.
    EXPECT_GT(figures("shotsave").above200HzDb, -4.0) << "less than 40 % of its energy above 200 Hz";
}

TEST(SoundsAsPlayed, TheGoalCheerRisesAndFalls) {
    const meter::Shape goal = meter::shapeOf(signal("goal"));
    EXPECT_GT(goal.peakSeconds, 0.2) << "it grows to its peak";
    EXPECT_LT(goal.peakSeconds, 1.2);
    EXPECT_LT(goal.wallSeconds, 1.0) << "a wall of noise";
    EXPECT_GT(goal.fallDb, 12) << "its last quarter has died down";
}

TEST(SoundsAsPlayed, TheMatchBedHasNoSteadyTones) {
    const auto tones = meter::steadyTones(signal("match"), meter::kToneLowHz, meter::kToneHighHz, meter::kSteadyShare);
    // The list should be empty; each tone found becomes its own failure, with its pitch and how
    // long it holds.
    for (const meter::Tone& t : tones) ADD_FAILURE() << t.hz << " Hz in " << t.persistence * 100 << " % of the frames";
}

TEST(SoundsAsPlayed, TheThemesChorusLiftsAndItsSecondPassVaries) {
    std::ifstream in(SH_SOURCE_DIR "/assets/sounds/theme.score", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The score tells which stretch of the signal is which section, so the played theme must match
    // this source.
    const auto sections = meter::sectionLevels(signal("theme"), synth::parseScore(text.str()));
    const auto lifts = meter::chorusLifts(sections);
    // Fixing the count keeps the loop below from passing on an empty list.
    ASSERT_EQ(lifts.size(), 2u) << "two verses, two choruses";
    for (double lift : lifts) EXPECT_GE(lift, 2.0) << "the chorus over its verse, LU";
    const auto passes = meter::repeats(signal("theme"), sections);
    ASSERT_EQ(passes.size(), 2u);
    for (const meter::Repeat& r : passes) EXPECT_LT(r.similarity, 0.8) << r.name << " plays its first pass again";
}

TEST(SoundsAsPlayed, OverTheirBedsNoSoundClipsAndTheLimitBarelyWorks) {
    for (const meter::GameSound& sound : effects()) {
        // An effect that lists no beds is not tried here.
        for (const std::string& bed : sound.beds) {
            SCOPED_TRACE(sound.name + " over " + bed);
            const meter::OverBed o = meter::playOverBed(signal(sound.name), signal(bed), meter::kPlaysOverBed);
            EXPECT_EQ(o.overFullScale, 0) << "the sum would clip without the limit";
            // Whole-number division rounds down: 50 plays allow 2 limited ones, fewer than 20
            // allow none.
            EXPECT_LE(o.limited, o.plays / 20) << "the limit turns down more than 1 play in 20";
            EXPECT_LT(o.deepestLimitDb, 1.5);
            EXPECT_LT(o.outputPeakDb, 0.0);
        }
    }
    // Two effects at once are louder than either alone, so the pair is mixed first and then laid
    // over the match as one sound.
    const meter::OverBed both =
        meter::playOverBed(meter::together(signal("shotsave"), signal("save")), signal("match"), meter::kPlaysOverBed);
    EXPECT_EQ(both.overFullScale, 0) << "the thump and the crowd's ooh together over the match";
    EXPECT_LT(both.deepestLimitDb, 1.5);
}

}  // namespace
