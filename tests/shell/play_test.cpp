// Headless play: the real start-up, launcher, game window and title menu driven by scripted
// pointer moves, clicks and keys on the headless kit.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "career/title_screen.h"
#include "engine/picture_io.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "support/headless_game.h"
#include "world/options_screen.h"

namespace sh {
namespace {

using test::HeadlessGame;

// Runs the game on virtual time. The tests schedule pointer and key events ahead of the clock,
// then run launcher or main frames, which carry the clock past them. State is read from the shell,
// while sounds, windows and pictures are read from the kit's records.
class Play : public ::testing::Test {
protected:
    // The built pictures and layout files beside the test's own sounds: without them the game
    // would open with a window about the files it could not load. The pictures are linked one by
    // one into a folder of the test's own, so a test can take one away or write its own.
    void SetUp() override {
        namespace fs = std::filesystem;
        // The data folder is one link, so a write or removal inside it would reach the built
        // files; tests may change entries under gfx/ only.
        fs::create_directory_symlink(fs::path(SH_GAME_DIR) / "data", h.folder.file("data"));
        fs::create_directory(h.folder.file("gfx"));
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(SH_GAME_DIR) / "gfx"))
            fs::create_symlink(e.path(), fs::path(h.folder.file("gfx")) / e.path().filename());
    }
    // Built before SetUp runs, so its folder is there to receive the links.
    HeadlessGame h;
    Game& game() { return *h.game; }
    Shell& shell() { return h.game->shell; }

    // Virtual time `after` ms from now; a frame takes 14 ms.
    std::uint32_t soon(std::uint32_t after) { return h.kit.nowMs() + after; }
    // The pointer moves to x, y at `ms`; the button goes down 20 ms later and up `heldMs` after that.
    void clickAt(std::uint32_t ms, int x, int y, std::uint32_t heldMs = 40) {
        // With the default hold the release comes 60 ms after `ms`, and the press spans about
        // three frames. Tests that look at how a screen waits for the release pass a longer hold.
        h.kit.atTime(ms, input::move(x, y));
        h.kit.atTime(ms + 20, input::leftDown());
        h.kit.atTime(ms + 20 + heldMs, input::leftUp());
    }
    // The key is down for `heldMs`; a hold of several frames shows whether a handler acts once per
    // press or once per frame.
    void keyAt(std::uint32_t ms, int kitKey, std::uint32_t heldMs = 40) {
        h.kit.atTime(ms, input::keyDown(kitKey));
        h.kit.atTime(ms + heldMs, input::keyUp(kitKey));
    }
    // Runs launcher frames until the loop ends or `most` frames passed; returns the frames run.
    int runLauncher(int most = 200) {
        // The frame that ends the loop is not counted, so a result below `most` means the launcher
        // finished by itself. The default of 200 frames is 2.8 seconds of virtual time.
        int n = 0;
        while (n < most && launcherFrame(game())) ++n;
        return n;
    }
    int runMain(int frames) {
        int n = 0;
        while (n < frames && mainFrame(game())) ++n;
        return n;
    }
    // Counts the log entries of one kind whose path ends in `pathEnd`, since logged paths can
    // begin with the test's own folder. The size check comes first because the subtraction would
    // wrap round on a shorter path. For "snd/click.ogg", 13 characters, a path of 20 is compared
    // from position 7. An empty ending matches any path. The log adds up over the whole test
    // unless it is cleared.
    int countSounds(SoundRecord::Kind kind, const std::string& pathEnd = {}) const {
        int n = 0;
        for (const SoundRecord& r : h.kit.soundLog())
            if (r.kind == kind && r.path.size() >= pathEnd.size() &&
                r.path.compare(r.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
                ++n;
        return n;
    }
    // The null loader means no world data is read, which is enough for tests of the launcher and
    // of the screens used here.
    void startInLauncher() {
        startUp(game(), nullptr);
        ASSERT_TRUE(openLauncher(game()));
    }
    // Through the launcher's start button into the game window.
    void startInTitle() {
        // The start click must be scheduled and run before closeLauncher, which returns true only
        // if the launcher ended by its start button; after Escape it returns false and no game
        // window follows.
        startInLauncher();
        clickAt(soon(1), 199, 270);
        runLauncher();
        ASSERT_TRUE(closeLauncher(game()));
        ASSERT_TRUE(openGameWindow(game()));
    }
};

// Points, as x and y, inside the launcher's two tick boxes.
constexpr int kDepthTick[2] = {35, 200}, kFullScreenTick[2] = {215, 200};

// Two clicks on one box bring its preference back to 0, one click on the other leaves 1, and the
// three clicks sound three times. Escape then leaves no prefs file, though a preference was
// changed.
TEST_F(Play, LauncherTicksFlipTheirPreferencesAndEscapeSavesNothing) {
    startInLauncher();
    EXPECT_EQ(h.kit.windowWidth(), 400);
    EXPECT_EQ(shell().layout.itemCount, 6);
    clickAt(soon(1), kFullScreenTick[0], kFullScreenTick[1]);
    clickAt(soon(200), kFullScreenTick[0], kFullScreenTick[1]);
    clickAt(soon(400), kDepthTick[0], kDepthTick[1]);
    // Escape comes 600 ms ahead, about 43 frames, after the last click's release at 460 ms. An end
    // before frame 60 is therefore the key's doing and not the limit of 200.
    keyAt(soon(600), key::Escape);
    const int frames = runLauncher();
    EXPECT_LT(frames, 60) << "Escape ends the launcher loop";
    EXPECT_EQ(shell().prefs.windowed, 0) << "clicked twice";
    EXPECT_EQ(shell().prefs.displayDepthOption, 1);
    EXPECT_EQ(countSounds(SoundRecord::PlaySample, "snd/click.ogg"), 3);
    EXPECT_FALSE(closeLauncher(game())) << "no game window after Escape";
    EXPECT_FALSE(h.folder.exists("prefs"));
}

// The launcher is on screen before the sounds and the world load: they load behind its first
// frame, and a click in the frames after it still sounds.
TEST_F(Play, TheLauncherShowsBeforeTheSoundsAndTheWorldLoad) {
    std::uint64_t framesBeforeLoading = 0;
    // -1 cannot be a count, so a loader that was never called fails the check below instead of
    // passing as zero sounds loaded.
    int samplesBeforeLoading = -1;
    // Both events are scheduled before runGame, which returns only when the launcher is done. At
    // 30 ms the click falls in the frames after the loading.
    clickAt(soon(30), kFullScreenTick[0], kFullScreenTick[1]);
    keyAt(soon(300), key::Escape);
    // The loader takes a snapshot of the kit at the moment the world would load; the checks after
    // runGame compare it with the order wanted.
    const int code = runGame(game(), [&](World&) {
        framesBeforeLoading = h.kit.framesPresented();
        samplesBeforeLoading = countSounds(SoundRecord::LoadSample);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(framesBeforeLoading, 1u) << "the world loads after the launcher's first frame";
    EXPECT_EQ(samplesBeforeLoading, 0) << "the sounds load after it too";
    EXPECT_EQ(shell().prefs.windowed, 1) << "the click on the ticked box reached the launcher";
    EXPECT_EQ(countSounds(SoundRecord::PlaySample, "snd/click.ogg"), 1) << "and sounded";
}

// Closing the window is an ordinary end: the exit code is 0, the window is gone and no prefs file
// is written.
TEST_F(Play, ClosingTheLauncherWindowEndsTheGame) {
    h.kit.atTime(soon(50), input::close());
    EXPECT_EQ(runGame(game(), nullptr), 0);
    EXPECT_FALSE(h.folder.exists("prefs"));
    EXPECT_EQ(h.kit.windowWidth(), 0) << "the window was destroyed";
}

// A click on an item that is inactive must change no preference and make no sound. The point lies
// 30 pixels below the depth box, clear of the active item above it.
TEST_F(Play, InactiveLauncherItemsCannotBeClicked) {
    startInLauncher();
    clickAt(soon(1), 35, 230);  // item 2, under the depth tick box
    keyAt(soon(200), key::Escape);
    runLauncher();
    EXPECT_EQ(shell().prefs.displayDepthOption, 0);
    EXPECT_EQ(countSounds(SoundRecord::PlaySample, "snd/click.ogg"), 0);
}

// Follows one preference the whole way: ticked in the launcher, used for the game window, then
// found in the file that shutDown writes.
TEST_F(Play, StartOpensTheGameWindowOnTheTitleAndQuitWritesThePreferences) {
    startInLauncher();
    clickAt(soon(1), kFullScreenTick[0], kFullScreenTick[1]);  // windowed
    clickAt(soon(200), 199, 270);                              // start
    runLauncher();
    EXPECT_TRUE(shell().launcherDone);
    ASSERT_TRUE(closeLauncher(game()));
    ASSERT_TRUE(openGameWindow(game()));
    EXPECT_EQ(h.kit.windowWidth(), 640);
    EXPECT_FALSE(h.kit.isFullScreen());
    // rfind with position 0 looks at the start of the title only, so this asks whether the title
    // begins with these words.
    EXPECT_EQ(h.kit.windowTitle().rfind("Safe Hands 20", 0), 0u) << h.kit.windowTitle();
    EXPECT_EQ(shell().currentScreen, ScreenId::Title);
    EXPECT_EQ(game().state<TitleState>().page, TitlePage::Menu);

    // Quit is item 3 of the title menu; whatever the layout file says, put it where we click.
    shell().layout.itemCount = 4;
    // The item's corner is at 344, 280 and it measures 200 by 44, so the click at 400, 300 lands
    // inside. Index 3 is in use because itemCount was just set to 4.
    shell().layout.setItem(3, 0, 0, 200, 44, 344, 280, 1, 1, 2);
    clickAt(soon(1), 400, 300);
    EXPECT_LT(runMain(100), 100) << "quit ends the main loop";
    // The file is read after shutDown, since leaving the main loop alone is not what this test
    // counts on for the writing.
    shutDown(game());
    const std::vector<unsigned char> prefs = h.folder.read("prefs");
    // The file holds the whole record of 60 bytes. Byte 5 is the windowed flag and byte 0 the low
    // byte of the effects volume, which start-up set to 100 because the tutorial has not been
    // seen.
    ASSERT_EQ(prefs.size(), 60u);
    EXPECT_EQ(prefs[5], 1) << "windowed, as chosen in the launcher";
    EXPECT_EQ(prefs[0], 100);
}

// First opens the launcher without the icon file and looks for its name on standard error, then
// writes a small icon and checks it on the launcher and again on the game window.
TEST_F(Play, BothWindowsCarryTheIconAndAMissingIconCostsOnlyTheIcon) {
    std::filesystem::remove(h.folder.file("gfx/icon.png"));
    // The capture has to surround the start, because the message is written while the launcher
    // opens.
    testing::internal::CaptureStderr();
    startInLauncher();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.kit.windowWidth(), 400) << "the window opens without its icon";
    EXPECT_TRUE(h.kit.windowIcon().empty());
    EXPECT_NE(said.find("gfx/icon.png"), std::string::npos) << said;
    closeLauncher(game());

    // Four pixels with one coloured off the diagonal show swapped rows, columns or channels. PNG
    // keeps colour and alpha exactly, so the icons can be compared byte for byte.
    Image icon(2, 2);
    icon.hasAlpha = true;
    icon.pixel(1, 0)[0] = 200, icon.pixel(1, 0)[3] = 255;  // one red pixel, the rest transparent
    ASSERT_TRUE(writePictureFile(icon, h.folder.file("gfx/icon.png"), ScreenshotFormat::Png));
    startInLauncher();
    EXPECT_EQ(h.kit.windowIcon().rgba, icon.rgba) << "the launcher";
    clickAt(soon(1), 199, 270);
    runLauncher();
    ASSERT_TRUE(closeLauncher(game()));
    // Checked between the two windows, so the icon found afterwards must have been set for the
    // game window and not left over from the launcher.
    EXPECT_TRUE(h.kit.windowIcon().empty()) << "the closed window took its icon along";
    ASSERT_TRUE(openGameWindow(game()));
    EXPECT_EQ(h.kit.windowIcon().rgba, icon.rgba) << "the game window";
}

// The counts add up from the start of the test: after the last title entry the theme's count is
// still 1, so neither F4 nor the return loaded it again.
TEST_F(Play, TitleThemeStartsOnceAndScreensChangeTheMusic) {
    if (!h.haveMusic) GTEST_SKIP() << "the music files are not built";
    startInTitle();
    // F4 enters the title again, which must neither reload the theme nor stop it.
    keyAt(soon(1), key::F4);
    runMain(10);
    EXPECT_EQ(countSounds(SoundRecord::LoadMusic, "snd/theme.ogg"), 1);
    EXPECT_EQ(countSounds(SoundRecord::StopMusic), 0);
    goToScreen(game(), ScreenId::CareerMain);
    EXPECT_EQ(countSounds(SoundRecord::StopMusic), 1);
    EXPECT_TRUE(shell().gameInProgress);
    goToScreen(game(), ScreenId::Match);
    EXPECT_EQ(countSounds(SoundRecord::LoadMusic, "snd/match.ogg"), 1);
    EXPECT_EQ(shell().returnScreen, ScreenId::Match);
    goToScreen(game(), ScreenId::Title);
    EXPECT_FALSE(shell().gameInProgress);
    EXPECT_EQ(countSounds(SoundRecord::LoadMusic, "snd/theme.ogg"), 1) << "a later title entry leaves the music";
}

// Count what the options screen's handlers saw, standing in for the real screen.
int optionsClicks = 0;
// The handlers that count are lambdas without captures, so the counters live outside the tests.
// They keep their values from one test to the next in a process, and a test sets its counter to 0
// before using it.
int optionsEntries = 0;

TEST_F(Play, PopupsCloseOnAClickThatDoesNothingElseAndF1ReplacesThem) {
    startInTitle();
    optionsClicks = 0;
    // Waiting for the release inside the handler makes one press count once; otherwise a button
    // held over several frames would add one for each.
    game().screens[ScreenId::Options].input = [](Game& g) {
        if (!g.shell.buttonDown) return;
        ++optionsClicks;
        waitButtonRelease(g);
    };
    keyAt(soon(1), key::F1);
    runMain(6);
    EXPECT_EQ(shell().popupId, PopupId::None) << "the title screen has no help";

    goToScreen(game(), ScreenId::Options);
    // Opens a popup by hand so that F1 has one to replace.
    shell().popupId = PopupId::GameSaved;
    keyAt(soon(1), key::F1);
    runMain(6);
    EXPECT_EQ(shell().popupId, PopupId::OptionsHelp) << "F1 replaces the open popup with the screen's help";
    // The ten frames run well past the release, so a press passed on to the screen would have been
    // counted by now.
    clickAt(soon(1), 300, 300);
    runMain(10);
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_EQ(shell().prefs.tutorialSeen, 1);
    EXPECT_EQ(optionsClicks, 0) << "the closing click reached no input handler";
    // The same point clicked again with no popup open must now count, which shows that the 0
    // before came from the popup and not from a handler that is out of reach.
    clickAt(soon(1), 300, 300, 100);
    runMain(4);
    EXPECT_EQ(optionsClicks, 1) << "without a popup the screen sees the click";
}

TEST_F(Play, F4EntersTheCurrentScreenAgain) {
    startInTitle();
    optionsEntries = 0;
    static ScreenFn realEntry;
    // The lambda can use a static without capturing it. The assignment is a statement of its own
    // because a static's initialiser would run only the first time.
    realEntry = game().screens[ScreenId::Options].enter;
    game().screens[ScreenId::Options].enter = [](Game& g) {
        ++optionsEntries;
        realEntry(g);
    };
    goToScreen(game(), ScreenId::Options);
    EXPECT_EQ(game().state<OptionsState>().selectedSlot, -1);
    EXPECT_EQ(shell().layout.itemCount, 15);
    // A value that entering resets to -1: if it is -1 again after F4, the real entry ran and not
    // just the counter.
    game().state<OptionsState>().selectedSlot = 4;
    // Held for 200 ms, about 14 frames, F4 must still give one entry: with the one from goToScreen
    // that makes 2. The 30 frames last 420 ms and so include the release.
    keyAt(soon(1), key::F4, 200);
    runMain(30);
    EXPECT_EQ(optionsEntries, 2) << "held F4 enters once per press";
    EXPECT_EQ(game().state<OptionsState>().selectedSlot, -1);
}

// The key is held for 300 ms, so a picture taken at the press would appear too early and fail the
// time check. The loop gives up after 1000 ms of virtual time, so a picture that never comes fails
// the test instead of hanging it.
TEST_F(Play, F12SavesOnePictureAfterTheKeyIsReleased) {
    startInTitle();
    runMain(2);
    const std::uint32_t pressed = h.kit.nowMs() + 1;
    h.kit.atTime(pressed, input::keyDown(key::F12));
    h.kit.atTime(pressed + 300, input::keyUp(key::F12));
    while (!h.folder.exists("screenshot.jpg") && h.kit.nowMs() < pressed + 1000) mainFrame(game());
    ASSERT_TRUE(h.folder.exists("screenshot.jpg"));
    EXPECT_GE(h.kit.nowMs(), pressed + 300) << "saved once the key was up";
    // With the first picture removed, any file found after 20 more frames would be a second one
    // from the same press.
    std::filesystem::remove(h.folder.file("screenshot.jpg"));
    runMain(20);
    EXPECT_FALSE(h.folder.exists("screenshot.jpg")) << "one picture per press";
}

TEST_F(Play, ClicksLeaveTheMatchReportAndTheEndOfTheCareer) {
    startInTitle();
    goToScreen(game(), ScreenId::CareerEnd);
    // The release is due 221 ms ahead, while five plain frames take only 70 ms. A button that is
    // up after runMain(5) therefore shows that one of the frames waited for it.
    clickAt(soon(1), 300, 300, 200);
    runMain(5);
    EXPECT_EQ(shell().currentScreen, ScreenId::Title);
    EXPECT_FALSE(h.kit.isLeftButtonDown()) << "the end of the career waits for the release";
    runMain(20);

    goToScreen(game(), ScreenId::MatchReport);
    // The log is emptied so that the single click sound counted below belongs to the report.
    h.kit.clearSoundLog();
    clickAt(soon(1), 300, 300, 200);
    runMain(5);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_FALSE(h.kit.isLeftButtonDown()) << "the report waits for the release";
    EXPECT_EQ(countSounds(SoundRecord::PlaySample, "snd/click.ogg"), 1);
}

// The items are placed by hand so the clicks do not depend on the layout file: New Career at
// height 150, Load at 215, each 44 high, with clicks at 170 and 230.
TEST_F(Play, TitleMenuOpensKeeperCreationAndLoad) {
    startInTitle();
    Layout& layout = shell().layout;
    layout.itemCount = 4;
    layout.setItem(1, 0, 0, 200, 44, 344, 150, 1, 1, 2);
    layout.setItem(2, 0, 0, 200, 44, 344, 215, 1, 1, 2);
    // A name no new career begins with, so finding the start name afterwards proves the career was
    // reset.
    std::strcpy(game().world.career.name, "Old Name");
    clickAt(soon(1), 400, 170);
    runMain(6);
    EXPECT_EQ(game().state<TitleState>().page, TitlePage::KeeperCreation);
    EXPECT_EQ(layout.itemCount, 17);
    EXPECT_STREQ(game().world.career.name, "Goalkeeper Name") << "a new career was started";

    goToScreen(game(), ScreenId::Title);
    // Keeper creation put its own 17 items into the shared layout, so the menu item is placed
    // again after the return to the title.
    layout.itemCount = 4;
    layout.setItem(2, 0, 0, 200, 44, 344, 215, 1, 1, 2);
    clickAt(soon(1), 400, 230);
    runMain(6);
    EXPECT_EQ(shell().currentScreen, ScreenId::Options);
    EXPECT_EQ(shell().returnScreen, ScreenId::Title);
}

// Draws a plain white pointer over a spot of the title to show that the kit's frame contains it,
// then lets the match screen own the pointer and expects the same spot to be free of it.
TEST_F(Play, PointerIsDrawnUnlessTheScreenOwnsIt) {
    startInTitle();
    Image white(32, 32);
    white.hasAlpha = true;
    std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
    game().pointers.normal = h.kit.addPicture(white);
    // Scheduled by frame number, so the pointer is in place for the next frame whatever the clock
    // says. The picture is 32 by 32 and put at 2, 300, so pixel 10, 310 lies well inside it.
    h.kit.atFrame(h.kit.framesPresented(), input::move(2, 300));
    runMain(2);
    EXPECT_TRUE(test::pixelIs(h.kit.lastFrame(), 10, 310, 255, 255, 255));
    goToScreen(game(), ScreenId::Match);
    game().screens[ScreenId::Match].ownsPointer = [](const Game&) { return true; };
    runMain(2);
    // The four bytes are copied out, because two more frames are drawn before the comparison and
    // lastFrame() then shows the later one.
    const std::vector<std::uint8_t> under(h.kit.lastFrame().pixel(10, 310), h.kit.lastFrame().pixel(10, 310) + 4);
    h.kit.atFrame(h.kit.framesPresented(), input::move(600, 20));
    runMain(2);
    const std::vector<std::uint8_t> away(h.kit.lastFrame().pixel(10, 310), h.kit.lastFrame().pixel(10, 310) + 4);
    EXPECT_EQ(under, away) << "the screen's own picture under the pointer, as with the pointer away";
    // Equal pixels alone would also pass if white were shown in both frames, so the colour is
    // checked as well.
    EXPECT_FALSE(test::pixelIs(h.kit.lastFrame(), 10, 310, 255, 255, 255));
}

}  // namespace
}  // namespace sh
