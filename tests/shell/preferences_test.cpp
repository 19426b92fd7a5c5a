// The preferences record and file: start values, short and damaged files, the volume reset while
// the tutorial has not been seen, and writing through a temporary file.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "shell/main_loop.h"
#include "shell/preferences.h"
#include "shell/sound.h"
#include "support/headless_game.h"

namespace sh {
namespace {

std::vector<unsigned char> bytesOf(const Preferences& p) {
    std::vector<unsigned char> out(sizeof p);
    std::memcpy(out.data(), &p, sizeof p);
    return out;
}

TEST(Preferences, StartValuesStayWhereTheFileHasNoBytes) {
    test::TempFolder folder;
    Preferences missing;
    readPreferences(folder.file("prefs"), missing);
    EXPECT_EQ(bytesOf(missing), bytesOf(Preferences{}));
    EXPECT_EQ(missing.difficulty, 1);
    EXPECT_EQ(missing.arcadeMode, 1);
    EXPECT_EQ(missing.windowed, 0) << "a first start runs full screen";

    // Six bytes: both volumes, the reserved byte and windowed; the rest keep their start values.
    folder.write("prefs", {30, 0, 40, 0, 0, 1});
    Preferences shortFile;
    readPreferences(folder.file("prefs"), shortFile);
    EXPECT_EQ(shortFile.effectsVolume, 30);
    EXPECT_EQ(shortFile.musicVolume, 40);
    EXPECT_EQ(shortFile.windowed, 1);
    EXPECT_EQ(shortFile.arcadeMode, 1);
    EXPECT_EQ(shortFile.difficulty, 1);
}

TEST(Preferences, ValuesOutOfRangeAreBroughtToTheNearestValidOne) {
    struct Case {
        std::int16_t effects, music, difficulty;
        std::uint8_t flag;
        std::int16_t wantEffects, wantMusic, wantDifficulty;
        std::uint8_t wantFlag;
    } cases[] = {
        {120, 0, 2, 1, 120, 0, 2, 1},
        {121, -1, 3, 7, 120, 0, 2, 1},
        {-32768, 32767, -5, 255, 0, 120, 0, 1},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        Preferences written;
        written.effectsVolume = c.effects;
        written.musicVolume = c.music;
        written.difficulty = c.difficulty;
        written.windowed = c.flag;
        folder.write("prefs", bytesOf(written));
        Preferences read;
        readPreferences(folder.file("prefs"), read);
        EXPECT_EQ(read.effectsVolume, c.wantEffects);
        EXPECT_EQ(read.musicVolume, c.wantMusic);
        EXPECT_EQ(read.difficulty, c.wantDifficulty);
        EXPECT_EQ(read.windowed, c.wantFlag);
    }
}

// A prefs file longer than the record, or no file at all, is not the game's: the start values
// stay, and standard error names the file and says why.
TEST(Preferences, FilesOfAnotherSizeOrKindAreNotRead) {
    test::TempFolder folder;
    Preferences loud;
    loud.effectsVolume = 90;
    std::vector<unsigned char> longer = bytesOf(loud);
    longer.push_back(0);
    folder.write("long", longer);
    std::filesystem::create_directory(folder.file("folder"));
    struct Case {
        std::string path;
        const char* told;
    };
    for (const Case& c : {Case{folder.file("long"), "long: is 61 bytes, more than the 60 bytes it may have"},
                          Case{folder.file("folder"), "folder: is a folder, not a file"},
                          Case{"/dev/zero", "/dev/zero: is a device, not a file"}}) {
        SCOPED_TRACE(c.path);
        Preferences read;
        ::testing::internal::CaptureStderr();
        readPreferences(c.path, read);
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(bytesOf(read), bytesOf(Preferences{}));
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
    }
}

TEST(Preferences, WritingReplacesTheFileWholeAndReportsFailure) {
    test::TempFolder folder;
    folder.write("prefs", std::vector<unsigned char>(7, 0xEE));
    Preferences p;
    p.effectsVolume = 70;
    p.musicVolume = 0x0A0D;  // bytes a text-mode writer would alter
    p.windowed = 1;
    p.tutorialSeen = 1;
    p.difficulty = 2;
    ASSERT_TRUE(writePreferences(folder.file("prefs"), p));
    const std::vector<unsigned char> bytes = folder.read("prefs");
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[0], 70);
    EXPECT_EQ(bytes[2], 0x0D);
    EXPECT_EQ(bytes[3], 0x0A);
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[10], 2);
    EXPECT_FALSE(folder.exists("prefs.tmp"));
    EXPECT_FALSE(writePreferences(folder.file("no-such-folder/prefs"), p));
}

// Start-up reads the file, then the sound step resets both volumes while the tutorial is unseen.
TEST(Preferences, UnseenTutorialResetsBothVolumesAtStartUp) {
    struct Case {
        std::uint8_t tutorialSeen;
        int wantVolume;
    } cases[] = {{0, 100}, {1, 30}};
    for (const Case& c : cases) {
        test::HeadlessGame h;
        Preferences p;
        p.effectsVolume = 30;
        p.musicVolume = 30;
        p.tutorialSeen = c.tutorialSeen;
        h.folder.write("prefs", bytesOf(p));
        startUp(*h.game, nullptr);
        EXPECT_EQ(h.game->shell.prefs.effectsVolume, c.wantVolume);
        EXPECT_EQ(h.game->shell.prefs.musicVolume, c.wantVolume);
        EXPECT_EQ(h.kit.effectsMaster(), c.wantVolume);
        EXPECT_EQ(h.kit.musicMaster(), c.wantVolume);
    }
}

}  // namespace
}  // namespace sh
