// The mixer as the device hears it: resampling without mirrored images, untouched sound at the
// device rate, loops without a seam, and a limit that no overlap gets past.
#include "engine/audio_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engine/picture_io.h"
#include "fixtures.h"
#include "support/temp_folder.h"

namespace sh {
namespace {

constexpr double kAmplitude = 8000;  // well below the limit's knee

std::shared_ptr<const Pcm> sine(int rate, double hz, double seconds, double amplitude = kAmplitude) {
    auto pcm = std::make_shared<Pcm>();
    pcm->rate = rate;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<std::int16_t>(std::lrint(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate)));
        pcm->samples.push_back(v);
        pcm->samples.push_back(v);
    }
    return pcm;
}

void play(AudioMix& mix, std::shared_ptr<const Pcm> pcm, int rate, bool loop = false) {
    mix.voice(mix.addVoice()) = Voice{std::move(pcm), 0.0, static_cast<double>(rate) / kDeviceRate, 1.0f, loop, true};
}

std::vector<float> left(AudioMix& mix, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t at = 0; at < frames; at += 512)
        mix.render(out.data() + at * 2, std::min<std::size_t>(512, frames - at));
    std::vector<float> l(frames);
    for (std::size_t i = 0; i < frames; ++i) l[i] = out[i * 2];
    return l;
}

// Amplitude of the component at `hz` over [from, from + n) through a Hann window.
double amplitudeAt(const std::vector<float>& s, std::size_t from, std::size_t n, double hz) {
    std::complex<double> sum = 0;
    double windowSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n));
        sum += w * s[from + i] * std::polar(1.0, -2 * M_PI * hz * static_cast<double>(i) / kDeviceRate);
        windowSum += w;
    }
    return 2 * std::abs(sum) / windowSum;
}

double db(double ratio) { return 20 * std::log10(ratio + 1e-12); }

TEST(AudioMix, ResamplesWithoutMirroredImages) {
    struct Case {
        int fileRate;
        double hz;
        int playedRate;
    };
    // The effects' own rate, near the top of its band, the auto-repeat tick slowed down, a low rate.
    for (const Case c :
         {Case{22050, 5000, 22050}, Case{22050, 9000, 22050}, Case{22050, 3000, 15000}, Case{11025, 2000, 11025}}) {
        SCOPED_TRACE(std::to_string(c.fileRate) + " Hz file, " + std::to_string(c.hz) + " Hz tone at " +
                     std::to_string(c.playedRate));
        AudioMix mix;
        play(mix, sine(c.fileRate, c.hz, 1.0), c.playedRate);
        const std::vector<float> out = left(mix, kDeviceRate / 2);
        const double heard = c.hz * c.playedRate / c.fileRate;
        const double tone = amplitudeAt(out, 4096, 8192, heard);
        EXPECT_NEAR(db(tone / kAmplitude), 0.0, 0.5) << "the tone itself keeps its level";
        // Nearest-sample playback mirrors the tone about every multiple of the played rate.
        for (const double image : {c.playedRate - heard, c.playedRate + heard}) {
            if (image >= kDeviceRate / 2.0) continue;
            EXPECT_LT(db(amplitudeAt(out, 4096, 8192, image) / tone), -60.0) << "image at " << image << " Hz";
        }
    }
}

TEST(AudioMix, SpedUpPastTheDevicesNyquistFrequencyIsSilencedNotFolded) {
    AudioMix mix;
    play(mix, sine(22050, 8000, 1.0), 88200);  // the tone would be heard at 32 kHz
    const std::vector<float> out = left(mix, kDeviceRate / 4);
    EXPECT_LT(db(amplitudeAt(out, 1024, 8192, kDeviceRate - 32000.0) / kAmplitude), -50.0) << "folded to 12.1 kHz";
}

TEST(AudioMix, SoundAtTheDeviceRatePassesUnchangedAfterTheLimitsLookahead) {
    const auto pcm = sine(kDeviceRate, 1000, 0.1);
    AudioMix mix;
    play(mix, pcm, kDeviceRate);
    const std::vector<float> out = left(mix, pcm->frames() + SoftLimit::kLookahead);
    for (std::size_t i = 0; i < pcm->frames(); ++i)
        ASSERT_EQ(out[i + SoftLimit::kLookahead], pcm->samples[i * 2]) << "frame " << i;
}

TEST(AudioMix, ALoopRunsOnAcrossItsSeamAndAOneShotEnds) {
    // 25 cycles of 551.25 Hz fill 1000 frames at 22050 Hz exactly: the loop has no jump of its own.
    const auto pcm = sine(22050, 22050.0 / 40, 1000.0 / 22050);
    AudioMix mix;
    play(mix, pcm, 22050, true);
    const std::vector<float> out = left(mix, 6000);
    const double steepest = kAmplitude * 2 * M_PI * (22050.0 / 40) / kDeviceRate;
    double jump = 0;
    for (std::size_t i = 200; i < out.size(); ++i)
        jump = std::max(jump, static_cast<double>(std::fabs(out[i] - out[i - 1])));
    EXPECT_LT(jump, steepest * 1.05);
    EXPECT_TRUE(mix.voice(0).active);

    AudioMix once;
    play(once, pcm, 22050);
    left(once, 2000 + 200);
    EXPECT_FALSE(once.voice(0).active) << "a one-shot stops after its last frame and the kernel's reach";
}

TEST(AudioMix, MusicAtAnotherRateIsResampledAndEndsByItself) {
    test::TempFolder folder{"sh-audio-mix"};
    test::writeOgg(folder.file("tune.ogg"), 22050, 0.5);  // a 440 Hz sine
    auto bytes = readWholeFile(folder.file("tune.ogg"));
    ASSERT_TRUE(bytes);
    auto data = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    AudioMix mix;
    int owner = 0;
    mix.startMusic(OggStream::open(data), &owner, 1.0f, false);
    std::vector<float> out;
    while (mix.musicPlaying() && out.size() < 2u * kDeviceRate) {
        const std::vector<float> block = left(mix, 1024);
        out.insert(out.end(), block.begin(), block.end());
    }
    ASSERT_FALSE(mix.musicPlaying());
    EXPECT_NEAR(static_cast<double>(out.size()), kDeviceRate / 2.0, 1100) << "plays as long as the file lasts";
    const double tone = amplitudeAt(out, 4096, 8192, 440);
    EXPECT_GT(tone, 1000);
    EXPECT_LT(db(amplitudeAt(out, 4096, 8192, 22050 - 440) / tone), -60.0);
}

TEST(SoftLimit, OverlapsNeverPassTheCeilingAndTheGainComesBack) {
    struct Case {
        const char* what;
        double amplitude;
        int voices;
    };
    for (const Case c : {Case{"two sounds at full scale", 32000, 2}, Case{"five loud sounds", 20000, 5},
                         Case{"a sound just above the knee", 28000, 1}}) {
        SCOPED_TRACE(c.what);
        AudioMix mix;
        for (int v = 0; v < c.voices; ++v) play(mix, sine(kDeviceRate, 200 + 37 * v, 0.3, c.amplitude), kDeviceRate);
        play(mix, sine(kDeviceRate, 1000, 1.5), kDeviceRate);  // a quiet bed under them and after them
        const std::vector<float> out = left(mix, kDeviceRate);
        double peak = 0;
        for (float v : out) peak = std::max(peak, static_cast<double>(std::fabs(v)));
        EXPECT_LE(peak, SoftLimit::kCeiling + 1);
        EXPECT_LT(mix.limit().lowestGain(), 1.0f);
        // 600 ms after the loud part the quiet bed is back at its own level.
        EXPECT_NEAR(amplitudeAt(out, static_cast<std::size_t>(0.9 * kDeviceRate), 4096, 1000), kAmplitude,
                    kAmplitude * 0.02);
    }
}

TEST(SoftLimit, ASingleSpikeIsCaughtByTheLookahead) {
    std::vector<float> frames(400, 0.0f);
    frames[200] = frames[201] = 3 * 32768.0f;  // one frame at three times full scale
    SoftLimit limit;
    limit.process(frames.data(), frames.size() / 2);
    for (float v : frames) EXPECT_LE(std::fabs(v), SoftLimit::kCeiling);
    EXPECT_NEAR(frames[(100 + SoftLimit::kLookahead) * 2], SoftLimit::kCeiling, 0.5f * 32768 * 0.01f)
        << "the spike comes out delayed, at the ceiling";
}

}  // namespace
}  // namespace sh
