// A new career made the way the player makes it: clicks, held buttons and typing on the real
// title screen, through both new-career pages to the career main screen.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/regions.h"
#include "career/keeper_creation.h"
#include "career/title_screen.h"
#include "engine/picture_io.h"
#include "shell/main_loop.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

// Item numbers index the layout of the page on show, so they are reused: 2 lowers the reflexes on
// the creation page and picks Spain on the name and club page.
constexpr int kPlusHandling = 5, kMinusReflexes = 2, kPreviousFace = 13, kNextFace = 14;
constexpr int kReset = 15, kNext = 16, kStartButton = 9;
// A flag's item number equals Team::nation of its clubs and is one above Career::leagueNation:
// England is item 4 and leagueNation 3.
constexpr int kGermany = 1, kSpain = 2, kEngland = 4;

// The middle of start list row r.
constexpr int kRowX = 511;
// Row 0 is clicked at y 200 and row 4, the last, at 300; row 5 would be at 325, below the list.
constexpr int rowY(int r) { return 200 + 25 * r; }

// Each test starts at the title menu and goes through the creation page. NEXT works only once the
// skill pool is empty, so a test that needs the name and club page spends all 30 points first.
class NewCareer : public test::PlayTest {
protected:
    // One skill cannot take all the points: handling stops at 105 after 21 steps of 5, which
    // leaves 30 - 21 = 9. The reflexes button, item 6, takes those 9, and then NEXT opens the
    // second page.
    void toNameAndClubPage() {
        openTitle();
        clickItem(1);
        ASSERT_TRUE(
            holdItemUntil(kPlusHandling, [this] { return game().state<TitleState>().creation.skillPool == 9; }));
        ASSERT_TRUE(holdItemUntil(6, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
        clickItem(kNext);
    }
};

TEST_F(NewCareer, ClicksAndTypingReachTheMainScreenWithTheCareerMade) {
    openTitle();
    clickItem(1);
    ASSERT_EQ(game().state<TitleState>().page, TitlePage::KeeperCreation);
    EXPECT_EQ(shell().layout.itemCount, 17);
    EXPECT_EQ(game().state<TitleState>().creation.skillPool, 30);
    // Kept for the comparison at the end: the age is already drawn when the creation page opens,
    // and starting at a club must not draw it again.
    const int retirementAge = career().retirementAge;
    EXPECT_GE(retirementAge, 34);
    EXPECT_LE(retirementAge, 42);

    // Handling 50, reflexes 45 and jumping 30 cost 10 + 9 + 6 = 25 points, so 5 are left when NEXT
    // is first tried; they then become the 25 of charisma.
    ASSERT_TRUE(holdItemUntil(kPlusHandling, [this] { return career().handling == 50; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return career().reflexes == 45; }));
    ASSERT_TRUE(holdItemUntil(7, [this] { return career().jumping == 30; }));
    clickItem(kNext);
    EXPECT_EQ(game().state<TitleState>().page, TitlePage::KeeperCreation) << "points are left: NEXT does nothing";
    ASSERT_TRUE(holdItemUntil(8, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    EXPECT_EQ(career().charisma, 25);
    clickItem(kNextFace, 400);
    clickItem(kNextFace, 400);
    ASSERT_EQ(career().face, 2);
    clickItem(kNext);
    ASSERT_EQ(game().state<TitleState>().page, TitlePage::NameAndClub);
    EXPECT_EQ(shell().layout.itemCount, 10);

    typeText("Jon Keeps");
    EXPECT_STREQ(career().name, "Jon Keeps") << "the first key replaced the default name";
    // The two backspaces cut the name to "Jon Kee" before "van" is added, so typing after the
    // first key edits the name and no longer replaces it.
    typeText("\b\bvan");
    EXPECT_STREQ(career().name, "Jon Keevan");

    click(kRowX, rowY(0));
    EXPECT_EQ(career().team, 0) << "the list does not react before a nationality";
    // START needs a club, and team is still 0, so the title screen stays.
    clickItem(kStartButton);
    EXPECT_EQ(shell().currentScreen, ScreenId::Title);

    clickItem(kEngland);
    ASSERT_EQ(career().leagueNation, 3);
    click(kRowX, rowY(3));
    const int team = career().team;
    ASSERT_GT(team, 0);
    EXPECT_EQ(team, world().orderList[3]) << "the club of the row clicked";

    // Must be read before START, which writes player 0 over the first keeper in the squad.
    const int displaced = world().teams[team].squad[0];
    clickItem(kStartButton);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);

    const Career& c = career();
    EXPECT_STREQ(c.name, "Jon Keevan");
    EXPECT_EQ(c.face, 2);
    EXPECT_EQ(c.handling + c.reflexes + c.jumping + c.charisma, 150) << "30 points of 5";
    EXPECT_EQ(c.age, 18);
    EXPECT_EQ(c.retirementAge, retirementAge);
    EXPECT_EQ(c.team, team);
    const Team& club = world().teams[team];
    EXPECT_EQ(club.squad[0], 0) << "the user keeps goal";
    EXPECT_EQ(world().players[displaced].team, team) << "the keeper he replaced keeps his club";
    EXPECT_EQ(world().players[0].team, team) << "the ranking on entry copied the club";
    EXPECT_EQ(world().players[0].shirtNumber, 1);
    EXPECT_EQ(world().players[0].squadStatus, Starting);
    EXPECT_EQ(world().players[club.squad[1]].squadStatus, Substitute);
    EXPECT_EQ(world().players[club.squad[2]].squadStatus, NotSelected);
    EXPECT_EQ(shell().popupId, PopupId::Tutorial) << "a first start shows the tutorial";
    EXPECT_EQ(shell().layout.itemCount, 6);
    EXPECT_TRUE(shell().gameInProgress);
}

// Held from a standing start: one step at once, then pauses of 275, 250, ... ms down to 100 ms.
TEST_F(NewCareer, HeldPlusButtonSpeedsUpAndStopsAt105) {
    openTitle();
    clickItem(1);
    const LayoutItem& plus = shell().layout.items[kPlusHandling];
    kit.atTime(kit.nowMs() + 400, input::move(plus.x + 5, plus.y + 5));
    // No release is queued until the steps are counted, so the button stays down and repeats by
    // itself.
    kit.atTime(kit.nowMs() + 401, input::leftDown());
    std::vector<std::uint32_t> steps;
    std::vector<int> handling;
    int clicks = 0;
    // Frames are run one at a time so that each step can be given its own time. The steps are
    // counted by their sound, because handling stops changing at 105 while the repeats go on. The
    // 20000 ms limit ends the loop if the sounds cease, and the size check after it then fails.
    while (steps.size() < 24 && kit.nowMs() < 20000) {
        mainFrame(game());
        const int heard = soundsPlayed("snd/click2.ogg");
        if (heard > clicks) {
            clicks = heard;
            steps.push_back(kit.nowMs());
            handling.push_back(career().handling);
        }
    }
    ASSERT_EQ(steps.size(), 24u);
    EXPECT_EQ(handling[0], 5);
    EXPECT_EQ(handling[20], 105) << "21 steps";
    EXPECT_EQ(handling[23], 105) << "further steps do nothing";
    EXPECT_EQ(game().state<TitleState>().creation.skillPool, 9);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        // The pause before step k: 275 for k = 1, 125 for k = 7 and 100 for k = 8, where the lower
        // limit takes over for the rest.
        const int delay = std::max(300 - 25 * static_cast<int>(k), 100);
        const std::uint32_t gap = steps[k] - steps[k - 1];
        // The pause has to be exceeded, not just reached: a first gap of 275 would fail, while 276
        // to 289 pass.
        EXPECT_GT(gap, static_cast<std::uint32_t>(delay)) << "step " << k;
        EXPECT_LE(gap, static_cast<std::uint32_t>(delay + 14)) << "step " << k << ": due within a frame";
    }

    kit.atTime(kit.nowMs() + 1, input::leftUp());
    runScript();
    EXPECT_EQ(shell().layout.repeatDelay, 300) << "back to a slow start once let go";
    // The reflexes were not raised in this test, so this click tries to go below 0.
    clickItem(kMinusReflexes, 400);
    EXPECT_EQ(career().reflexes, 0);
    EXPECT_EQ(game().state<TitleState>().creation.skillPool, 9) << "a skill at 0 gives no point back";
}

TEST_F(NewCareer, FaceArrowsWrapAndResetStartsOver) {
    openTitle();
    clickItem(1);
    // There are ten faces, 0 to 9: one step back from 0 gives 9, and one step on from 9 gives 0.
    clickItem(kPreviousFace, 400);
    EXPECT_EQ(career().face, 9);
    clickItem(kNextFace, 400);
    EXPECT_EQ(career().face, 0);
    clickItem(kNextFace, 400);
    clickItem(kPlusHandling, 400);
    clickItem(kPlusHandling, 400);
    // Face, handling and pool are all moved off their starting values first, so that RESET has
    // something to undo in each.
    ASSERT_EQ(career().face, 1);
    ASSERT_EQ(game().state<TitleState>().creation.skillPool, 28);
    clickItem(kReset);
    EXPECT_EQ(career().face, 0);
    EXPECT_EQ(career().handling, 0);
    EXPECT_EQ(game().state<TitleState>().creation.skillPool, 30);
}

TEST_F(NewCareer, AnotherNationalityClearsTheChosenClub) {
    openTitle();
    clickItem(1);
    ASSERT_TRUE(holdItemUntil(kPlusHandling, [this] { return game().state<TitleState>().creation.skillPool == 9; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    clickItem(kNext);
    clickItem(kGermany);
    click(kRowX, rowY(1));
    // Remembered so that the end of the test can look at the club that was chosen and then given
    // up.
    const int german = career().team;
    ASSERT_GT(german, 0);
    EXPECT_EQ(world().teams[german].nation, 1);

    clickItem(kSpain);
    EXPECT_EQ(career().leagueNation, 1);
    EXPECT_EQ(career().team, 0);
    clickItem(kStartButton);
    EXPECT_EQ(shell().currentScreen, ScreenId::Title) << "no club: START does nothing";

    click(kRowX, rowY(4));
    const int spanish = career().team;
    ASSERT_GT(spanish, 0);
    EXPECT_EQ(world().teams[spanish].nation, 2);
    clickItem(kStartButton);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_EQ(world().teams[spanish].squad[0], 0);
    // This would fail if a click on a club already put player 0 in its squad and the change of
    // nation left him there.
    EXPECT_NE(world().teams[german].squad[0], 0) << "the German club kept its keeper";
}

// Keys come faster than frames (a burst, 5 ms and 30 ms apart) and a club is clicked the moment
// the last one is typed: every letter, the accented ones as their Latin-1 codes, is in the name.
TEST_F(NewCareer, ANameTypedFastArrivesWholeEvenWithAClickRightAfter) {
    openTitle();
    clickItem(1);
    ASSERT_TRUE(holdItemUntil(kPlusHandling, [this] { return game().state<TitleState>().creation.skillPool == 9; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    clickItem(kNext);
    clickItem(kEngland);
    // Each entry is one text event in UTF-8. The two bytes C3 A9 must end up as the single byte E9
    // in the name, and C3 BC as FC.
    const std::vector<std::string> letters = {"J", "o", "s", "\xC3\xA9", " ", "M", "\xC3\xBC", "l", "l", "e", "r"};
    // With a gap of 0 the eleven letters and the mouse press all carry the same time, so only the
    // order in which they are queued puts the letters before the click.
    for (const std::uint32_t gapMs : {0u, 5u, 30u}) {
        SCOPED_TRACE(gapMs);
        shell().text.textLength = 0;  // the first key replaces the name, as after a commit
        // Cleared on each pass, or the club chosen in the pass before would satisfy the check at
        // the end.
        career().team = 0;
        const std::uint32_t start = kit.nowMs() + 1;
        std::uint32_t at = start;
        for (const std::string& letter : letters) {
            kit.atTime(at, input::text(letter));
            at += gapMs;
        }
        // The time has already moved on after the last letter, so the press follows it by one gap,
        // and the release comes 40 ms later.
        kit.atTime(at, input::move(kRowX, rowY(2)));
        kit.atTime(at, input::leftDown());
        kit.atTime(at + 40, input::leftUp());
        runScript();
        // A hex escape takes in every hex digit that follows it. The space and the l end these
        // two; a name with a letter from a to f there would need a split literal.
        EXPECT_STREQ(career().name, "Jos\xE9 M\xFCller");
        EXPECT_GT(career().team, 0) << "the click chose the club";
    }
}

TEST_F(NewCareer, OnlyTheRowsOfTheStartListCanBeChosen) {
    openTitle();
    clickItem(1);
    ASSERT_TRUE(holdItemUntil(kPlusHandling, [this] { return game().state<TitleState>().creation.skillPool == 9; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    clickItem(kNext);
    clickItem(kEngland);
    // Which pointer positions are rows is the rule test's table; the would-be sixth row, with a
    // sixth club there to take, is not one.
    ASSERT_NE(world().orderList[5], 0) << "a sixth club exists";
    click(kRowX, rowY(5));
    EXPECT_EQ(career().team, 0);

    // A nation with only four clubs in its top division offers four rows, not a stale fifth.
    for (int t = 1, kept = 0; t < world().teamCount; ++t) {
        Team& club = world().teams[t];
        // The count goes up only for top-division clubs of nation 6, because the tests before it
        // must hold first. The first four stay, and the fifth and later ones are moved down.
        if (club.nation == 6 && club.division == TopDivision && ++kept > 4) club.division = SecondDivision;
    }
    // Puts a club of the previous nation in the fifth slot before the nation changes, so a
    // leftover there is a real club that a click on row 4 could pick up.
    world().orderList[4] = world().orderList[0];
    clickItem(6);  // NETHERLAND
    EXPECT_EQ(game().state<TitleState>().creation.startListRows, 4);
    click(kRowX, rowY(4));
    EXPECT_EQ(career().team, 0);
    // Row 3 is the last of the four and must still work.
    click(kRowX, rowY(3));
    EXPECT_EQ(world().teams[career().team].nation, 6);
}

// Whether the frame shows the left edge of `mark` (a region of the title sheet) with the mark's
// top-left at x, y: that edge is the gold of the ring or the plate, where no flag or name lies.
bool showsMarkEdge(const Image& frame, const Image& sheet, const regions::Region& mark, int x, int y) {
    constexpr int kTolerance = 8;  // per channel
    // The mark's first and last pixel rows are left out, so a mark 20 high is compared on 18 rows.
    for (int row = 1; row < mark.height() - 1; ++row) {
        const std::uint8_t* shown = frame.pixel(x, y + row);
        const std::uint8_t* painted = sheet.pixel(mark.left, mark.top + row);
        // One channel more than 8 away on a single row is enough to say the mark is not there.
        for (int c = 0; c < 3; ++c)
            if (std::abs(shown[c] - painted[c]) > kTolerance) return false;
    }
    return true;
}

TEST_F(NewCareer, OnlyTheChosenNationAndClubAreMarked) {
    const auto sheet = loadPictureFile(std::string(SH_GAME_DIR) + "/gfx/select.jpg");
    ASSERT_TRUE(sheet.has_value());
    toNameAndClubPage();
    const regions::Region& ring = regions::T_NATSEL;
    const auto ringShownAt = [&](int flagItem) {
        const LayoutItem& flag = shell().layout.items[flagItem];
        // The ring is centred on its flag: if it is 10 pixels wider, its left edge lies 5 pixels
        // left of the flag's.
        return showsMarkEdge(kit.lastFrame(), *sheet, ring, flag.x - (ring.width() - flag.width) / 2,
                             flag.y - (ring.height() - flag.height) / 2);
    };
    constexpr int kFlagItems = 6;
    // For each choice all six flags are looked at, so a ring left behind on the flag chosen before
    // fails as surely as a missing one.
    for (int chosen = 1; chosen <= kFlagItems; ++chosen) {
        clickItem(chosen);
        runFrames(1);
        for (int flag = 1; flag <= kFlagItems; ++flag)
            EXPECT_EQ(ringShownAt(flag), flag == chosen) << "flag " << flag << " with flag " << chosen << " chosen";
    }

    // The plate sits centred on the list under the chosen row's name, on no other row.
    const regions::Region& plate = regions::T_CLUBSEL;
    constexpr int kListLeft = 414, kListRight = 609, kFirstNameY = 197, kRowPitch = 25, kRows = 5;
    // The list is 195 pixels wide, so a plate of 185 would start 5 pixels in, at x 419.
    const int plateX = kListLeft + (kListRight - kListLeft - plate.width()) / 2;
    // How far the plate's top lies above the top of the name: a plate of 25 around a line of 15
    // starts 5 higher, which for row 2 is 197 + 50 - 5 = 242.
    const int plateAbove = (plate.height() - game().fonts.small.lineHeight()) / 2;
    for (int chosen : {0, 3}) {
        click(kRowX, rowY(chosen));
        runFrames(1);
        ASSERT_GT(career().team, 0);
        for (int row = 0; row < kRows; ++row)
            EXPECT_EQ(showsMarkEdge(kit.lastFrame(), *sheet, plate, plateX, kFirstNameY + kRowPitch * row - plateAbove),
                      row == chosen)
                << "row " << row << " with row " << chosen << " chosen";
    }
}

}  // namespace
}  // namespace sh
