// Sound: loudness arithmetic, decoding, and what the headless audio layer records.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "engine/refusals.h"
#include "engine/sound_decode.h"
#include "fixtures.h"
#include "support/temp_folder.h"

namespace sh {
namespace {

// The expected level is volume * master / 100, rounded down and held between 0 and 99. So 33 x 50
// gives 16.5 and then 16, 100 x 100 stops at 99, and a volume of -5 gives 0.
TEST(SoundLevel, ScalesByTheMasterAndStaysBelowOneHundred) {
    struct Case {
        int volume, master, level;
    };
    for (const Case c : {Case{100, 100, 99}, Case{100, 120, 99}, Case{100, 110, 99}, Case{100, 90, 90}, Case{100, 0, 0},
                         Case{50, 30, 15}, Case{33, 50, 16}, Case{100, 10, 10}, Case{0, 120, 0}, Case{-5, 100, 0}})
        EXPECT_EQ(soundLevel(c.volume, c.master), c.level) << c.volume << " x " << c.master;
}

// Every test starts with a playable effect, a playable piece of music, a file that is neither, and
// an empty list of refusals. The kit is declared after the folder and so is destroyed before it.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // 2205 frames at 22050 Hz last a tenth of a second.
        test::writeWav(folder.file("click.wav"), 22050, 2205);
        test::writeOgg(folder.file("theme.ogg"), 22050, 0.5);
        test::writeBytes(folder.file("fake.ogg"), {'R', 'I', 'F', 'X', 1, 2, 3, 4});
        // Refusals are collected outside the fixture, so any left by earlier work are thrown away
        // here. Otherwise they would show up in the exact lists the tests compare.
        takeFileRefusals();
    }
    // "<file name>: <reason>" of every refusal since the last call.
    static std::vector<std::string> refusals() {
        // Taking the refusals empties the list, so a second call reports only what came later. The
        // path is cut to its file name because the temporary folder's path is not known to the
        // tests.
        std::vector<std::string> out;
        for (const FileRefusal& r : takeFileRefusals())
            out.push_back(std::filesystem::path(r.path).filename().string() + ": " + r.reason);
        return out;
    }
    // Picks one kind of record and keeps the order of the log. Nothing is removed, so each call
    // covers the whole test so far.
    std::vector<SoundRecord> played(SoundRecord::Kind kind) const {
        std::vector<SoundRecord> out;
        for (const SoundRecord& r : kit.soundLog())
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    test::TempFolder folder{"sh-sounds"};
    HeadlessKit kit{".", 0};
};

TEST_F(Sounds, DecodesWavAndOgg) {
    const auto wav = decodeSoundFile(folder.file("click.wav"));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->frames(), 2205u);
    // Samples are interleaved, so 20 and 21 are the left and right of frame 10. The next check
    // makes sure they are not merely equal because both are silent.
    EXPECT_EQ(wav->samples[20], wav->samples[21]);  // mono is spread over both sides
    EXPECT_GT(std::abs(wav->samples[20]), 1000);
    const auto ogg = decodeSoundFile(folder.file("theme.ogg"));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->rate, 22050);
    // Half a second at 22050 Hz is 11025 frames; the tolerance allows for a small difference in
    // the encoded length.
    EXPECT_NEAR(static_cast<double>(ogg->frames()), 11025, 50);
    const auto bytes = readWholeFile(folder.file("theme.ogg"));
    ASSERT_TRUE(bytes);
    // A missing duration becomes 0, which is far outside the tolerance and fails without reading
    // an empty optional.
    EXPECT_NEAR(oggDurationMs(*bytes).value_or(0), 500, 5);
    EXPECT_FALSE(decodeSoundFile(folder.file("fake.ogg")));
    EXPECT_FALSE(decodeSoundFile(folder.file("missing.ogg")));
}

// What a sound file is refused for, as standard error gets it.
TEST_F(Sounds, DamagedSoundFilesAreRefusedWithTheReason) {
    std::vector<std::uint8_t> wav = readWholeFile(folder.file("click.wav")).value();
    std::vector<std::uint8_t> slow = wav, cut = wav, stereo24 = wav;
    // The sample rate is the little-endian number at byte 24 of the WAV header: 0x01F4 is 500.
    slow[24] = 0xF4, slow[25] = 0x01, slow[26] = 0, slow[27] = 0;  // 500 Hz
    cut.resize(cut.size() - 10);                                   // the data chunk runs past the end
    // Byte 22 is the low byte of the channel count and byte 34 that of the bits per sample. The
    // other header fields keep their mono 16-bit values.
    stereo24[22] = 2, stereo24[34] = 24;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty.ogg", {}, "empty.ogg: is empty"},
        {"slow.wav", slow, "slow.wav: a WAV of 1 channel(s), 16 bits, 500 Hz"},
        {"cut.wav", cut, "cut.wav: a WAV chunk runs past the end of the file"},
        {"deep.wav", stereo24, "deep.wav: a WAV of 2 channel(s), 24 bits, 22050 Hz"},
        {"noise.ogg", std::vector<std::uint8_t>(300, 0x55), "noise.ogg: neither Ogg Vorbis nor WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(folder.file(c.name), c.bytes);
        EXPECT_FALSE(decodeSoundFile(folder.file(c.name)));
        // Comparing the whole list demands exactly one refusal per file. The call also empties the
        // list for the next case.
        EXPECT_EQ(refusals(), std::vector<std::string>{c.reason});
    }
}

// The music loops by rewinding its stream: after a rewind it must play what it played first. The
// fuzzer found a damaged file (a WAV header before Ogg pages) that played nothing when opened but
// frames after a seek to its first byte; a rewind now opens the stream afresh.
TEST_F(Sounds, ARewoundStreamPlaysTheSameFramesAgain) {
    struct Case {
        std::string path;
        bool plays;
    };
    for (const Case& c : {Case{folder.file("theme.ogg"), true},
                          Case{SH_SOURCE_DIR "/tests/fuzz/corpus/sound/rewound_after_leading_bytes", false}}) {
        SCOPED_TRACE(c.path);
        auto bytes = std::make_shared<const std::vector<std::uint8_t>>(readWholeFile(c.path).value());
        auto stream = OggStream::open(bytes);
        ASSERT_TRUE(stream);
        // Reads at most 20000 frames of two samples each and trims the buffer to what was
        // delivered. The theme has about 11025 frames, so the request is larger than the whole
        // piece.
        auto play = [&] {
            std::vector<std::int16_t> frames(2 * 20000);
            frames.resize(2 * stream->read(frames.data(), 20000));
            return frames;
        };
        const std::vector<std::int16_t> first = play();
        EXPECT_EQ(first.empty(), !c.plays);
        stream->rewind();
        // For the damaged file first is empty, so this also demands that it stays silent after the
        // rewind.
        EXPECT_EQ(play(), first);
    }
}

// setMasterVolumes takes music first and effects second, and -1 leaves a value alone. The levels
// follow: 100 x 100 is held at 99, then 100 x 30 gives 30 and 50 x 30 gives 15. Silencing the
// music leaves the click at 30, and an effects master of 0 gives 0.
TEST_F(Sounds, EffectsPlayAtTheirVolumeTimesTheMaster) {
    auto click = kit.createSound();
    ASSERT_TRUE(click->loadSample(folder.file("click.wav"), 100, false, 1));
    auto soft = kit.createSound();
    ASSERT_TRUE(soft->loadSample(folder.file("click.wav"), 50, false, 1));
    click->playSample();
    kit.setMasterVolumes(-1, 30);  // music unchanged
    click->playSample();
    soft->playSample();
    kit.setMasterVolumes(0, -1);
    click->playSample();
    kit.setMasterVolumes(60, 0);
    click->playSample();
    std::vector<int> levels;
    for (const SoundRecord& r : played(SoundRecord::PlaySample)) levels.push_back(r.level);
    EXPECT_EQ(levels, (std::vector<int>{99, 30, 15, 30, 0}));
    const auto masters = played(SoundRecord::Masters);
    // Each of the three calls leaves a record holding both masters, including the one that was not
    // changed: the first still shows music at its initial 100.
    ASSERT_EQ(masters.size(), 3u);
    EXPECT_EQ(masters[0].musicMaster, 100);
    EXPECT_EQ(masters[1].musicMaster, 0);
    EXPECT_EQ(masters[1].effectsMaster, 30);
    EXPECT_EQ(kit.musicMaster(), 60);
}

TEST_F(Sounds, CopiesAreTakenInTurnAndKeepTheirRate) {
    auto one = kit.createSound();
    ASSERT_TRUE(one->loadSample(folder.file("click.wav"), 100, false, 1));
    one->setPlaybackRate(15000);
    one->playSample();
    one->playSample();  // one copy: every play restarts it, at the rate it was given
    auto three = kit.createSound();
    ASSERT_TRUE(three->loadSample(folder.file("click.wav"), 100, false, 3));
    // The rate belongs to a single copy, not to the sound. Four plays use copies 0, 1, 2 and 0
    // again: copy 0 has 30000 both times, while 1 and 2 log 0 because no rate was set for them.
    three->setPlaybackRate(30000);  // the copy the next play starts
    for (int i = 0; i < 4; ++i) three->playSample();
    std::vector<std::pair<int, int>> plays;  // copy, rate
    for (const SoundRecord& r : played(SoundRecord::PlaySample)) plays.emplace_back(r.copy, r.rate);
    EXPECT_EQ(plays,
              (std::vector<std::pair<int, int>>{{0, 15000}, {0, 15000}, {0, 30000}, {1, 0}, {2, 0}, {0, 30000}}));
}

// A sound whose load failed must still accept every call and do nothing. Only the two loads are
// reported; the calls after them add neither records nor refusals.
TEST_F(Sounds, FailedLoadsStaySilent) {
    auto missing = kit.createSound();
    EXPECT_FALSE(missing->loadSample(folder.file("nothing.ogg"), 100, false, 1));
    missing->playSample();
    missing->setPlaybackRate(15000);
    auto noMusic = kit.createSound();
    EXPECT_FALSE(noMusic->loadMusic(folder.file("nothing.ogg")));
    noMusic->playMusic(true);
    noMusic->stopMusic();
    EXPECT_TRUE(played(SoundRecord::PlaySample).empty());
    EXPECT_TRUE(played(SoundRecord::PlayMusic).empty());
    EXPECT_TRUE(played(SoundRecord::StopMusic).empty());
    EXPECT_EQ(refusals(), (std::vector<std::string>{"nothing.ogg: is missing", "nothing.ogg: is missing"}));
}

TEST_F(Sounds, MusicThatIsNotOggIsRefusedWithTheFileNamed) {
    auto music = kit.createSound();
    EXPECT_FALSE(music->loadMusic(folder.file("fake.ogg")));
    // The same file loads as an effect in other tests; music accepts Ogg Vorbis alone.
    EXPECT_FALSE(music->loadMusic(folder.file("click.wav")));
    EXPECT_FALSE(music->loadMusic(folder.path()));
    EXPECT_EQ(refusals(), (std::vector<std::string>{
                              "fake.ogg: not Ogg Vorbis", "click.wav: not Ogg Vorbis",
                              std::filesystem::path(folder.path()).filename().string() + ": is a folder, not a file"}));
    music->playMusic(false);
    EXPECT_TRUE(played(SoundRecord::PlayMusic).empty());
}

// The theme lasts 500 ms, and both waits are measured against that: 2000 ms is well past its end
// when looping, 600 ms just past it when played once.
TEST_F(Sounds, MusicPlaysStopsAndEndsByItself) {
    auto music = kit.createSound();
    music->stopMusic();  // nothing plays: nothing happens
    ASSERT_TRUE(music->loadMusic(folder.file("theme.ogg")));
    kit.setMasterVolumes(40, -1);
    music->playMusic(true);
    kit.waitMs(2000, false);
    music->stopMusic();  // looping music is still playing after four times its length
    // The music has already been stopped, so this second call must leave no record.
    music->stopMusic();
    music->playMusic(false);
    kit.waitMs(600, false);
    music->stopMusic();  // played once and ended by itself
    const auto plays = played(SoundRecord::PlayMusic);
    ASSERT_EQ(plays.size(), 2u);
    // Playing music takes no volume of its own, so the level logged is the music master of 40.
    EXPECT_EQ(plays[0].level, 40);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FALSE(plays[1].loop);
    // Of the four stopMusic calls only the one that interrupted the looping music counts. The
    // others found nothing playing.
    EXPECT_EQ(played(SoundRecord::StopMusic).size(), 1u);
}

}  // namespace
}  // namespace sh
