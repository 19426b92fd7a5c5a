// The season end through the real screens: a season sat out to its last day, the summary page,
// the press that opens the offers page and picks a row, taking an offer or staying, and the new
// season's main screen; a relegated user who may not stay; the best keeper in the world at the
// top of his ranking window; F4 that must not close the season twice.

#include "match/match_input.h"
#include "season/season_end.h"
#include "season_end_fixture.h"
#include "shell/picture_regions.h"

namespace sh {
namespace {

using Play = test::SeasonEndPlay;

// The rows 42 pixels apart from y 75: y 169 is in hover row 2, y 245 (inside the panel drawn for
// row 3, 207 to 247) in hover row 4.
constexpr int kHoverRow2Y = 169, kRow4InRow3PanelY = 245;

bool sameArea(const Image& a, const Image& b, const Region& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            for (int ch = 0; ch < 3; ++ch)
                if (a.pixel(x, y)[ch] != b.pixel(x, y)[ch]) return false;
    return true;
}

SeasonEndState termsOf(World& w, int row) {
    SeasonEndState terms;
    Rng scratch;
    offerTerms(w, scratch, terms, row);
    return terms;
}

TEST_F(Play, ASeasonSatOutToItsLastDayEndsOnTheSummaryThenAnOfferIsTaken) {
    const int team = career().team, age = career().age;
    // Kept unfit (a week's rest would heal him), so each press sits the day out; a warning window
    // takes a press of its own.
    for (int press = 0; press < 2 * lastDay() && shell().currentScreen != ScreenId::SeasonEnd; ++press) {
        if (shell().popupId != PopupId::None) closeWindow();
        career().condition = kUnfit;
        clickItem(kNextMatch);
        if (shell().currentScreen == ScreenId::MatchReport) click(300, 300);
    }
    ASSERT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    EXPECT_EQ(world().saved.leagueDay, lastDay() + 1);
    EXPECT_EQ(career().seasonStats[0].played, 0) << "every day sat out";
    EXPECT_EQ(seasonEnd().page, 0);
    EXPECT_EQ(std::string(shell().messageText).rfind("That was", 0), 0u) << shell().messageText;

    // F4 redraws: no second close (contract year, relegations, offers).
    const i16 years = career().contractYears();
    i16 offers[kOfferCount], divisions[kTeamTableSize];
    std::copy(std::begin(career().offers), std::end(career().offers), offers);
    for (int t = 0; t < kTeamTableSize; ++t) divisions[t] = world().teams[t].division;
    pressKey(key::F4);
    EXPECT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    EXPECT_EQ(career().contractYears(), years);
    EXPECT_TRUE(std::equal(std::begin(offers), std::end(offers), career().offers));
    for (int t = 0; t < kTeamTableSize; ++t) EXPECT_EQ(world().teams[t].division, divisions[t]) << "team " << t;

    // The press that leaves the summary picks the row under the pointer, with its terms at once.
    kit.atTime(kit.nowMs() + 1, input::move(kRowsX, kHoverRow2Y));
    kit.atTime(kit.nowMs() + 20, input::leftDown());
    kit.atTime(kit.nowMs() + 60, input::leftUp());
    ASSERT_TRUE(runUntil([this] { return seasonEnd().page == 1; }));
    EXPECT_EQ(seasonEnd().selectedRow, 2);
    EXPECT_EQ(hoveredRow(), 2);
    const SeasonEndState row2 = termsOf(world(), 2);
    EXPECT_EQ(seasonEnd().offeredYears, row2.offeredYears);
    EXPECT_EQ(seasonEnd().offeredOpinion, row2.offeredOpinion);
    for (int k = 0; k < kOfferCount; ++k) {
        const int keeper = seasonEnd().offerKeepers[k];
        ASSERT_GE(keeper, 1) << "row " << k;
        EXPECT_EQ(world().players[keeper].team, career().offers[k]);
        EXPECT_EQ(world().players[keeper].squadStatus, Starting);
    }
    runScript();

    click(kRowsX, kRow4InRow3PanelY);
    ASSERT_EQ(seasonEnd().selectedRow, 4);
    const SeasonEndState row4 = termsOf(world(), 4);
    EXPECT_EQ(seasonEnd().offeredYears, row4.offeredYears);
    const int club = career().offers[4], keeper = seasonEnd().offerKeepers[4];

    clickItem(kAcceptButton);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_EQ(shell().popupId, PopupId::NewSeason);
    EXPECT_EQ(career().team, club);
    EXPECT_EQ(world().teams[club].squad[0], 0);
    EXPECT_EQ(world().teams[team].squad[0], keeper) << "the new club's keeper moves to the old club";
    EXPECT_EQ(career().contractYears(), row4.offeredYears);
    EXPECT_EQ(career().coachOpinion, row4.offeredOpinion);
    EXPECT_EQ(world().saved.leagueDay, 1);
    EXPECT_EQ(world().saved.seasonIndex, 1);
    EXPECT_EQ(career().age, age + 1);
}

TEST_F(Play, StayingKeepsTheClubRenewsTheContractAndStartsTheNextSeason) {
    setPoints(90, 10);
    career().contractYears() = 1;  // runs out at this season end
    career().coachOpinion = 8;
    const int team = career().team;
    sitOutTheLastDay();
    ASSERT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    ASSERT_EQ(world().saved.relegated, 0);
    click(100, 100);  // off the offer rows: row 0
    ASSERT_EQ(seasonEnd().page, 1);
    EXPECT_EQ(seasonEnd().selectedRow, 0);
    EXPECT_EQ(shell().layout.items[kStayButton].state, 1);
    clickItem(kStayButton);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    EXPECT_EQ(shell().popupId, PopupId::NewSeason);
    EXPECT_EQ(career().team, team);
    EXPECT_EQ(career().contractYears(), 3) << "renewed for three years by a coach above 7";
    EXPECT_EQ(career().coachOpinion, 8);
    EXPECT_EQ(world().saved.leagueDay, 1);
}

TEST_F(Play, ARelegatedUserMustLeaveAndCannotPressStay) {
    setPoints(0, 50);
    career().contractYears() = 3;
    const int team = career().team;
    sitOutTheLastDay();
    ASSERT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    ASSERT_EQ(world().saved.relegated, 1);
    click(100, 100);
    ASSERT_EQ(seasonEnd().page, 1);
    // The pointer on the button's right end, clear of the part compared below.
    const LayoutItem stay = shell().layout.items[kStayButton];
    const int x = stay.x + stay.width - 5, y = stay.y + stay.height - 6;
    kit.atTime(kit.nowMs() + 1, input::move(x, y));
    runScript();
    EXPECT_EQ(shell().layout.items[kStayButton].state, -1);
    EXPECT_EQ(shell().layout.hoveredItem, 0) << "the stay button does not light";

    // The button shows its plain look with the "You must leave" caption.
    const Image shown = kit.lastFrame();
    kit.beginFrame(0, 0, 0, 1, true);
    blitRegion(kit, game().pictures[kOfficePicture].picture, regions::O_OFFBG, 0, 0);
    const std::string name = fieldText(world().teams[team].name, sizeof world().teams[team].name);
    drawInPlace(kit, game().fonts, kStayCaptionPlace, withName(kMustLeaveText, name));
    Region caption = regions::O_STAY_SITE;
    caption.right = x - 10;
    EXPECT_TRUE(sameArea(shown, kit.screen(), caption));

    click(x, y);
    EXPECT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    EXPECT_EQ(career().team, team);
    EXPECT_EQ(world().saved.leagueDay, lastDay() + 1) << "no new season";
}

// Rank 0 opens the window at -1: rows 1 to 5 are the first five of the ranking, his own first
// and lit as the user's.
TEST_F(Play, TheBestKeeperInTheWorldSeesHimselfInTheFirstRow) {
    career().prestigePoints = 30000;
    sitOutTheLastDay();
    ASSERT_EQ(shell().currentScreen, ScreenId::SeasonEnd);
    ASSERT_EQ(career().worldRank, 0);
    EXPECT_EQ(seasonEnd().windowStart, -1);
    EXPECT_EQ(world().orderList[0], 0);
    kit.atTime(kit.nowMs() + 1, input::move(2, 470));
    runScript();
    const Image frame = kit.lastFrame();
    // Between the name and the prestige cell the bands show their grey: 0.6 for the user's own.
    const auto band = [&](int e) { return frame.pixel(295, rankingRowTop(e) + 6)[0]; };
    const int otherTeam = world().players[world().orderList[1]].team;
    ASSERT_NE(otherTeam, career().team);
    EXPECT_GT(band(1), band(2));
}

}  // namespace
}  // namespace sh
