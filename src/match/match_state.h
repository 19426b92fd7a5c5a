#pragma once
// The user's own league match while it is played: the score and clock, both line-ups, the attack
// on his goal in progress, and what the match has to say (commentary and sounds) for the screen.

#include <string>
#include <vector>

#include "world/records.h"

namespace sh {

enum ShotKind : i16 {
    NoShot = 0,
    CounterAttack = 1,
    FreeKick = 2,
    SideAttack = 3,
    CornerKick = 4,  // a header
    DistanceShot = 5,
    Penalty = 6,
};

// The match speed is the number of the speed button that chose it.
enum MatchSpeed : i16 {
    SpeedStopped = 0,
    SpeedPaused = 1,
    SpeedSlow = 2,
    SpeedMedium = 3,
    SpeedFast = 4,
    SpeedInstant = 5
};

enum MatchHalf : i16 { FirstHalf = 0, SecondHalf = 1, MatchFinished = 2 };

// Strategic saves go 0 set-up, 1 choosing, 2 result shown; arcade saves 0 introduction, 1 placing
// the gloves, 2 flight, 3 after the flight, 4 result shown.
enum SavePhase : i16 {
    SaveSetUp = 0,
    SaveChoosing = 1,
    SaveResult = 2,
    ArcadeIntro = 0,
    ArcadePlacing = 1,
    ArcadeFlight = 2,
    ArcadeAfterFlight = 3,
    ArcadeResult = 4,
};

enum Cards : i16 { NoCard = 0, Booked = 1, BookedTwice = 2, SentOffDirectly = 3, BookedThenSentOff = 4 };

constexpr int kLineupRows = 18;  // 11 starters, 6 substitutes, one row spare
constexpr int kFirstSubstituteRow = 11;
constexpr int kShownLineupRows = 17;
constexpr int kMaxSubstitutions = 3;
constexpr i16 kKickOffRating = 5;

struct LineupEntry {
    i16 player = -1;  // -1: an empty row
    i16 goals = 0;
    i16 rating = kKickOffRating;
    i16 cards = NoCard;
    u8 injured = 0;
    i16 subShirt = 0;  // shirt of the player who replaced him or whom he replaced
};

struct MatchState {
    i16 homeTeam = 0, awayTeam = 0;
    i16 homeGoals = 0, awayGoals = 0;
    i16 minute = 0;
    i16 addedTime = 0;
    i16 half = FirstHalf;
    i16 speed = SpeedPaused;
    i16 shotKind = NoShot;
    i16 savePhase = SaveSetUp;
    i16 saveDifficulty = 0;  // percent; the higher, the harder the shot
    i16 shooter = 0;
    i16 missDistance = 0;  // the arcade save's distance from the ball
    i16 homeSubs = 0, awaySubs = 0;
    i16 homeCardThreshold = 0, awayCardThreshold = 0;
    i16 homeGoalLimit = 0, awayGoalLimit = 0;
    i16 fixtureSlot = -1;  // the user's match in today's round
    LineupEntry homeLineup[kLineupRows];
    LineupEntry awayLineup[kLineupRows];
    // The arcade save's mouse game (screen pixels).
    i16 glovesX = 0, glovesY = 0;
    i16 ballX = 0, ballY = 0;  // the ball is drawn at (ballX + 125, ballY + 130)
    i16 targetX = 0, targetY = 0;
    i16 pointerCopyX = 0, pointerCopyY = 0;
    float ballZoom = 1.0f, ballAlpha = 1.0f;
    i16 flightCounter = 0;
    float glovesAngle = 0;
    // The prestige points the last save or goal added or took off, for the outcome display.
    i16 prestigeChange = 0;
    bool lastShotWasGoal = false;
};

// The sounds the match asks for; the screen plays them, the tool ignores them.
enum class MatchSound { Booing, Goal, Save, ShotSave };

// What a step of the match has to say: the commentary line (replaced by each event) and the
// sounds to play, in order.
struct MatchNews {
    std::string message;
    std::vector<MatchSound> sounds;

    void say(std::string text) { message = std::move(text); }
    void play(MatchSound s) { sounds.push_back(s); }
};

}  // namespace sh
