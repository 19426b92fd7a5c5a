// The user's match through the real screens: from the career main screen's next-match button to
// the report and back, at Instant and with strategic saves, with the speed buttons working while
// a save is open.

#include <filesystem>

#include "engine/picture_io.h"
#include "match/arcade_save.h"
#include "match/match_input.h"
#include "match/match_state.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

// The item that clickItem presses on the career main screen to open the match.
constexpr int kNextMatch = 1;

// These tests play through the shell as a user would, with clicks, pointer moves and frames, and
// read the live match state to see what came of it. Set-up goes from a quick career to the match
// screen, so each test begins before kick-off with the clock paused. Because shots come from
// draws, the tests that need one wait for it and skip when none comes.
class MatchPlay : public test::PlayTest {
protected:
    void SetUp() override {
        quickCareer();
        click(300, 120);  // closes the tutorial
        // Strategic saves are the default here; the mouse game's test switches the preference
        // before the clock starts.
        shell().prefs.arcadeMode = 0;
        clickItem(kNextMatch);
        ASSERT_EQ(shell().currentScreen, ScreenId::Match);
    }
    MatchState& match() { return game().session.match; }

    // Keeps a frame for a look at the screen (not compared).
    void keepFrame(const std::string& name) {
        // The folder has to exist before the picture is written into it.
        std::filesystem::create_directories(SH_ARTIFACT_DIR);
        writePictureFile(kit.screen(), std::string(SH_ARTIFACT_DIR) + "/" + name + ".png", ScreenshotFormat::Png);
    }
    bool runUntilShot() {
        return runUntil([this] { return match().shotKind != NoShot || match().half != FirstHalf; });
    }
};

TEST_F(MatchPlay, AtInstantTheMatchRunsToTheReportAndBooksTheSeason) {
    const int day = world().saved.leagueDay;
    keepFrame("match-setup");
    EXPECT_EQ(match().speed, SpeedPaused);
    EXPECT_EQ(match().minute, 0);
    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([this] { return match().half == SecondHalf; }, 5000));
    keepFrame("match-half-time");
    EXPECT_EQ(match().minute, 45);
    EXPECT_EQ(match().speed, SpeedStopped) << "the clock waits for a speed after half time";
    // Half time stopped the clock, so without a second click the match would stay at minute 45.
    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([this] { return match().half == MatchFinished; }, 5000));
    // Gives the screen time to lay itself out for full time before its items are counted.
    runFrames(2);
    keepFrame("match-full-time");
    EXPECT_GE(match().minute, 90);
    EXPECT_EQ(shell().layout.itemCount, 2) << "only the finish button reacts";
    // Read before the finish click, because that click leaves the match and books the season this
    // is compared with.
    const i16 conceded = world().career.team == match().homeTeam ? match().awayGoals : match().homeGoals;
    // At full time the same item finishes the match, so the click opens the report instead of
    // pausing.
    clickItem(kPauseButton);
    ASSERT_EQ(shell().currentScreen, ScreenId::MatchReport);
    runFrames(2);
    keepFrame("report");
    EXPECT_EQ(world().saved.leagueDay, day + 1);
    EXPECT_EQ(career().seasonStats[0].played, 1);
    EXPECT_EQ(career().seasonStats[0].goalsConceded, conceded);
    click(300, 300);
    EXPECT_EQ(shell().currentScreen, ScreenId::CareerMain);
}

TEST_F(MatchPlay, AStrategicSaveIsChosenWithAClickOnItsRowAndTheSpeedButtonsStillWork) {
    clickItem(SpeedFast);
    // A pass ends with a shot, with full time or with the clock stopped at half time; the limit
    // keeps the loop finite.
    for (int shots = 0; shots < 20 && match().half != MatchFinished; ++shots) {
        ASSERT_TRUE(runUntil(
            [this] {
                // The stopped clock must end the wait too, as no shot can come until a speed is
                // clicked again.
                return match().shotKind != NoShot || match().half == MatchFinished || match().speed == SpeedStopped;
            },
            20000));
        if (match().speed == SpeedStopped && match().half != MatchFinished) {
            clickItem(SpeedFast);
            continue;
        }
        if (match().shotKind == NoShot) break;
        // The shot starts in its set-up phase and needs frames to reach the choice.
        runFrames(2);
        ASSERT_EQ(match().savePhase, SaveChoosing);
        keepFrame("strategic-choosing");
        clickItem(kPauseButton);  // the speed buttons keep working while the save is open
        EXPECT_EQ(match().speed, SpeedPaused);
        EXPECT_EQ(match().savePhase, SaveChoosing);
        const int prestige = career().prestigePoints;
        click(300, optionRowMiddleY(2));
        ASSERT_EQ(match().savePhase, SaveResult);
        runFrames(2);
        keepFrame(match().lastShotWasGoal ? "strategic-goal" : "strategic-save");
        // prestigeChange holds the size of the change without a sign, so a goal that cost 4 points
        // must show as a difference of -4.
        EXPECT_EQ(career().prestigePoints - prestige,
                  match().lastShotWasGoal ? -match().prestigeChange : match().prestigeChange);
        click(300, 300);
        EXPECT_EQ(match().shotKind, NoShot) << "the click after the result goes back to the match";
        clickItem(SpeedFast);
        // One save played through is enough; the loop exists only to reach a first shot.
        return;
    }
    GTEST_SKIP() << "no shot came in this match";
}

// The mouse game through the screen: the click on the introduction starts it, the pointer gives
// way to the gloves, which follow it, and the click on the result returns to the match.
TEST_F(MatchPlay, AnArcadeSaveIsPlayedWithTheMouse) {
    shell().prefs.arcadeMode = 1;
    clickItem(SpeedFast);
    // Half time ends the wait as well, so a first half without a shot leads to the skip below.
    ASSERT_TRUE(runUntil([this] { return match().shotKind != NoShot || match().half == SecondHalf; }, 20000));
    if (match().shotKind == NoShot) GTEST_SKIP() << "no shot came in the first half";
    runFrames(2);
    EXPECT_EQ(match().savePhase, ArcadeIntro);
    keepFrame("arcade-intro");
    click(320, 280);
    EXPECT_EQ(match().savePhase, ArcadePlacing);
    ASSERT_TRUE(game().screens[ScreenId::Match].ownsPointer(game())) << "the gloves take the pointer's place";
    kit.atTime(kit.nowMs() + 1, input::move(200, 200));
    runFrames(10);
    // Only the direction is checked, since how far the gloves get in ten frames depends on the
    // keeper's skills.
    EXPECT_LT(match().glovesX, 320) << "the gloves head for the pointer";
    EXPECT_LT(match().glovesY, 280);
    // No click is needed here: placing ends by itself after about one and a half seconds.
    ASSERT_TRUE(runUntil([this] { return match().savePhase == ArcadeFlight; }, 500));
    runFrames(10);
    keepFrame("arcade-flight");
    ASSERT_TRUE(runUntil([this] { return match().savePhase == ArcadeResult; }, 2000));
    runFrames(2);
    keepFrame("arcade-result");
    // The pointer is back for the result, where a click leads to the match again.
    EXPECT_FALSE(game().screens[ScreenId::Match].ownsPointer(game()));
    click(320, 280);
    EXPECT_EQ(match().shotKind, NoShot);
}

TEST_F(MatchPlay, F4RedrawsTheMatchWithoutSettingItUpAgain) {
    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([this] { return match().minute >= 20; }, 5000));
    // Setting the match up again would start from minute 0 and draw a new goal limit, so these two
    // values show whether that happened.
    const i16 minute = match().minute, homeLimit = match().homeGoalLimit;
    pressKey(key::F4);
    // The clock keeps running at Instant while the key is handled, so the minute may have grown
    // but must not have dropped.
    EXPECT_GE(match().minute, minute) << "the match goes on from where it was";
    EXPECT_EQ(match().homeGoalLimit, homeLimit);
}

}  // namespace
}  // namespace sh
