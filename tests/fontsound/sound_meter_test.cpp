// The sound meter on signals whose answers are known: the loudness of the EBU test tones, the
// envelope of a clean attack and of a cut, a tone in noise, and where energy lies.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis.h"
#include "loudness.h"

namespace {

constexpr int kRate = 48000;

double amplitudeOf(double dbfs) { return std::pow(10.0, dbfs / 20); }

// A stereo 997 Hz sine whose peak sits at each level for its number of seconds.
meter::Signal tone(std::initializer_list<std::pair<double, double>> levels, double hz = 997) {
    meter::Signal s;
    s.rate = kRate;
    double t = 0;
    for (const auto& [dbfs, seconds] : levels) {
        for (int i = 0; i < static_cast<int>(seconds * kRate); ++i, t += 1.0 / kRate) {
            const auto v = static_cast<float>(amplitudeOf(dbfs) * std::sin(2 * M_PI * hz * t));
            s.left.push_back(v);
            s.right.push_back(v);
        }
    }
    return s;
}

double integrated(const meter::Signal& s) { return synth::LoudnessMeter(s.rate, s.left, s.right).integrated(); }

TEST(LoudnessMeter, MeasuresTheEbuTestSignals) {
    struct Case {
        const char* what;
        meter::Signal signal;
        double lufs;
    };
    const Case cases[] = {
        {"a sine at -23 dBFS", tone({{-23, 20}}), -23.0},
        {"a sine at -33 dBFS", tone({{-33, 20}}), -33.0},
        // The quiet ends fall under the relative gate, 10 LU below the ungated mean.
        {"-36, -23, -36 dBFS for 10, 60, 10 s", tone({{-36, 10}, {-23, 60}, {-36, 10}}), -23.0},
        // Below -70 LUFS nothing counts at all (ungated this would be -40.8).
        {"-80, -36, -80 dBFS for 10, 10, 10 s", tone({{-80, 10}, {-36, 10}, {-80, 10}}), -36.0},
        // A sound shorter than a block counts as one 400 ms block padded with silence.
        {"100 ms at -23 dBFS", tone({{-23, 0.1}}), -23.0 + 10 * std::log10(0.25)},
    };
    // The blocks that straddle a change of level may cost a tenth of a LU.
    for (const Case& c : cases) EXPECT_NEAR(integrated(c.signal), c.lufs, 0.15) << c.what;
}

TEST(LoudnessMeter, WeighsTheHighsAboveTheLows) {
    // K-weighting against 1 kHz (+0.7 dB): its high-pass takes 1.2 dB at 100 Hz, its shelf
    // adds 4 dB at 10 kHz.
    const double at1k = integrated(tone({{-23, 5}}, 1000));
    EXPECT_NEAR(integrated(tone({{-23, 5}}, 100)) - at1k, -1.8, 0.4);
    EXPECT_NEAR(integrated(tone({{-23, 5}}, 10000)) - at1k, 3.3, 0.4);
}

meter::Signal shaped(double seconds, double (*level)(double t)) {
    meter::Signal s;
    s.rate = kRate;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s.left.push_back(static_cast<float>(level(t) * std::sin(2 * M_PI * 440 * t)));
    }
    return s;
}

TEST(Envelope, TellsASlowStartAndACutFromACleanDecay) {
    struct Case {
        const char* what;
        meter::Signal signal;
        double onsetMs, bodyMs;  // within 2 ms
        bool ownDecay;
    };
    const Case cases[] = {
        {"instant attack, 30 ms decay", shaped(0.4, [](double t) { return std::exp(-t / 0.03); }), 1, 2, true},
        {"300 ms linear swell, then cut", shaped(0.5, [](double t) { return std::min(1.0, t / 0.3); }), 40, 160, false},
        {"a tone cut at full level", shaped(0.3, [](double) { return 1.0; }), 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const meter::Envelope e = meter::envelopeOf(c.signal);
        EXPECT_NEAR(e.onsetMs, c.onsetMs, 2);
        EXPECT_NEAR(e.bodyMs, c.bodyMs, 2);
        if (c.ownDecay)
            EXPECT_LT(e.endDb, -40);
        else
            EXPECT_GT(e.endDb, -3);
    }
}

meter::Signal noiseWith(double toneDb, double fromHz, double toHz, double seconds = 10) {
    meter::Signal s;
    s.rate = 44100;
    std::uint32_t state = 12345;
    double phase = 0;
    const auto frames = static_cast<int>(seconds * s.rate);
    for (int i = 0; i < frames; ++i) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        const double noise = state / 4294967296.0 * 2 - 1;
        phase += 2 * M_PI * (fromHz + (toHz - fromHz) * i / frames) / s.rate;
        s.left.push_back(static_cast<float>(0.3 * noise + amplitudeOf(toneDb) * std::sin(phase)));
    }
    return s;
}

TEST(SteadyTones, FindsAHeldToneInNoiseButNotAGlideOrNoiseAlone) {
    const auto held = meter::steadyTones(noiseWith(-30, 1000, 1000), 150, 10000, 0.5);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NEAR(held[0].hz, 1000, 6);
    EXPECT_GT(held[0].persistence, 0.9);
    EXPECT_TRUE(meter::steadyTones(noiseWith(-30, 400, 3000), 150, 10000, 0.5).empty()) << "a glide moves on";
    EXPECT_TRUE(meter::steadyTones(noiseWith(-200, 0, 0), 150, 10000, 0.25).empty());
}

TEST(Spectrum, SharesTheEnergyAboveAFrequency) {
    meter::Signal s;
    s.rate = 44100;
    for (int i = 0; i < s.rate; ++i) {
        const double t = static_cast<double>(i) / s.rate;
        s.left.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * 100 * t) + 0.5 * std::sin(2 * M_PI * 1000 * t)));
    }
    EXPECT_NEAR(meter::energyAboveDb(s, 200), -3.0, 0.1);
    EXPECT_NEAR(meter::energyAboveDb(s, 50), 0.0, 0.1);
    EXPECT_LT(meter::energyAboveDb(s, 5000), -60);
}

TEST(PassageSimilarity, IsOneForTheSamePassageAndLowForAnother) {
    const meter::Signal s = noiseWith(-10, 440, 440, 4);
    EXPECT_NEAR(meter::passageSimilarity(s, 0.5, 0.5, 1.0), 1.0, 1e-9);
    meter::Signal two = tone({{-10, 2}}, 440);
    const meter::Signal other = tone({{-10, 2}}, 660);
    two.left.insert(two.left.end(), other.left.begin(), other.left.end());
    two.right.clear();
    EXPECT_LT(meter::passageSimilarity(two, 0, 2, 1.5), 0.2) << "another note";
}

}  // namespace
