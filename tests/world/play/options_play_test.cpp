// The options screen played through its buttons: save, load and delete round trips in the user
// folder, a damaged slot refused out loud, the option marks, the volumes and full screen, and the
// ways in and back from the title menu and the career main screen.

#include <filesystem>

#include "shell/main_loop.h"
#include "shell/notices.h"
#include "shell/screen_entry.h"
#include "support/headless_game.h"
#include "support/play_fixture.h"
#include "world/options.h"
#include "world/options_screen.h"

namespace sh {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Numbers handed to clickItem while the options screen is up. Easy to hard must stay consecutive,
// because the marks test loops over them and takes item - kEasy as the difficulty: 8, 9, 10 give
// 0, 1, 2.
constexpr int kLoad = 1, kSave = 2, kDelete = 3, kBack = 4, kExit = 5, kWindowed = 6, kArcade = 7;
constexpr int kEasy = 8, kHard = 10, kMusicDown = 11, kMusicUp = 12, kEffectsDown = 13, kEffectsUp = 14;
// These belong to the career main screen and the title menu. Numbering starts afresh on each
// screen, so 5 is also kExit here and 2 is also kSave.
constexpr int kMainOptions = 5, kTitleContinue = 2;

// Monday 4 March 2024, 09:05:01: the time the options screen notes on entry.
std::tm pinnedTime() {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    t.tm_year = 124, t.tm_mon = 2, t.tm_mday = 4, t.tm_wday = 1, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 1;
    return t;
}
// The day fills two places, hence the two spaces before the 4. This must be changed together with
// pinnedTime.
constexpr const char* kPinnedText = "Mon Mar  4 09:05:01 2024";

class Options : public test::PlayTest {
protected:
    // The calendar is a member of Game, so a test that builds another Game has to pin it again.
    void SetUp() override { game().calendar = pinnedTime; }

    // A failed ASSERT in a helper leaves only the helper; the calling test carries on from there.
    void careerToOptions() {
        quickCareer();
        click(300, 120);  // closes the tutorial window
        ASSERT_EQ(shell().popupId, PopupId::None);
        clickItem(kMainOptions);
        ASSERT_EQ(shell().currentScreen, ScreenId::Options);
    }
    // Looked up on each call, so it follows gamePtr when a test puts a new Game there.
    OptionsState& options() { return game().state<OptionsState>(); }
    void clickRow(int row) { click(270, kSlotRowTop + kSlotRowHeight * row + kSlotRowHeight / 2); }
    void closePopup() {
        click(300, 470);
        ASSERT_EQ(shell().popupId, PopupId::None);
    }
    // Goes through the game's own user folder, while slotBytes reads through the test's folder;
    // the tests rely on both naming the same file.
    std::string slotFile(int slot) const { return slotPath(gamePtr->folders.user, slot); }
    Bytes slotBytes(int slot) const { return folder.read("save/slot" + std::to_string(slot)); }
    // Encodes the live world in the form of a slot file, so it can be compared directly with the
    // bytes on disk.
    Bytes worldBytes() { return encodeSlot(world()); }
    // What a played week changes: points, a player's record, the day.
    void moveCareerOn() {
        career().prestigePoints = static_cast<i16>(career().prestigePoints + 7);
        world().players[200].goals = static_cast<i16>(world().players[200].goals + 1);
        world().saved.leagueDay = static_cast<i16>(world().saved.leagueDay + 1);
    }
    // Read from the live world, so the expected labels hold whichever club the career was given.
    std::string teamName() {
        const Team& t = world().teams[career().team];
        return fieldText(t.name, sizeof t.name);
    }
};

TEST_F(Options, SaveThenLoadGivesBackTheSavedCareerByteForByte) {
    careerToOptions();
    for (const std::string& label : options().slotLabels) EXPECT_EQ(label, kEmptySlotLabel);
    clickRow(3);
    EXPECT_EQ(options().selectedSlot, 3);
    clickItem(kSave);
    EXPECT_EQ(shell().popupId, PopupId::GameSaved);
    const std::string label = "Goalkeeper Name (" + teamName() + ")\n " + kPinnedText + "\n";
    EXPECT_EQ(options().slotLabels[3], label);
    // The label is stored in the career as well, which makes it part of the encoded world compared
    // below.
    EXPECT_EQ(fieldText(career().slotLabel, sizeof career().slotLabel), label);
    const Bytes saved = slotBytes(3);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both byte vectors.
    EXPECT_TRUE(saved == worldBytes()) << "the file is the world as it stood";
    closePopup();

    // The career moves on; loading brings back the saved one on the career main screen.
    clickItem(kBack);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    moveCareerOn();
    // Without a real difference here, the comparison after loading would pass even if the load did
    // nothing.
    ASSERT_FALSE(worldBytes() == saved);
    clickItem(kMainOptions);
    EXPECT_EQ(options().slotLabels[3], label) << "read back from the file";
    clickRow(3);
    clickItem(kLoad);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_TRUE(worldBytes() == saved);
    EXPECT_TRUE(slotBytes(3) == saved) << "loading leaves the file alone";
}

TEST_F(Options, DeleteMovesTheSlotAsideAndEmptiesItsRow) {
    careerToOptions();
    clickRow(0);
    clickItem(kSave);
    closePopup();
    const Bytes saved = slotBytes(0);
    // Row 0 is still selected after the save, so delete and the later load act on it without
    // another click.
    clickItem(kDelete);
    EXPECT_EQ(options().slotLabels[0], kEmptySlotLabel);
    EXPECT_FALSE(fs::exists(slotFile(0)));
    EXPECT_TRUE(folder.read("save/slot0.bak") == saved);

    // Loading an emptied slot is a silent no-op: no window, no change of screen and an untouched
    // world.
    const Bytes before = worldBytes();
    clickItem(kLoad);
    EXPECT_EQ(shell().currentScreen, ScreenId::Options) << "nothing to load";
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_TRUE(worldBytes() == before);
}

TEST_F(Options, DamagedSlotIsRefusedOutLoudWithTheWorldUnchanged) {
    careerToOptions();
    clickRow(5);
    clickItem(kSave);
    closePopup();
    const Bytes saved = slotBytes(5);
    // Cutting only the tail leaves the label readable, so the row can still say which save was
    // damaged.
    folder.write("save/slot5", Bytes(saved.begin(), saved.end() - 100));
    // A folder in the slot's place is present but yields no label, so this row falls back to the
    // fixed text.
    fs::create_directory(slotFile(6));
    pressKey(key::F4);  // the list is read again
    // The mark follows the time directly: the line feed that ends a saved label is dropped first.
    const std::string label = "Goalkeeper Name (" + teamName() + ")\n " + kPinnedText + " (damaged)";
    EXPECT_TRUE(options().shownLabels[5].ends_with(std::string("\n") + kPinnedText + " (damaged)"))
        << "shown whole: " << options().shownLabels[5];
    EXPECT_EQ(options().slotLabels[5], label);
    EXPECT_EQ(options().slotLabels[6], kDamagedSlotLabel);

    moveCareerOn();
    // Taken after the career moved on, so the world differs from the save and even a partly
    // applied load would show.
    const Bytes before = worldBytes();
    for (int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        clickRow(slot);
        ::testing::internal::CaptureStderr();
        clickItem(kLoad);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The refusal is reported twice: on stderr with the slot's full path, and in the notice
        // window with the path relative to the user folder.
        EXPECT_NE(said.find(slotFile(slot)), std::string::npos) << said;
        EXPECT_EQ(shell().currentScreen, ScreenId::Options);
        EXPECT_TRUE(worldBytes() == before) << "the world is as it was";
        ASSERT_EQ(shell().popupId, PopupId::FilesNotLoaded);
        const std::string shown = noticeText(shell().notices, game().fonts.small).text;
        EXPECT_NE(shown.find("save/slot" + std::to_string(slot) + ": "), std::string::npos) << shown;
        closePopup();
    }
}

TEST_F(Options, SavingNeedsAGameAndASlot) {
    careerToOptions();
    clickItem(kSave);
    EXPECT_EQ(shell().popupId, PopupId::None) << "no slot selected";
    // With no row chosen there is no single file to look for, so every slot is checked.
    for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_FALSE(fs::exists(slotFile(slot)));

    clickItem(kBack);
    goToScreen(game(), ScreenId::Title);  // no game in progress from here on
    clickItem(kTitleContinue);
    ASSERT_EQ(shell().currentScreen, ScreenId::Options);
    // This time a slot is selected, which leaves the lack of a running game as the only reason for
    // the save to do nothing.
    clickRow(2);
    clickItem(kSave);
    EXPECT_EQ(shell().popupId, PopupId::None);
    EXPECT_FALSE(fs::exists(slotFile(2)));
}

TEST_F(Options, ContinueGameOpensOptionsFromTheTitleAndBackReturnsThere) {
    openTitle();
    clickItem(kTitleContinue);
    ASSERT_EQ(shell().currentScreen, ScreenId::Options);
    // The screen notes where it was entered from, and the back button follows that note; the
    // second half shows it is replaced on the next entry.
    EXPECT_EQ(shell().returnScreen, ScreenId::Title);
    pressKey(key::F1);
    EXPECT_EQ(shell().popupId, PopupId::OptionsHelp);
    closePopup();
    clickItem(kBack);
    EXPECT_EQ(shell().currentScreen, ScreenId::Title);

    // From the career main screen back leads there.
    makeQuickKeeper();
    click(300, 120);
    clickItem(kMainOptions);
    EXPECT_EQ(shell().returnScreen, ScreenId::CareerMain);
    clickItem(kBack);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
}

TEST_F(Options, ASlotSavedInOneRunLoadsThroughContinueGameInTheNext) {
    careerToOptions();
    clickRow(9);
    clickItem(kSave);
    closePopup();
    const Bytes saved = slotBytes(9);
    clickItem(kExit);
    // Exit only raises a request; the next frame acts on it by returning false, and shutDown then
    // ends this run.
    EXPECT_FALSE(mainFrame(game())) << "the game window closes";
    shutDown(game());

    // The next run: a fresh game over the same folder.
    worldPtr = std::make_unique<World>();
    // Built on the world created just above, so nothing of the first run's career is left in
    // memory and the load can only take it from the file.
    gamePtr = std::make_unique<Game>(kit, *worldPtr, rng);
    game().calendar = pinnedTime;
    openTitle();
    clickItem(kTitleContinue);
    ASSERT_EQ(shell().currentScreen, ScreenId::Options);
    // Position 0 means the label starts with the keeper's name.
    EXPECT_EQ(options().slotLabels[9].find("Goalkeeper Name ("), 0u);
    clickRow(9);
    clickItem(kLoad);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_TRUE(shell().gameInProgress);
    EXPECT_TRUE(worldBytes() == saved);
}

TEST_F(Options, MarksToggleAndFullScreenIsSwitchedAtOnce) {
    openTitle();
    clickItem(kTitleContinue);
    ASSERT_EQ(shell().prefs.windowed, 1);
    ASSERT_FALSE(kit.isFullScreen());
    clickItem(kWindowed);
    EXPECT_EQ(shell().prefs.windowed, 0);
    EXPECT_TRUE(kit.isFullScreen()) << "switched by the click";
    clickItem(kWindowed);
    EXPECT_EQ(shell().prefs.windowed, 1);
    EXPECT_FALSE(kit.isFullScreen());

    // The starting value is not assumed; 1 - arcade is the other of the two marks.
    const int arcade = shell().prefs.arcadeMode;
    kit.clearSoundLog();
    clickItem(kArcade);
    EXPECT_EQ(soundsPlayed("snd/click.ogg"), 1) << "each press clicks";
    EXPECT_EQ(shell().prefs.arcadeMode, 1 - arcade);
    for (int item = kEasy; item <= kHard; ++item) {
        clickItem(item);
        EXPECT_EQ(shell().prefs.difficulty, item - kEasy);
    }
}

TEST_F(Options, VolumesStayWithinTheirRangeAndReachTheSoundLayer) {
    openTitle();
    clickItem(kTitleContinue);
    shell().prefs.musicVolume = 100;
    shell().prefs.effectsVolume = 10;
    const struct {
        // Rows run in order and each starts from the volumes the previous one left. A click moves
        // a volume by 10, so from 120 twelve clicks reach 0 and the thirteenth must hold it there.
        int item, clicks, music, effects;
    } steps[] = {
        {kMusicUp, 1, 110, 10},    {kMusicUp, 2, 120, 10},  // not above 120
        {kEffectsDown, 2, 120, 0},                          // not below 0
        {kEffectsUp, 3, 120, 30},  {kMusicDown, 13, 0, 30},
    };
    for (const auto& s : steps) {
        kit.clearSoundLog();
        for (int i = 0; i < s.clicks; ++i) clickItem(s.item);
        EXPECT_EQ(shell().prefs.musicVolume, s.music) << s.item;
        EXPECT_EQ(shell().prefs.effectsVolume, s.effects) << s.item;
        EXPECT_EQ(kit.musicMaster(), s.music) << "handed to the sound layer";
        EXPECT_EQ(kit.effectsMaster(), s.effects);
        int handed = 0;
        // Clicks at a limit count too: the second row goes 110, 120, 120 and still hands the
        // volumes over twice.
        for (const SoundRecord& r : kit.soundLog()) handed += r.kind == SoundRecord::Masters;
        EXPECT_EQ(handed, s.clicks) << "after every click";
    }
}

// The bars grow a pixel per 1.33 of volume from x 495; at 120 the music bar ends at x 586.
TEST_F(Options, VolumeBarsEndWhereTheVolumeSays) {
    openTitle();
    clickItem(kTitleContinue);
    // The last red pixel is 495 plus the whole part of volume / 1.33: 120 gives 90 and x 585, 60
    // gives 45 and x 540. At 0 the pixel at 495 is still red.
    const struct { int volume, lastRed; } cases[] = {{120, 585}, {0, 495}, {60, 540}};
    for (const auto& c : cases) {
        shell().prefs.musicVolume = static_cast<std::int16_t>(c.volume);
        runFrames(1);
        const Image& frame = kit.lastFrame();
        // Testing this pixel and its right neighbour together pins the end exactly; either check
        // alone would accept a bar that is too long or too short.
        EXPECT_TRUE(test::pixelIs(frame, c.lastRed, 243, 255, 0, 0)) << c.volume;
        EXPECT_FALSE(test::pixelIs(frame, c.lastRed + 1, 243, 255, 0, 0)) << c.volume;
    }
}

TEST_F(Options, ExitEndsTheGame) {
    openTitle();
    clickItem(kTitleContinue);
    clickItem(kExit);
    EXPECT_TRUE(shell().quitRequested);
    EXPECT_FALSE(mainFrame(game()));
}

// A label is shown on its first two lines, each cut to the row; a damaged file's mark stays whole.
TEST_F(Options, LabelsAreFittedToTheirRows) {
    openTitle();
    // Eighty of a wide letter overrun a row, which forces the cut.
    const std::string wide(80, 'W');
    const struct {
        std::string label, shownStart, shownEnd;
        int lines;
    } cases[] = {
        {"Sam (Hull)\n Mon Mar  4 09:05:01 2024\n", "Sam (Hull)\n Mon", "2024", 2},
        {wide + "\n" + wide + "\nthird\n", "WWW", "WWW", 2},
        {"one\ntwo\n" + wide + " (damaged)", "one\ntwo (damaged)", " (damaged)", 2},
        {wide + "\n" + wide + " (damaged)", "WWW", "W (damaged)", 2},
        {"Empty Savegame Slot", "Empty Savegame Slot", "Slot", 1},
    };
    for (const auto& c : cases) {
        // In the third case the mark sits on a line that is dropped, so it has to move up to the
        // end of the second.
        const std::string shown = fittedSlotLabel(game().fonts, c.label);
        EXPECT_EQ(shown.rfind(c.shownStart, 0), 0u) << shown;
        EXPECT_TRUE(shown.ends_with(c.shownEnd)) << shown;
        // Starts at 1 because the last line has no line feed after it. A trailing feed left in the
        // shown text would count as an extra line and fail the first case.
        int lines = 1;
        std::size_t start = 0;
        for (std::size_t end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
            EXPECT_LE(textWidth(game().fonts.small, shown.substr(start, end - start)),
                      kSlotLabelRight - kSlotLabelLeft);
        // The loop measures only lines that end in a line feed, so the last one is measured here.
        EXPECT_LE(textWidth(game().fonts.small, shown.substr(start)), kSlotLabelRight - kSlotLabelLeft);
        EXPECT_EQ(lines, c.lines) << shown;
    }
}

// Rows are picked from y 79 (row 0) to y 416 (row 9), between x 140 and 410.
TEST(OptionsRows, PointerPicksTheRowUnderIt) {
    // The cases sit on the edges. Rows 1 to 9 share y 111 to 416, 306 pixels or 34 each, so row 8
    // ends at 382; row 0 has only the 32 pixels from 79 to 110. Both x limits belong to the row,
    // and anything outside gives -1.
    const struct {
        int x, y, row;
    } cases[] = {{140, 79, 0},   {410, 110, 0}, {300, 111, 1},  {300, 382, 8}, {300, 416, 9},
                 {300, 417, -1}, {300, 78, -1}, {139, 200, -1}, {411, 200, -1}};
    for (const auto& c : cases) EXPECT_EQ(slotRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

}  // namespace
}  // namespace sh
