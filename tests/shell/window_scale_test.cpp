// The window scale's side file, and the keys of the window in the headless game: Alt+Enter and
// F11, and --windowed / --fullscreen over the preferences read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/main_loop.h"
#include "shell/window_scale.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

// Two groups of tests share one idea: put bytes in a temporary folder, run the real functions,
// then look at the result and at what was left on disk. The first group calls readWindowScale and
// writeWindowScale directly and captures stderr to see whether a bad file is reported. The second
// drives a headless game through startUp, launcher, game window and shutDown in that order, since
// preferences and scale are read at the start and checked in the folder after the end. Key presses
// are queued on the kit's clock and take effect only as frames run.
struct ScaleFileCase {
    const char* what;
    std::string bytes;
    int scale;
    // True when stderr must name the file; the returned scale is then 0, the same value a missing
    // file gives without a message.
    bool complains;
};

TEST(WindowScaleFile, HoldsOneScaleAndAnythingElseIsNamedAndIgnored) {
    // The accepted values reach from 1 to 8, so 0 and 9 probe just outside both ends. "2x" must
    // give 0 and not 2: a number with anything but a line end after it does not count.
    const std::vector<ScaleFileCase> cases = {
        {"2", "2\n", 2, false},           {"without a line end", "3", 3, false},
        {"the largest", "8\n", 8, false}, {"0", "0\n", 0, true},
        {"too large", "9\n", 0, true},    {"negative", "-2\n", 0, true},
        {"words", "big\n", 0, true},      {"a unit after it", "2x\n", 0, true},
        {"empty", "", 0, true},           {"longer than a scale file", std::string(100, '1'), 0, true},
    };
    const test::TempFolder folder;
    for (const ScaleFileCase& c : cases) {
        folder.write("window-scale", c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(readWindowScale(folder.file("window-scale")), c.scale) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        // Compares found with expected, so a good file that causes a message naming it fails just
        // as a bad file without one does. Only the path is looked for, which leaves the wording
        // free.
        EXPECT_EQ(said.find(folder.file("window-scale")) != std::string::npos, c.complains) << c.what << ": " << said;
    }
}

TEST(WindowScaleFile, AMissingFileIsNoChoiceAndAFolderIsRefused) {
    const test::TempFolder folder;
    testing::internal::CaptureStderr();
    EXPECT_EQ(readWindowScale(folder.file("window-scale")), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a first start says nothing";
    fs::create_directory(folder.file("window-scale"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(readWindowScale(folder.file("window-scale")), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("folder"), std::string::npos);
    EXPECT_FALSE(writeWindowScale(folder.file("window-scale"), 2)) << "a folder is not replaced";
    // The folder has to go first, because the write below must succeed on a free name.
    fs::remove(folder.file("window-scale"));
    ASSERT_TRUE(writeWindowScale(folder.file("window-scale"), 3));
    EXPECT_EQ(readWindowScale(folder.file("window-scale")), 3);
}

class WindowKeys : public ::testing::Test {
protected:
    test::HeadlessGame h;
    Game& game() { return *h.game; }
    std::uint32_t soon(std::uint32_t after) { return h.kit.nowMs() + after; }
    // Writes a preferences record that is zero except for byte 5, the windowed flag. Call it
    // before startUp, which reads the file.
    void writePrefs(std::uint8_t windowed) {
        std::vector<unsigned char> prefs(sizeof(Preferences), 0);
        prefs[5] = windowed;
        h.folder.write("prefs", prefs);
    }
    // Runs at most n frames and stops early once launcherFrame returns false.
    void runLauncherFrames(int n) {
        for (int i = 0; i < n && launcherFrame(game()); ++i) {}
    }
    void runMainFrames(int n) {
        for (int i = 0; i < n && mainFrame(game()); ++i) {}
    }
};

TEST_F(WindowKeys, TheCommandLineSetsWindowedOverThePreferencesAndTheyKeepIt) {
    for (const bool windowed : {true, false}) {
        // The file holds the opposite of the option, so a pass cannot come from the stored value:
        // with windowed true, byte 5 starts as 0 and must be 1 after shutDown.
        writePrefs(windowed ? 0 : 1);
        game().shell.windowedOption = windowed;
        startUp(game(), nullptr);
        ASSERT_TRUE(openLauncher(game()));
        EXPECT_EQ(game().shell.prefs.windowed, windowed ? 1 : 0);
        closeLauncher(game());
        game().shell.quitRequested = false;
        ASSERT_TRUE(openGameWindow(game()));
        EXPECT_EQ(h.kit.isFullScreen(), !windowed);
        shutDown(game());
        EXPECT_EQ(h.folder.read("prefs")[5], windowed ? 1 : 0);
    }
}

TEST_F(WindowKeys, AltEnterFlipsTheLauncherBoxAndSwitchesTheGameWindow) {
    writePrefs(1);
    startUp(game(), nullptr);
    ASSERT_TRUE(openLauncher(game()));
    h.kit.atTime(soon(20), input::fullScreenKey());
    runLauncherFrames(5);
    EXPECT_EQ(game().shell.prefs.windowed, 0) << "as a click on \"Fullscreen mode\"";
    EXPECT_FALSE(h.kit.isFullScreen()) << "the start-up window stays a window";
    closeLauncher(game());
    game().shell.quitRequested = false;
    ASSERT_TRUE(openGameWindow(game()));
    ASSERT_TRUE(h.kit.isFullScreen());
    h.kit.atTime(soon(20), input::fullScreenKey());
    runMainFrames(5);
    EXPECT_FALSE(h.kit.isFullScreen());
    EXPECT_EQ(game().shell.prefs.windowed, 1);
    shutDown(game());
    EXPECT_EQ(h.folder.read("prefs")[5], 1);
    EXPECT_FALSE(h.folder.exists("window-scale")) << "no scale chosen, none kept";
}

TEST_F(WindowKeys, F11StepsTheScaleRoundWhatTheDesktopHoldsAndTheChoiceIsKept) {
    h.folder.write("window-scale", "2\n");
    // With 3 as the largest, stepping from 2 gives 3, wraps to 1 and comes back to 2, the order
    // the loop below expects.
    h.kit.setLargestWindowScale(3);
    writePrefs(1);
    startUp(game(), nullptr);
    EXPECT_EQ(game().shell.windowScale, 2);
    ASSERT_TRUE(openLauncher(game()));
    EXPECT_EQ(h.kit.windowScale(), 2) << "handed to the kit before the window opened";
    closeLauncher(game());
    game().shell.quitRequested = false;
    ASSERT_TRUE(openGameWindow(game()));
    for (const int wanted : {3, 1, 2}) {
        // Press and release are both timed from the same clock reading, 40 ms apart, as no frame
        // runs between the two calls.
        h.kit.atTime(soon(20), input::keyDown(key::function(11)));
        h.kit.atTime(soon(60), input::keyUp(key::function(11)));
        runMainFrames(8);
        EXPECT_EQ(h.kit.windowScale(), wanted);
        EXPECT_EQ(game().shell.windowScale, wanted);
    }
    // The loop left the scale at 2, so a step taken here would show as 3.
    h.kit.setFullScreen(true);
    h.kit.atTime(soon(20), input::keyDown(key::function(11)));
    h.kit.atTime(soon(60), input::keyUp(key::function(11)));
    runMainFrames(8);
    EXPECT_EQ(h.kit.windowScale(), 2) << "F11 does nothing in full screen";
    shutDown(game());
    EXPECT_EQ(h.folder.read("window-scale"), (std::vector<unsigned char>{'2', '\n'}));
}

}  // namespace
}  // namespace sh
