/*
 * Decides whether a shot at the user's goal goes in, and books what follows from it. A strategic
 * save takes two steps: setUpStrategicSave rolls the difficulty, then resolveStrategicSave applies
 * the chosen option and rolls the outcome; resolveInstantSave does everything in one call. Both
 * ways end in concedeGoal or makeSave, which change the score, ratings, statistics and prestige
 * points. These read m.saveDifficulty, so it must be final before they are called, and they leave
 * prestigeChange behind for the texts that follow.
 */
#include "match/saves.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "match/match_flow.h"
#include "world/int16.h"

namespace sh {

namespace {

// Difficulties 0 to 24 are band 0 and 75 to 99 band 3. The commentary uses the same width but asks
// for more than the threshold, so exactly 25 is band 1 and still gets the base sentence.
constexpr int kBandWidth = 25, kBands = 4;
constexpr i16 kBestRating = 10, kWorstRating = 3;

const Player& shooterOf(const World& world, const MatchState& m) { return world.players[m.shooter]; }

int shotSkill(const World& world, const MatchState& m) {
    const Player& p = shooterOf(world, m);
    return m.shotKind == CornerKick ? p.heading : p.shooting;
}

// The keeper's skill that a strategic save of this kind tests.
int strategicKeeperSkill(const Career& c, int kind) {
    // Counter-attacks and free kicks fall to the default, handling.
    switch (kind) {
        case CornerKick:
        case Penalty: return c.reflexes;
        case SideAttack:
        case DistanceShot: return c.jumping;
        default: return c.handling;
    }
}

// The keeper's value the instant rule weighs against the shot.
int instantKeeperValue(const Career& c, int kind) {
    // Adds two skills, and groups the kinds differently from the strategic rule: a free kick
    // counts reflexes here.
    const bool aerial = kind == FreeKick || kind == CornerKick || kind == Penalty;
    return c.handling + (aerial ? c.reflexes : c.jumping);
}

std::string format(const char* text, const std::string& name) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, text, name.c_str());
    return buffer;
}

std::string format(const char* text, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, text, value);
    return buffer;
}

// Each text holds one %s, for the keeper's name, and no other placeholder, as format passes only
// that.
struct Commentary {
    const char* any;
    const char* seriesA[3];  // above 25, 50, 75
    const char* seriesB[3];
};

constexpr Commentary kGoalCommentary = {
    "...he makes a bad shot but he scores anyway! Oh, what a mistake by %s!",
    {"...he scores with a central shot! %s should have done better on that one!",
     "...he scores with an angled shot! %s tried but couldn't reach the ball!",
     "...and he scores with a powerful and accurate shot! %s couldn't do anything, really!"},
    {"...he scores with a normal shot! %s didn't impress me much.",
     "...he scores with a great shot! %s had very few chances to stop it!",
     "...and he scores with a superb shot! %s couldn't do anything to stop him."},
};

constexpr Commentary kSaveCommentary = {
    "...he makes a bad shot and %s has not problem stopping the ball!",
    {"...tried to get past %s with a dribbling but wasn't successful.",
     "...he strikes a very accurate shot! But %s manage stop it with incredible reflexes! What a save!",
     "...Oh that's incredible! Fantastic save by %s! That was really a miracle!"},
    {"...he tries to beat %s with a normal shot but wasn't successful.",
     "...he makes a great shot! But %s manage stop it! What a save!",
     "...Oh fantastic save by %s! How he managed to stop that?!"},
};

// The base sentence, then the sentence of the highest threshold the difficulty exceeds in the
// series drawn (A for 0..4, B for 5..7).
void comment(const World& world, Rng& rng, const MatchState& m, MatchNews& news, const Commentary& c) {
    const std::string keeper = fieldText(world.career.name, sizeof world.career.name);
    news.say(format(c.any, keeper));
    const char* const* series = rng.below(8) < 5 ? c.seriesA : c.seriesB;
    // Each say replaces the message before it, so only the last match remains: a difficulty of 60
    // passes 25 and 50 and ends on the second sentence of the series.
    for (int t = 0; t < 3; ++t)
        if (m.saveDifficulty > kBandWidth * (t + 1)) news.say(format(series[t], keeper));
}

void loseRating(LineupEntry& keeper) {
    if (keeper.rating > kWorstRating) --keeper.rating;
}

void gainRating(LineupEntry& keeper) {
    if (keeper.rating < kBestRating) ++keeper.rating;
}

// Easy shots cost more. From 10 points in band 2, lost is 2: an instant goal leaves 6, while the
// other rule gives 7.5, cut to 7. The result never falls below 0.
int prestigeAfterGoal(int prestige, int band, SaveMode mode) {
    const int lost = kBands - band;
    const int after = mode == SaveMode::Instant ? prestige - 2 * lost : static_cast<int>(prestige - 1.25 * lost);
    return std::max(after, 0);
}

}  // namespace

constexpr const char* kInstantGoalText = "You've taken a goal. \nPrestige Points Lost %d";
constexpr const char* kInstantSaveText = "You've made a save. \nPrestige Points Gained %d";

// Gives 16 texts: the two instant ones and seven from each commentary set.
std::vector<std::string> saveTextTemplates() {
    std::vector<std::string> out = {kInstantGoalText, kInstantSaveText};
    for (const Commentary* c : {&kGoalCommentary, &kSaveCommentary}) {
        out.push_back(c->any);
        out.insert(out.end(), std::begin(c->seriesA), std::end(c->seriesA));
        out.insert(out.end(), std::begin(c->seriesB), std::end(c->seriesB));
    }
    return out;
}

// There is no upper limit here; the set-up rules cap the difficulty at 99, which keeps the band at
// 3 or less.
int prestigeBand(int saveDifficulty) { return std::max(saveDifficulty / kBandWidth, 0); }

// For display only: with a difficulty of 20 the third option shows 5, while resolveStrategicSave
// subtracts the full 30.
int shownOptionDifficulty(int saveDifficulty, int option) { return std::max(saveDifficulty - 10 * option, 5); }

void concedeGoal(World& world, MatchState& m, MatchNews& news, SaveMode mode) {
    news.play(MatchSound::Goal);
    Career& c = world.career;
    const int before = c.prestigePoints;
    c.prestigePoints = static_cast<i16>(prestigeAfterGoal(before, prestigeBand(m.saveDifficulty), mode));
    // Taken from the points really lost: with 3 points left, a loss of 8 is reported as 3.
    m.prestigeChange = static_cast<i16>(before - c.prestigePoints);
    m.lastShotWasGoal = true;
    loseRating(userLineup(world, m)[0]);
    Player& shooter = world.players[m.shooter];
    add16(shooter.goals, 1);
    // The scorer's team decides which score and line-up are credited; if he has no row there, the
    // score still counts.
    const bool home = shooter.team == m.homeTeam;
    add16(home ? m.homeGoals : m.awayGoals, 1);
    for (LineupEntry& row : home ? m.homeLineup : m.awayLineup)
        if (row.player == m.shooter) {
            add16(row.goals, 1);
            add16(row.rating, 1);
            break;
        }
}

void makeSave(World& world, MatchState& m, MatchNews& news) {
    news.play(MatchSound::Save);
    Career& c = world.career;
    add16(c.seasonStats[world.saved.seasonIndex].saves, 1);
    // Gives 1, 3, 5 or 7 points for bands 0 to 3.
    const int gained = 1 + 2 * prestigeBand(m.saveDifficulty);
    add16(c.prestigePoints, gained);
    m.prestigeChange = static_cast<i16>(gained);
    m.lastShotWasGoal = false;
    gainRating(userLineup(world, m)[0]);
}

void setUpStrategicSave(const World& world, Rng& rng, MatchState& m) {
    int d = shotSkill(world, m);
    if (m.shotKind == Penalty) d += rng.below(20) + 35;
    d += rng.below(40);
    // The divisor is 6 to 9, so the keeper's skill takes off only a small part. Shooting 50, a
    // roll of 20 and jumping 60 divided by 6 give a distance shot 60.
    d -= strategicKeeperSkill(world.career, m.shotKind) / (rng.below(4) + 6);
    m.saveDifficulty = clamp16(d, 20, 99);
    m.savePhase = SaveChoosing;
}

void resolveStrategicSave(World& world, Rng& rng, MatchState& m, MatchNews& news, int option, int difficulty) {
    // Stored before the outcome, so an easier option also lowers the band: a save earns less and a
    // goal may cost more.
    m.saveDifficulty = static_cast<i16>(m.saveDifficulty - 10 * option);
    // At difficulty setting 0 the left side runs from 7 to 126, so a shot of 50 goes in on 43 of
    // 120 rolls; at setting 1 it is 58.
    if (rng.below(120) + 7 - 15 * difficulty < m.saveDifficulty) {
        concedeGoal(world, m, news, SaveMode::Strategic);
        comment(world, rng, m, news, kGoalCommentary);
    } else {
        makeSave(world, m, news);
        comment(world, rng, m, news, kSaveCommentary);
    }
    m.savePhase = SaveResult;
}

void resolveInstantSave(World& world, Rng& rng, MatchState& m, MatchNews& news, int difficulty) {
    int d = static_cast<int>(shotSkill(world, m) / 1.25 + rng.below(39));
    if (m.shotKind == CornerKick || m.shotKind == Penalty) d += 55;
    m.saveDifficulty = clamp16(d, 10, 99);
    const int value = instantKeeperValue(world.career, m.shotKind);
    // With a keeper value of 85 and difficulty setting 1, a shot of 41 scores outright (86), while
    // one of 40 still goes in on a quarter of the rolls. The second roll is drawn only if the
    // first test fails.
    if (m.saveDifficulty + 45 * difficulty > value || rng.below(100) < 25) {
        concedeGoal(world, m, news, SaveMode::Instant);
        news.say(format(kInstantGoalText, m.prestigeChange));
    } else {
        makeSave(world, m, news);
        news.say(format(kInstantSaveText, m.prestigeChange));
    }
    // Ends the attack, so the shot is not resolved again on the next frame.
    m.shotKind = NoShot;
}

}  // namespace sh
