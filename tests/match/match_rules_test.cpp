// The user's match without the screen: the set-up, the clock and its whistles, the event round on
// degenerate line-ups, the three ways of resolving a shot, and leaving the match.

#include <gtest/gtest.h>

#include <set>

#include "match/match_events.h"
#include "match/match_flow.h"
#include "match/saves.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "season/match_result.h"
#include "support/test_world.h"

namespace sh {
namespace {

// Each test gets a new career world and a match already set up by setUpMatch from a fixed
// generator. The tests then put single fields of the match, the career or the players into the
// state they need and call the rule functions directly, passing the time and the generator
// themselves, so the outcome never depends on a real clock or on frames being drawn.
class MatchRules : public ::testing::Test {
protected:
    void SetUp() override {
        rng = test::fixedClockRng(31);
        world = test::makeCareerWorld(rng);
        setUpMatch(*world, rng, match, news);
    }
    World& w() { return *world; }
    int opponent() const { return userPlaysAtHome(*world, match) ? match.awayTeam : match.homeTeam; }

    Rng rng;
    std::unique_ptr<World> world;
    MatchState match;
    MatchNews news;
};

TEST_F(MatchRules, SetUpFindsTheFixtureAndFillsBothLineUpsStartersFirst) {
    const int user = w().career.team;
    ASSERT_TRUE(match.homeTeam == user || match.awayTeam == user);
    EXPECT_EQ(userLineup(w(), match)[0].player, 0) << "the user's goalkeeper is row 0 of his side";
    for (const LineupEntry* lineup : {match.homeLineup, match.awayLineup}) {
        // Both sides must be ordered the same way: rows below kFirstSubstituteRow hold starters,
        // and the shown rows from there on hold substitutes.
        for (int r = 0; r < kShownLineupRows; ++r) {
            ASSERT_GE(lineup[r].player, 0) << r;
            EXPECT_EQ(w().players[lineup[r].player].squadStatus, r < kFirstSubstituteRow ? Starting : Substitute) << r;
            EXPECT_EQ(lineup[r].rating, kKickOffRating);
        }
        EXPECT_EQ(lineup[17].player, -1) << "row 17 stays empty";
    }
    EXPECT_EQ(match.speed, SpeedPaused);
    EXPECT_EQ(news.message, kMatchHelpText);
    // The home threshold is a draw from 0 to 3 plus 1, the away threshold the bare draw, hence 1
    // to 4 against at most 3.
    EXPECT_GE(match.homeCardThreshold, 1);
    EXPECT_LE(match.homeCardThreshold, 4);
    EXPECT_LE(match.awayCardThreshold, 3);
}

TEST_F(MatchRules, GoalLimitsAndThresholdsAreDrawnInTheirOrder) {
    // A second generator with the same seed repeats the expected draws by hand. The order of the
    // calls below matters: swapping two of them would hand each value a different draw.
    Rng replay = test::fixedClockRng(77);
    rng = test::fixedClockRng(77);
    setUpMatch(w(), rng, match, news);
    const int homeFame = w().teams[match.homeTeam].fame, awayFame = w().teams[match.awayTeam].fame;
    int home = 0, away = 0;
    // Equal strength falls into the else branch. With a fame of 80 a stronger home side gets 80 /
    // 20 + 0..2 + 1, a limit of 5 to 7; otherwise it gets 80 / 30 + 0..2, which is 2 to 4. The
    // away limit uses the same formula in both branches.
    if (teamStrength(w(), match.homeTeam) > teamStrength(w(), match.awayTeam)) {
        home = homeFame / 20 + replay.below(3) + 1;
        away = awayFame / 20 + replay.below(2);
    } else {
        home = homeFame / 30 + replay.below(3);
        away = awayFame / 20 + replay.below(2);
    }
    EXPECT_EQ(match.homeGoalLimit, home);
    EXPECT_EQ(match.awayGoalLimit, away);
    EXPECT_EQ(match.homeCardThreshold, replay.below(4) + 1);
    EXPECT_EQ(match.awayCardThreshold, replay.below(4));
    // Equal states prove that the number of draws matches too; one extra draw in the set-up would
    // shift everything drawn after it.
    EXPECT_EQ(rng.state(), replay.state()) << "the set-up draws nothing else";
}

TEST_F(MatchRules, AMinutePassesAfterTheSpeedsIntervalOnlyWhileRunning) {
    // The interval has to be exceeded, not just reached: at Slow 620 ms is too short and 621 ms
    // moves the minute on. Paused and Stopped do not tick however long the wait.
    struct Case {
        i16 speed;
        std::uint32_t elapsed;
        bool ticks;
    } cases[] = {{SpeedSlow, 620, false},    {SpeedSlow, 621, true},   {SpeedMedium, 431, true},
                 {SpeedFast, 240, false},    {SpeedInstant, 51, true}, {SpeedPaused, 5000, false},
                 {SpeedStopped, 5000, false}};
    for (const Case& c : cases) {
        match.minute = 10;
        match.speed = c.speed;
        std::uint32_t stamp = 1000;
        runClock(w(), rng, match, news, 1000 + c.elapsed, stamp);
        EXPECT_EQ(match.minute, c.ticks ? 11 : 10) << "speed " << c.speed << " after " << c.elapsed;
        // The stamp moves to the present only when a minute passes. Without a tick it stays, so
        // the waiting time adds up over the frames.
        EXPECT_EQ(stamp, c.ticks ? 1000 + c.elapsed : 1000u);
    }
    // The last row of the table did not tick, so the minute is still 10. The 100000 ms are far
    // beyond any interval, which leaves the shot as the only thing that can hold the clock.
    match.speed = SpeedFast;
    match.shotKind = FreeKick;
    std::uint32_t stamp = 0;
    runClock(w(), rng, match, news, 100000, stamp);
    EXPECT_EQ(match.minute, 10) << "the clock stands still while a shot is in progress";
}

TEST_F(MatchRules, WhistlesEndEachHalfAndDropAShotOnlyAtHalfTime) {
    match.speed = SpeedFast;
    // One tick takes the minute to 45, and without added time that ends the half.
    match.minute = 44;
    match.addedTime = 0;
    std::uint32_t stamp = 0;
    // The minute that ends the half: the whistle drops whatever attack it began.
    EXPECT_EQ(runClock(w(), rng, match, news, 1000, stamp), ClockStep::HalfTime);
    EXPECT_EQ(match.half, SecondHalf);
    EXPECT_EQ(match.minute, 45);
    EXPECT_EQ(match.speed, SpeedStopped);
    EXPECT_EQ(match.shotKind, NoShot);
    // The whistle also sets the added time for the second half, which the next step relies on.
    EXPECT_LE(match.addedTime, 3);
    EXPECT_EQ(news.message, "It's the end of the first half.\nClick on the button below again to restart the match.");

    match.speed = SpeedFast;
    // One minute short of the end: with 3 minutes added the minute is set to 92, and the tick to
    // 93 is full time.
    match.minute = static_cast<i16>(89 + match.addedTime);
    const ClockStep last = runClock(w(), rng, match, news, 2000, stamp);
    EXPECT_EQ(last, ClockStep::FullTime);
    EXPECT_EQ(match.half, MatchFinished);
    EXPECT_EQ(match.addedTime, 0);
    EXPECT_EQ(news.message, "The referee whistles and the match has ended.");
}

// A whole match at Instant: every minute's round and every shot resolved at once always ends with
// the score below the limits, the keeper's row never drifting below 3 or above 10.
TEST_F(MatchRules, AWholeMatchAtInstantStaysWithinItsLimits) {
    // Each seed gives another world, other line-ups and other limits, so the bounds are tried on
    // 40 different matches.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        rng = test::fixedClockRng(seed);
        world = test::makeCareerWorld(rng);
        setUpMatch(w(), rng, match, news);
        match.speed = SpeedInstant;
        std::uint32_t stamp = 0, now = 0;
        // The frame limit only stops a match that would never end. At Instant a minute takes at
        // most four frames of 14 ms, so about 90 minutes need fewer than 400 frames.
        for (int frame = 0; frame < 10000 && match.half != MatchFinished; ++frame) {
            now += 14;
            runClock(w(), rng, match, news, now, stamp);
            // An open shot holds the clock, so it must be resolved in the same frame or the match
            // would never reach its end.
            if (match.shotKind != NoShot && match.half != MatchFinished) resolveInstantSave(w(), rng, match, news, 1);
            // Half time leaves the speed at Stopped, and the second half runs only after a speed
            // is chosen again.
            if (match.speed == SpeedStopped && match.half == SecondHalf) match.speed = SpeedInstant;
        }
        ASSERT_EQ(match.half, MatchFinished) << "seed " << seed;
        // The score may equal the limit but not pass it. The floor of 0 covers a limit below zero,
        // which still allows no goals.
        EXPECT_LE(match.homeGoals, std::max<int>(match.homeGoalLimit, 0)) << seed;
        EXPECT_LE(match.awayGoals, std::max<int>(match.awayGoalLimit, 0)) << seed;
        const LineupEntry& keeper = userLineup(w(), match)[0];
        EXPECT_GE(keeper.rating, 3);
        EXPECT_LE(keeper.rating, 10);
        EXPECT_GE(match.minute, 90);
        EXPECT_LE(match.minute, 94);
    }
}

// Line-ups the rules could loop on for ever: every outfield starter sent off, no one on the bench,
// rows holding no player. The event round must return, draw nothing for the events that cannot
// happen and write no text for them.
TEST_F(MatchRules, EventRoundsEndOnDegenerateLineUps) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and get the world and the
        // match as arguments.
        void (*spoil)(World&, MatchState&);
    } cases[] = {
        {"every outfield starter sent off",
         [](World& spoilt, MatchState& m) {
             // The rows keep their players; only the squad status changes, since a player in a
             // starter's row who is not Starting no longer counts as on the pitch. Row 0, the
             // goalkeeper, is left alone.
             for (LineupEntry* lineup : {m.homeLineup, m.awayLineup})
                 for (int r = 1; r < kFirstSubstituteRow; ++r)
                     spoilt.players[lineup[r].player].squadStatus = Substitute;
         }},
        {"no substitutes left",
         [](World&, MatchState& m) {
             // Runs to kLineupRows rather than to the shown rows, so that not a single bench row
             // keeps a player.
             for (LineupEntry* lineup : {m.homeLineup, m.awayLineup})
                 for (int r = kFirstSubstituteRow; r < kLineupRows; ++r) lineup[r].player = -1;
         }},
        {"only empty rows",
         [](World&, MatchState& m) {
             for (LineupEntry* lineup : {m.homeLineup, m.awayLineup})
                 for (int r = 0; r < kLineupRows; ++r) lineup[r].player = -1;
         }},
    };
    for (const Case& c : cases) {
        // The first case changes players in the world itself, so a new world and a new set-up are
        // needed before the next case is spoilt.
        world = test::makeCareerWorld(rng);
        setUpMatch(w(), rng, match, news);
        c.spoil(w(), match);
        match.minute = 80;                                       // tactical substitutions are possible too
        match.homeCardThreshold = match.awayCardThreshold = -1;  // every low roll books
        // The case names choose which checks apply, here and in the comparison further down, so a
        // renamed case needs its comparisons changed with it.
        const bool noOutfield = std::string(c.name) == "every outfield starter sent off";
        // Each event depends on a roll, so one round proves little; thousands of seeds give the
        // rare events their chance to come up.
        for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
            rng.seed(seed);
            // Only the news and the shot are cleared for each seed. Without that, a text or an
            // attack from an earlier round would be taken for this one's.
            news = MatchNews{};
            match.shotKind = NoShot;
            eventRound(w(), rng, match, news);  // returns: no pick loops for ever
            EXPECT_EQ(news.message.find("substituted"), std::string::npos) << c.name << " seed " << seed;
            EXPECT_EQ(news.message.find("take his place"), std::string::npos) << c.name << " seed " << seed;
            // With only the bench gone the starters can still be booked or hurt, so cards and
            // injuries are ruled out just for the other two cases.
            if (std::string(c.name) != "no substitutes left") {
                EXPECT_EQ(news.message.find("card"), std::string::npos) << c.name << " seed " << seed;
                EXPECT_EQ(news.message.find("injured"), std::string::npos) << c.name << " seed " << seed;
            }
            if (noOutfield) {
                EXPECT_EQ(match.shotKind, NoShot) << "no one can shoot, seed " << seed;
                EXPECT_TRUE(news.message.empty()) << "nothing can happen, seed " << seed << ": " << news.message;
            }
        }
    }
}

struct InstantCase {
    const char* name;
    int kind, skill;                  // the shooter's shooting, or heading for a corner
    int handling, reflexes, jumping;  // the keeper
    int difficulty;
    bool alwaysGoal;  // the shot beats the keeper's value whatever the draw
    // The least saveDifficulty accepted after the shot, which shows the higher floor of corners
    // and penalties.
    int lowestDifficulty;
};

// The instant rule over many draws: a shot that beats the keeper's value is always a goal, one
// that does not is a goal about one time in four; corners and penalties are at least 55 % hard;
// the points lost or gained follow the band of the difficulty drawn.
TEST_F(MatchRules, InstantRuleWeighsTheShotAgainstTheKeeper) {
    const InstantCase cases[] = {
        {"corner against a weak keeper", CornerKick, 99, 10, 10, 10, 1, true, 55},
        {"penalty against a strong keeper on Easy", Penalty, 0, 100, 100, 100, 0, false, 55},
        {"Hard makes a shot beat a strong keeper", DistanceShot, 50, 50, 50, 50, 2, true, 10},
        {"weak shot against a strong keeper", CounterAttack, 0, 100, 100, 100, 0, false, 10},
    };
    for (const InstantCase& c : cases) {
        int goals = 0;
        constexpr int kShots = 400;
        for (int shot = 0; shot < kShots; ++shot) {
            // Seeds are spread out, 1, 7920, 15839 and so on, so each shot has its own draws and a
            // failing one can be repeated.
            rng.seed(static_cast<std::uint32_t>(shot * 7919 + 1));
            Player& shooter = w().players[match.homeLineup[9].player];
            // Both skills get the same value, so the case holds whichever of them the kind of shot
            // reads.
            shooter.shooting = shooter.heading = static_cast<i16>(c.skill);
            Career& career = w().career;
            career.handling = static_cast<i16>(c.handling);
            career.reflexes = static_cast<i16>(c.reflexes);
            career.jumping = static_cast<i16>(c.jumping);
            // Refilled before each shot and far above the largest loss of 8, so the loss is never
            // cut short by an empty account.
            career.prestigePoints = 1000;
            match.shooter = match.homeLineup[9].player;
            match.shotKind = static_cast<i16>(c.kind);
            resolveInstantSave(w(), rng, match, news, c.difficulty);
            ASSERT_EQ(match.shotKind, NoShot) << c.name;
            ASSERT_GE(match.saveDifficulty, c.lowestDifficulty) << c.name;
            // A band is 25 points wide. A difficulty of 60 is band 2: a goal costs 2 * (4 - 2) = 4
            // points and a save earns 1 + 2 * 2 = 5.
            const int band = match.saveDifficulty / 25;
            if (c.alwaysGoal) {
                ASSERT_TRUE(match.lastShotWasGoal) << c.name << " difficulty " << match.saveDifficulty;
            }
            if (match.lastShotWasGoal) {
                ++goals;
                ASSERT_EQ(match.prestigeChange, 2 * (4 - band)) << c.name;
                ASSERT_EQ(news.message,
                          "You've taken a goal. \nPrestige Points Lost " + std::to_string(2 * (4 - band)));
            } else {
                ASSERT_EQ(match.prestigeChange, 1 + 2 * band) << c.name;
                ASSERT_EQ(news.message, "You've made a save. \nPrestige Points Gained " + std::to_string(1 + 2 * band));
            }
        }
        // Of 400 shots more than 60 and fewer than 140 must be goals, a wide margin around the
        // expected 100.
        if (!c.alwaysGoal) {
            EXPECT_GT(goals, kShots * 15 / 100) << c.name << ": about one goal in four";
            EXPECT_LT(goals, kShots * 35 / 100) << c.name;
        }
    }
}

TEST_F(MatchRules, PrestigeBandsDecideWhatAGoalCostsAndASaveEarns) {
    struct Case {
        int difficulty;
        int goalLoss, saveGain;
    } cases[] = {{-10, 5, 1}, {24, 5, 1}, {25, 4, 3}, {50, 3, 5}, {75, 2, 7}, {99, 2, 7}};
    // The rows sit on both sides of the band edges: 24 still costs 5 and 25 costs 4. A negative
    // difficulty counts as the lowest band.
    for (const Case& c : cases) {
        match.shooter = match.homeLineup[9].player;
        w().career.prestigePoints = 100;
        match.saveDifficulty = static_cast<i16>(c.difficulty);
        concedeGoal(w(), match, news, SaveMode::Strategic);
        EXPECT_EQ(w().career.prestigePoints, 100 - c.goalLoss) << c.difficulty;
        EXPECT_EQ(match.prestigeChange, c.goalLoss) << c.difficulty;
        // The goal has just taken points, so the account is put back to 100 before the save is
        // measured.
        w().career.prestigePoints = 100;
        makeSave(w(), match, news);
        EXPECT_EQ(w().career.prestigePoints, 100 + c.saveGain) << c.difficulty;
    }
    // A goal at difficulty 10 would cost 5, but only 3 points are there. The change reported must
    // be the 3 really taken, as it is what the user is told.
    w().career.prestigePoints = 3;
    match.saveDifficulty = 10;
    concedeGoal(w(), match, news, SaveMode::Strategic);
    EXPECT_EQ(w().career.prestigePoints, 0) << "never more than the user has";
    EXPECT_EQ(match.prestigeChange, 3);
    // Option 3 takes 30 off the difficulty and option 1 takes 10: 20 - 30 = -10 is shown as 5, and
    // 60 - 10 = 50 is shown as it is.
    EXPECT_EQ(shownOptionDifficulty(20, 3), 5) << "the shown difficulty is floored at 5";
    EXPECT_EQ(shownOptionDifficulty(60, 1), 50);
}

TEST_F(MatchRules, TheSafestOptionOnATwentyPercentShotIsNeverAGoalOnMedium) {
    match.shooter = match.homeLineup[9].player;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        rng.seed(seed);
        match.shotKind = FreeKick;
        // Set again for every seed, because resolving the save overwrites it with the difficulty
        // of the chosen option.
        match.saveDifficulty = 20;
        resolveStrategicSave(w(), rng, match, news, 3, 1);
        ASSERT_FALSE(match.lastShotWasGoal) << seed;
        EXPECT_EQ(match.saveDifficulty, -10) << "the real difficulty is not floored";
        EXPECT_EQ(match.savePhase, SaveResult);
    }
}

TEST_F(MatchRules, LeavingBooksTheScoreAndTheUsersSeason) {
    CareerSession session;
    // The day, the nation and the side are read before leaving, since leaveMatch moves the league
    // day on and the score belongs to the old one.
    const int day = w().saved.leagueDay;
    const int nation = w().career.leagueNation;
    const bool home = userPlaysAtHome(w(), match);
    match.homeGoals = 2;
    match.awayGoals = 1;
    userLineup(w(), match)[0].rating = 9;
    SeasonStats& stats = w().career.seasonStats[w().saved.seasonIndex];
    stats.rating = 6;
    w().players[0].worldRank = 200;
    leaveMatch(w(), rng, match, session, 1);
    const Round& round = w().nations[nation].rounds[day];
    EXPECT_EQ(round.homeGoals[match.fixtureSlot], 2);
    EXPECT_EQ(round.awayGoals[match.fixtureSlot], 1);
    EXPECT_EQ(w().saved.leagueDay, day + 1);
    // The 2 - 1 is a home win, so the expected result depends on the side the fixture gave the
    // user.
    EXPECT_EQ(session.day.userResult, home ? UserWon : UserLost);
    EXPECT_EQ(stats.played, 1);
    // Goals conceded are the other side's: 1 when the user plays at home, 2 when away.
    EXPECT_EQ(stats.goalsConceded, home ? 1 : 2);
    // The season's 6 moves to 7 and not straight to the match's 9.
    EXPECT_EQ(stats.rating, 7) << "one step toward the match rating";
}

}  // namespace
}  // namespace sh
