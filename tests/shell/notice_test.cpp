// The message windows about files the game could not load: listed over any screen, closed by a
// click like the numbered popups; where the game cannot go on (no title hotspots, no world data)
// the window's click ends it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "career/title_screen.h"
#include "engine/refusals.h"
#include "shell/main_loop.h"
#include "shell/notices.h"
#include "shell/screen_entry.h"
#include "shell/text_layout.h"
#include "support/headless_game.h"
#include "world/world_data.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

// A game folder whose data/ and gfx/ hold links to every built file, so a test can spoil one.
class Notices : public ::testing::Test {
protected:
    // The two folders are real directories and their entries are links, so a test can remove or
    // replace one entry without touching the built files. The sounds need no links here: the
    // folder that h brings already has a snd/ of its own.
    void SetUp() override {
        for (const char* sub : {"data", "gfx"}) {
            fs::create_directory(h.folder.file(sub));
            for (const auto& entry : fs::directory_iterator(fs::path(SH_GAME_DIR) / sub))
                fs::create_symlink(entry.path(),
                                   h.folder.file(std::string(sub) + "/" + entry.path().filename().string()));
        }
    }
    // The link has to go before the write. Writing through it would change the built file behind
    // it, which the other tests read too.
    void spoil(const std::string& file, std::string_view bytes) {
        fs::remove(h.folder.file(file));
        h.folder.write(file, bytes);
    }
    Game& game() { return *h.game; }
    Shell& shell() { return h.game->shell; }
    // Reaches the title without the launcher: start-up with a loader that reports what the world
    // data lacks, then the window setting, then the game window. A failed ASSERT here leaves only
    // this helper, and the calling test runs on.
    void openTitle() {
        const std::string dir = h.folder.path();
        startUp(game(), [&](World& w) { reportWorldData(game(), loadWorldData(w, dir)); });
        shell().prefs.windowed = 1;
        ASSERT_TRUE(openGameWindow(game()));
    }
    // Counts the frames after which the loop wants to go on. The frame that returns false is not
    // counted, so a result below `frames` means the main loop ended.
    int runMain(int frames) {
        int n = 0;
        while (n < frames && mainFrame(game())) ++n;
        return n;
    }
    // Schedules a whole click from the next millisecond on: move, press 20 ms later, release 40 ms
    // after that. With frames of 14 ms the release comes 61 ms from now, so the six frames (84 ms)
    // the tests run afterwards cover it.
    void clickAt(int x, int y) {
        const std::uint32_t t = h.kit.nowMs() + 1;
        h.kit.atTime(t, input::move(x, y));
        h.kit.atTime(t + 20, input::leftDown());
        h.kit.atTime(t + 60, input::leftUp());
    }
    // Builds the text anew from the notices now held, so a call after a click or a further refusal
    // shows the new state.
    std::string shownText() { return noticeText(shell().notices, game().fonts.small).text; }

    test::HeadlessGame h;
};

// Follows one refused picture from the message through the closing click to a menu that still
// works, then enters the title again to see that the same refusal opens no second window.
TEST_F(Notices, ADamagedPictureIsListedAndTheGameGoesOnWithoutIt) {
    spoil("gfx/select.jpg", "not a picture");
    openTitle();
    runMain(2);
    ASSERT_EQ(shell().popupId, PopupId::FilesNotLoaded);
    EXPECT_EQ(noticeText(shell().notices, game().fonts.small).title, "A game file is damaged or missing");
    EXPECT_NE(shownText().find("gfx/select.jpg: damaged JPEG"), std::string::npos) << shownText();
    EXPECT_NE(shownText().find("The game goes on without it."), std::string::npos);

    // This click must close the window and do no more; the six frames also use up its release
    // before the next click is scheduled.
    clickAt(320, 240);
    runMain(6);
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_FALSE(shell().quitRequested);
    EXPECT_EQ(shell().prefs.tutorialSeen, 0) << "a notice is no game window: the tutorial is still to come";
    clickAt(444, 172);  // NEW CAREER: the menu works without its picture
    runMain(6);
    EXPECT_EQ(game().state<TitleState>().page, TitlePage::KeeperCreation);
    // Entering the title again asks for the spoiled picture a second time, so a window here would
    // mean the refusal was listed twice.
    goToScreen(game(), ScreenId::Title);  // the picture is refused again, and not told again
    runMain(2);
    EXPECT_EQ(shell().popupId, PopupId::None);
}

TEST_F(Notices, ARefusedLayoutStopsTheGameWithItsReason) {
    // An empty file holds 0 records where the screen reads 4, and the message gives both numbers.
    spoil("data/GUI2a", "");
    openTitle();
    runMain(2);
    ASSERT_EQ(shell().popupId, PopupId::CannotGoOn);
    EXPECT_NE(shownText().find("data/GUI2a: it holds 0 record(s), the screen reads 4."), std::string::npos)
        << shownText();
    EXPECT_NE(shownText().find("Click to quit."), std::string::npos);
    clickAt(320, 240);
    // The window's click makes a frame return false, so the count stays under 20; a loop that went
    // on would return exactly 20.
    EXPECT_LT(runMain(20), 20) << "the click ends the main loop";
    EXPECT_TRUE(shell().stoppedByProblem);
}

TEST_F(Notices, WithoutTeamsTheGameStopsInTheLauncherWithExitCodeOne) {
    fs::remove(h.folder.file("data/teams.ini"));
    // runGame returns only when the game is over, so the click is scheduled beforehand. The clock
    // stands still between these three calls, which puts the move, press and release 100, 120 and
    // 160 ms ahead.
    h.kit.atTime(h.kit.nowMs() + 100, input::move(200, 150));
    h.kit.atTime(h.kit.nowMs() + 120, input::leftDown());
    h.kit.atTime(h.kit.nowMs() + 160, input::leftUp());
    const std::string dir = h.folder.path();
    const int code = runGame(game(), [&](World& w) { reportWorldData(game(), loadWorldData(w, dir)); });
    EXPECT_EQ(code, 1);
    // The kit gives a width of 0 when no window is open.
    EXPECT_EQ(h.kit.windowWidth(), 0) << "the launcher window was closed";
    EXPECT_FALSE(h.folder.exists("prefs")) << "the game never began";
}

// A rule's popup or F1's help raised over a notice shows first; the notice comes back after it.
// A stopping notice stays on top of every other window.
TEST_F(Notices, OtherWindowsRaisedOverANoticeLetItComeBack) {
    // Empty bytes are told as "is empty", unlike the text bytes of the first test, which are told
    // as a damaged JPEG.
    spoil("gfx/select.jpg", "");
    openTitle();
    runMain(2);
    ASSERT_EQ(shell().popupId, PopupId::FilesNotLoaded);
    // Setting the id directly stands for a rule raising its popup while the notice is open. The
    // notice's lines stay in shell().notices, from which it can come back.
    shell().popupId = PopupId::GameSaved;
    runMain(2);
    EXPECT_EQ(shell().popupId, PopupId::GameSaved);
    clickAt(320, 240);
    runMain(6);
    EXPECT_EQ(shell().popupId, PopupId::FilesNotLoaded);
    EXPECT_NE(shownText().find("gfx/select.jpg: is empty"), std::string::npos) << shownText();

    // The stop is asked for first and another popup set after it, so one frame must put CannotGoOn
    // back on top. The picture's line has to survive in the new text.
    stopGame(game(), "a problem the game cannot go on with");
    shell().popupId = PopupId::GameSaved;
    runMain(1);
    EXPECT_EQ(shell().popupId, PopupId::CannotGoOn);
    EXPECT_NE(shownText().find("gfx/select.jpg"), std::string::npos) << "the open notice's lines join it";
}

// Seven refusals are more than the box can list: the title still counts all 7, while the text ends
// its list early and says how many more there are.
TEST_F(Notices, ManyRefusalsAreCutToTheBoxAndCounted) {
    for (const char* sound : {"click", "over", "click2", "save", "buu", "goal", "shotsave"}) {
        // A folder in the file's place makes a sound that exists but cannot be read. The file must
        // go first, since create_directory fails where a file of that name stands.
        fs::remove(h.folder.file(std::string("snd/") + sound + ".ogg"));
        fs::create_directory(h.folder.file(std::string("snd/") + sound + ".ogg"));
    }
    openTitle();
    runMain(2);
    ASSERT_EQ(shell().popupId, PopupId::FilesNotLoaded);
    const PopupText shown = noticeText(shell().notices, game().fonts.small);
    EXPECT_EQ(shown.title, "7 game files are damaged or missing");
    EXPECT_NE(shown.text.find("snd/click.ogg: is a folder, not a file"), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find(" more."), std::string::npos) << shown.text;
    // Wraps the text at the popup's own width and line gap and counts the lines, so long entries
    // that break into two count twice against what the box holds.
    const auto lines = layoutTextBox(game().fonts.small.glyphs, shown.text, 0, kPopupTextWidth, 0, 0, 0, kPopupLineGap);
    EXPECT_LE(static_cast<int>(lines.lines.size()), popupTextLines(game().fonts.small));
}

}  // namespace
}  // namespace sh
