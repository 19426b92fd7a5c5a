/*
 * Sets up the user's match, moves its clock and hands the final score to the league. setUpMatch
 * has to run first, because it resets the state and fills the line-ups that the later steps read.
 * runClock then turns elapsed milliseconds into minutes, at most one a call, and holds still while
 * a shot is open or the speed is at pause or below. At full time it marks the state MatchFinished;
 * leaveMatch then writes the goals into the round, plays the rest of the day and updates the
 * season statistics.
 */
#include "match/match_flow.h"

#include <cstdio>
#include <string>

#include "match/match_events.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "season/match_result.h"
#include "world/int16.h"

namespace sh {

const char* const kMatchHelpText =
    "Pause - stop the match\nThe three arrows - set the match speed from slow to fast\nInstant - skip completely any "
    "arcade/strategy goalkeeper action in match";

namespace {

constexpr const char* kKickOffText = "The match between %s and %s starts!";
constexpr const char* kHalfTimeText =
    "It's the end of the first half.\nClick on the button below again to restart the match.";
constexpr const char* kFullTimeText = "The referee whistles and the match has ended.";

constexpr i16 kBestRating = 10, kWorstRating = 3, kScorerRating = 6;
constexpr int kFirstHalfMinutes = 45, kLastSeasonRating = 10, kFirstSeasonRating = 2;
constexpr int kRankedForBonus = 50;

std::string teamName(const World& world, int team) {
    const Team& t = world.teams[team];
    return fieldText(t.name, sizeof t.name);
}

void clearLineup(LineupEntry (&lineup)[kLineupRows]) {
    for (LineupEntry& row : lineup) row = LineupEntry{};
}

// The starters in squad order, then the substitutes.
void fillLineup(const World& world, int team, LineupEntry (&lineup)[kLineupRows]) {
    // Row 0 becomes the first starter in squad order, and driftForm and updateSeasonStats take
    // that row for the user's goalkeeper. Rows left over stay cleared, and players beyond
    // kLineupRows are dropped.
    int rows = 0;
    for (i16 status : {Starting, Substitute})
        for (i16 p : world.teams[team].squad)
            if (rows < kLineupRows && p >= 0 && p < kPlayerCount && world.players[p].squadStatus == status)
                lineup[rows++].player = p;
}

void drawGoalLimits(const World& world, Rng& rng, MatchState& m) {
    const int homeFame = world.teams[m.homeTeam].fame, awayFame = world.teams[m.awayTeam].fame;
    // With fame 60, a stronger home side gets 60 / 20 + 0..2 + 1, so a limit of 4 to 6; a weaker
    // or equal one gets 60 / 30 + 0..2, so 2 to 4. Both branches draw twice, home first.
    if (teamStrength(world, m.homeTeam) > teamStrength(world, m.awayTeam)) {
        m.homeGoalLimit = static_cast<i16>(homeFame / 20 + rng.below(3) + 1);
        m.awayGoalLimit = static_cast<i16>(awayFame / 20 + rng.below(2));
    } else {
        m.homeGoalLimit = static_cast<i16>(homeFame / 30 + rng.below(3));
        m.awayGoalLimit = static_cast<i16>(awayFame / 20 + rng.below(2));
    }
}

// One row of a side drifts a step up or down; the user's own goalkeeper never does.
void driftForm(const World& world, Rng& rng, LineupEntry (&lineup)[kLineupRows], bool userSide) {
    const int r = rng.below(kLineupRows);
    if (r == 0 && userSide) return;
    LineupEntry& row = lineup[r];
    if (row.player < 0 || row.player >= kPlayerCount) return;
    const bool starting = world.players[row.player].squadStatus == Starting;
    // The draw comes before the limit test, so a starter uses two draws whatever his rating. Each
    // step has a chance of 5 in 25, and both can happen in the same minute.
    if (starting && rng.below(25) < 5 && row.rating < kBestRating) ++row.rating;
    if (starting && rng.below(25) < 5 && row.rating > kWorstRating) --row.rating;
    // A scorer rated below 6 is lifted to his goals + 5, so one goal gives 6 and two give 7. This
    // also reaches players who are no longer starters.
    if (row.goals > 0 && row.rating < kScorerRating) row.rating = static_cast<i16>(row.goals + 5);
}

// Speed 2 waits 620 ms and speed 5 waits 50 ms. Speed must not exceed 5: 6 would give -140, which
// the unsigned cast in runClock turns into a wait of weeks.
int minuteInterval(int speed) { return 1000 - 190 * speed; }

void tickMinute(World& world, Rng& rng, MatchState& m, MatchNews& news) {
    ++m.minute;
    // Events come before the drift, so a goal or substitution of this minute already counts in
    // driftForm.
    if (rng.below(5) == 4) eventRound(world, rng, m, news);
    const bool userHome = userPlaysAtHome(world, m);
    driftForm(world, rng, m.homeLineup, userHome);
    driftForm(world, rng, m.awayLineup, !userHome);
}

void updateSeasonStats(World& world, const MatchState& m) {
    Career& c = world.career;
    SeasonStats& s = c.seasonStats[world.saved.seasonIndex];
    const bool home = userPlaysAtHome(world, m);
    add16(s.played, 1);
    add16(s.goalsConceded, home ? m.awayGoals : m.homeGoals);
    const int matchRating = (home ? m.homeLineup : m.awayLineup)[0].rating;
    // The season rating moves one step towards the match rating, then one more up for a rank below
    // 50: 6 with a match rating of 8 becomes 7, or 8 with the bonus. The second test cannot undo
    // the first, as one step never passes the match rating.
    if (matchRating > s.rating) add16(s.rating, 1);
    if (matchRating < s.rating) add16(s.rating, -1);
    if (world.players[0].worldRank < kRankedForBonus) add16(s.rating, 1);
    s.rating = clamp16(s.rating, kFirstSeasonRating, kLastSeasonRating);
}

}  // namespace

std::vector<std::string> flowTextTemplates() { return {kMatchHelpText, kKickOffText, kHalfTimeText, kFullTimeText}; }

bool userPlaysAtHome(const World& world, const MatchState& match) { return match.homeTeam == world.career.team; }

LineupEntry* userLineup(const World& world, MatchState& match) {
    return userPlaysAtHome(world, match) ? match.homeLineup : match.awayLineup;
}

// The pointer leads into `match` itself, so changes through it are changes to the line-up.
LineupEntry* lineupRowOf(MatchState& match, int player) {
    for (LineupEntry* lineup : {match.homeLineup, match.awayLineup})
        for (int r = 0; r < kLineupRows; ++r)
            if (lineup[r].player == player) return &lineup[r];
    return nullptr;
}

void setUpMatch(World& world, Rng& rng, MatchState& match, MatchNews& news) {
    match = MatchState{};
    const Career& c = world.career;
    const int day = world.saved.leagueDay;
    // A negative slot means the team has no fixture today; the teams then keep their MatchState
    // defaults and leaveMatch books no score.
    match.fixtureSlot = static_cast<i16>(fixtureSlotOf(world, c.leagueNation, day, c.team));
    if (match.fixtureSlot >= 0) {
        const Round& round = world.nations[c.leagueNation].rounds[day];
        match.homeTeam = round.home[match.fixtureSlot];
        match.awayTeam = round.away[match.fixtureSlot];
    }
    clearLineup(match.homeLineup);
    clearLineup(match.awayLineup);
    fillLineup(world, match.homeTeam, match.homeLineup);
    fillLineup(world, match.awayTeam, match.awayLineup);
    drawGoalLimits(world, rng, match);
    match.homeCardThreshold = static_cast<i16>(rng.below(4) + 1);
    match.awayCardThreshold = static_cast<i16>(rng.below(4));
    news.say(kMatchHelpText);
}

ClockStep runClock(World& world, Rng& rng, MatchState& m, MatchNews& news, std::uint32_t now,
                   std::uint32_t& tickStamp) {
    if (m.speed <= SpeedPaused || m.shotKind != NoShot) return ClockStep::Nothing;
    ClockStep step = ClockStep::Nothing;
    // The unsigned difference stays correct when the millisecond counter wraps round to zero. Time
    // beyond the interval is not carried over, so a slow frame still passes a single minute.
    if (now - tickStamp > static_cast<std::uint32_t>(minuteInterval(m.speed))) {
        tickStamp = now;
        tickMinute(world, rng, m, news);
        step = ClockStep::MinutePassed;
    }
    if (m.minute == 1) {
        m.addedTime = static_cast<i16>(rng.below(4));
        char text[256];
        std::snprintf(text, sizeof text, kKickOffText, teamName(world, m.homeTeam).c_str(),
                      teamName(world, m.awayTeam).c_str());
        news.say(text);
    }
    // With added time 0 the half ends at minute 45, with 3 at minute 48. The second half restarts
    // from 45 either way.
    if (m.minute > m.addedTime + kFirstHalfMinutes - 1 && m.half == FirstHalf) {
        // The minute just ticked may have opened a shot, which would keep the clock from running
        // after the break.
        m.shotKind = NoShot;
        m.speed = SpeedStopped;
        news.say(kHalfTimeText);
        m.addedTime = static_cast<i16>(rng.below(4));
        m.half = SecondHalf;
        m.minute = kFirstHalfMinutes;
        return ClockStep::HalfTime;
    }
    if (m.minute > m.addedTime + 2 * kFirstHalfMinutes - 1 && m.half == SecondHalf) {
        m.speed = SpeedStopped;
        news.say(kFullTimeText);
        m.addedTime = 0;
        m.half = MatchFinished;
        return ClockStep::FullTime;
    }
    return step;
}

void leaveMatch(World& world, Rng& rng, const MatchState& match, CareerSession& session, int difficulty) {
    const int nation = world.career.leagueNation;
    const int day = world.saved.leagueDay;
    if (match.fixtureSlot >= 0) {
        Round& round = world.nations[nation].rounds[day];
        round.homeGoals[match.fixtureSlot] = match.homeGoals;
        round.awayGoals[match.fixtureSlot] = match.awayGoals;
        // applyResult gets the slot but no score, so the goals have to be in the round before this
        // call. The booking starts from the session's user result and is copied back afterwards.
        ResultBooking booking{false, session.day.userResult};
        applyResult(world, rng, nation, day, match.fixtureSlot, booking);
        session.day.userResult = booking.userResult;
    }
    DayOptions options;
    options.difficulty = difficulty;
    options.workers = session.workers;
    advanceMatchDay(world, rng, options, session.day);
    // Coming after advanceMatchDay, the rank bonus uses the world rank as the finished day leaves
    // it.
    updateSeasonStats(world, match);
}

}  // namespace sh
