// The arcade save's mouse game frame by frame: the gloves' speed from the skills, the 27/28
// city-block edge between a save and a goal, a penalty on Hard, the accuracy line, and Instant
// abandoning the game.

#include <gtest/gtest.h>

#include "match/arcade_save.h"
#include "match/match_flow.h"
#include "match/saves.h"
#include "support/test_world.h"

namespace sh {
namespace {

class ArcadeSave : public ::testing::Test {
protected:
    void SetUp() override {
        rng = test::fixedClockRng(3);
        world = test::makeCareerWorld(rng);
        setUpMatch(*world, rng, match, news);
        match.shooter = match.homeLineup[9].player;
        match.shotKind = FreeKick;
        match.savePhase = ArcadeIntro;
        match.saveDifficulty = 0;
    }
    World& w() { return *world; }
    void skills(int all) { w().career.handling = w().career.reflexes = w().career.jumping = static_cast<i16>(all); }
    // One frame at now += 14 ms with the pointer at x, y.
    ArcadeFrame frame(int x, int y, int difficulty = 1) {
        now += 14;
        return arcadeFrame(w(), rng, match, news, x, y, now, stamp, difficulty);
    }
    // The introduction's set-up, then the click that starts placing the gloves.
    void startPlacing() {
        frame(320, 280);
        stamp = now;
        match.savePhase = ArcadePlacing;
    }

    Rng rng;
    std::unique_ptr<World> world;
    MatchState match;
    MatchNews news;
    std::uint32_t now = 10000, stamp = 10000;
};

TEST_F(ArcadeSave, GlovesMoveByTheSkillStepInEachPhase) {
    struct Case {
        int skill, placingStep, flightStep;
    } cases[] = {{0, 1, 1}, {100, 16, 5}, {50, 8, 3}};
    for (const Case& c : cases) {
        SetUp();
        skills(c.skill);
        startPlacing();
        frame(0, 0);  // the pointer copy is taken in this frame; the gloves head for it
        EXPECT_EQ(match.glovesX, kGlovesRestX - c.placingStep) << "skill " << c.skill;
        EXPECT_EQ(match.glovesY, kGlovesRestY - c.placingStep);
        match.savePhase = ArcadeFlight;
        const i16 x = match.glovesX;
        frame(0, 0);
        EXPECT_EQ(match.glovesX, x - c.flightStep) << "skill " << c.skill;
    }
}

TEST_F(ArcadeSave, PlacingLastsOneAndAHalfSecondsThenTheBallFlies) {
    startPlacing();
    const std::uint32_t started = stamp;
    while (match.savePhase == ArcadePlacing) frame(320, 280);
    EXPECT_GT(now - started, 1500u);
    EXPECT_LE(now - started, 1500u + 14u);
    EXPECT_FLOAT_EQ(match.ballZoom, 5.0f) << "the ball starts five times its size";
    EXPECT_FLOAT_EQ(match.ballAlpha, 0.0f);
}

// A flight to the end with the gloves parked so that the ball's reference point ends at a given
// city-block distance; 27 is a save, 28 a goal shown as 72 %.
TEST_F(ArcadeSave, TheEdgeBetweenASaveAndAGoalIsTwentySevenPixels) {
    for (int distance : {27, 28}) {
        SetUp();
        skills(0);
        startPlacing();
        match.targetX = match.ballX;  // the ball flies straight at the goal: it stays where it is
        match.targetY = match.ballY;
        match.savePhase = ArcadeFlight;
        // The gloves `distance` pixels to the right of the ball's point, on its row, with the pointer
        // on them so that they stay.
        match.glovesX = static_cast<i16>(match.ballX + kBallReachX + distance);
        match.glovesY = static_cast<i16>(match.ballY + kBallReachY);
        while (match.savePhase == ArcadeFlight) frame(match.glovesX, match.glovesY);
        ASSERT_EQ(match.missDistance, distance);
        EXPECT_EQ(match.savePhase, ArcadeAfterFlight);
        const int prestige = w().career.prestigePoints;
        ArcadeFrame f;
        for (int i = 0; i < 500 && match.savePhase == ArcadeAfterFlight; ++i) f = frame(0, 0);
        EXPECT_TRUE(f.resolvedNow);
        EXPECT_EQ(match.savePhase, ArcadeResult);
        EXPECT_EQ(match.lastShotWasGoal, distance == 28) << distance;
        EXPECT_EQ(w().career.prestigePoints > prestige, distance == 27);
        EXPECT_EQ(arcadeAccuracy(match), 100 - distance);
        EXPECT_EQ(match.missDistance, distance) << "the gloves do not move after the flight";
    }
}

TEST_F(ArcadeSave, APenaltyOnHardEndsItsFlightAtFullSize) {
    match.shotKind = Penalty;
    startPlacing();
    EXPECT_GE(match.saveDifficulty, 65);
    EXPECT_EQ(match.flightCounter, 25);
    match.savePhase = ArcadeFlight;
    int steps = 0;
    while (match.savePhase == ArcadeFlight && steps < 1000) {
        const i16 before = match.flightCounter;
        frame(320, 280, 2);
        if (match.flightCounter != before) {
            ++steps;
            EXPECT_EQ(before - match.flightCounter, 4) << "Hard and a difficulty above 50";
        }
    }
    EXPECT_EQ(match.savePhase, ArcadeAfterFlight);
    EXPECT_FLOAT_EQ(match.ballZoom, 1.0f);
    EXPECT_FLOAT_EQ(match.ballAlpha, 1.0f);
    EXPECT_LT(match.flightCounter, 5);
}

TEST_F(ArcadeSave, AWideMissShowsANegativeAccuracy) {
    startPlacing();
    match.savePhase = ArcadeFlight;
    while (match.savePhase == ArcadeFlight) {
        match.glovesX = -200;
        match.glovesY = -200;
        frame(-200, -200);
    }
    EXPECT_GT(match.missDistance, 100);
    EXPECT_LT(arcadeAccuracy(match), 0);
}

TEST_F(ArcadeSave, TheGlovesAngleFollowsThePointerAroundTheGoal) {
    EXPECT_NEAR(glovesAngleFor(320, 390), 360.0f, 0.5f) << "straight below the goal";
    EXPECT_NEAR(glovesAngleFor(320, 290), 270.0f, 0.5f) << "no distance at all counts as to the left";
    EXPECT_NEAR(glovesAngleFor(420, 290), 90.0f, 0.1f);
    EXPECT_NEAR(glovesAngleFor(320, 190), 180.0f, 0.1f);
    EXPECT_NEAR(glovesAngleFor(220, 290), 270.0f, 0.5f);
}

TEST_F(ArcadeSave, InstantDuringTheFlightResolvesByTheInstantRule) {
    startPlacing();
    match.savePhase = ArcadeFlight;
    frame(320, 280);
    match.speed = SpeedInstant;  // the speed button clicked mid-flight
    resolveInstantSave(w(), rng, match, news, 1);
    EXPECT_EQ(match.shotKind, NoShot);
    EXPECT_NE(news.message.find("Prestige Points"), std::string::npos) << news.message;
}

}  // namespace
}  // namespace sh
