/*
 * Plays one round of match events: cards and injuries for the home side and then the away side,
 * then tactical substitutions, then an attack. A sending-off, an injured player's replacement or a
 * tactical substitution ends the round, so at most one of these happens in a call. An attack
 * either books a goal for the user's team at once or sets up a shot in MatchState for the user to
 * save. Every step draws from the same Rng, so changing the order or number of draws changes all
 * that follows for a given seed.
 */
#include "match/match_events.h"

#include <cstdio>
#include <string>

#include "match/match_flow.h"
#include "world/int16.h"

namespace sh {

namespace {

constexpr int kLastPickedRow = 16;  // rows 0..16 hold the eleven and six substitutes
constexpr int kBenchRows = 6;

// Used by index: 0 sending-off, 1 booking, 2 injury, 3 substitution, 4 the extra line after a
// goal. The order of the names differs: text 2 takes the player going off first, text 3 the one
// coming on.
constexpr const char* kEventTexts[] = {
    "The referee shows the red card to %s! He's suspended from the match!",
    "The referee shows the yellow card to %s He's booked.",
    "%s is injured! %s is going to take his place.",
    "%s takes the place of %s who is substituted.",
    "The referee assign a penalty! %s will take it ... and he scores!",
};

// One team's part of MatchState. The counters are references and the lineup a pointer, so a Side
// passed by value still changes the match; the limits are plain copies.
struct Side {
    LineupEntry* lineup;
    i16& subs;
    i16& goals;
    i16 goalLimit;
    i16 cardThreshold;
    int team;
    bool home;
};

Side homeSide(MatchState& m) {
    return {m.homeLineup, m.homeSubs, m.homeGoals, m.homeGoalLimit, m.homeCardThreshold, m.homeTeam, true};
}
Side awaySide(MatchState& m) {
    return {m.awayLineup, m.awaySubs, m.awayGoals, m.awayGoalLimit, m.awayCardThreshold, m.awayTeam, false};
}

// The text must hold exactly as many %s as there are names, here one. A result over 255 characters
// is cut off.
std::string format(const char* text, const std::string& a) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, text, a.c_str());
    return buffer;
}
std::string format(const char* text, const std::string& a, const std::string& b) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, text, a.c_str(), b.c_str());
    return buffer;
}

bool validPlayer(int p) { return p >= 0 && p < kPlayerCount; }

const Player* playerOf(const World& world, const LineupEntry& row) {
    return validPlayer(row.player) ? &world.players[row.player] : nullptr;
}

// Player 0 goes by the name kept in the career.
std::string nameOf(const World& world, int player) {
    if (player == 0) return fieldText(world.career.name, sizeof world.career.name);
    return playerDisplayName(world, player);
}

std::string teamName(const World& world, int team) {
    const Team& t = world.teams[team];
    return fieldText(t.name, sizeof t.name);
}

// An outfield starter: who can be booked, hurt or taken off.
bool outfieldStarter(const World& world, const LineupEntry& row) {
    const Player* p = playerOf(world, row);
    return p && p->squadStatus == Starting && p->role > Goalkeeper;
}

// A row's subShirt is filled when it takes part in a substitution, so requiring 0 keeps a player
// who went off from coming back on, and one who came on from being taken off tactically.
bool unsubstitutedOutfield(const World& world, const LineupEntry& row, i16 status) {
    const Player* p = playerOf(world, row);
    return p && row.subShirt == 0 && p->role > Goalkeeper && p->squadStatus == status;
}

// Asked before drawRow, which would loop for ever if no row qualified.
bool anyRow(const World& world, const LineupEntry* lineup, int first, int count,
            bool (*qualifies)(const World&, const LineupEntry&)) {
    for (int r = first; r < first + count; ++r)
        if (qualifies(world, lineup[r])) return true;
    return false;
}

// Draws first + U(count) until the row qualifies; the caller has made sure one does.
int drawRow(const World& world, Rng& rng, const LineupEntry* lineup, int first, int count,
            bool (*qualifies)(const World&, const LineupEntry&)) {
    for (;;) {
        const int r = first + rng.below(count);
        if (qualifies(world, lineup[r])) return r;
    }
}

bool benchOutfield(const World& world, const LineupEntry& row) {
    const Player* p = playerOf(world, row);
    return p && row.subShirt == 0 && p->role > Goalkeeper;
}
bool tacticalOff(const World& world, const LineupEntry& row) { return unsubstitutedOutfield(world, row, Starting); }
bool tacticalOn(const World& world, const LineupEntry& row) { return unsubstitutedOutfield(world, row, Substitute); }

// Row `off` leaves the pitch for row `on`; each row keeps the other's shirt.
void substitute(World& world, LineupEntry& off, LineupEntry& on) {
    // The players keep their rows; only their status and the shirt notes change. A substitute who
    // came on therefore stays in a bench row with status Starting, which is why bookings and
    // injuries draw from all rows up to kLastPickedRow.
    Player& out = world.players[off.player];
    Player& in = world.players[on.player];
    out.squadStatus = Substitute;
    add16(out.appearances, 1);
    in.squadStatus = Starting;
    off.subShirt = in.shirtNumber;
    on.subShirt = out.shirtNumber;
}

// True when the round ends here (a sending-off).
bool booking(World& world, Rng& rng, Side side, int roll, MatchNews& news) {
    // The roll passes 30 times in 400, and the second draw is made only then. With a threshold of
    // 14 the draws 15 to 19 pass, a quarter of them, so a card comes in just under 2% of rolls.
    if (!(roll < 30 && rng.below(20) > side.cardThreshold)) return false;
    if (!anyRow(world, side.lineup, 0, kLastPickedRow + 1, outfieldStarter)) return false;
    news.play(MatchSound::Booing);
    LineupEntry& row = side.lineup[drawRow(world, rng, side.lineup, 0, kLastPickedRow + 1, outfieldStarter)];
    add16(row.cards, 1);
    // In 6 of 75 cases the card is an outright sending-off: 1 + 2 makes 3 on a clean row. A second
    // booking reaches 2 and has the same effect below.
    if (rng.below(75) < 6) add16(row.cards, 2);
    const std::string name = nameOf(world, row.player);
    if (row.cards > 1) {
        Player& p = world.players[row.player];
        // With this status he no longer counts as an outfield starter, so later draws pass him
        // over.
        p.squadStatus = Substitute;
        add16(p.suspension, 1);
        news.say(format(kEventTexts[0], name));
        return true;
    }
    news.say(format(kEventTexts[1], name));
    return false;
}

// True when the round ends here (an injured player replaced).
bool injury(World& world, Rng& rng, Side side, int roll, MatchNews& news) {
    // Only rolls 396 to 399 get here, 1 in 100. Bookings need a roll under 30, so one roll cannot
    // bring both for a side.
    if (roll <= 395) return false;
    if (!anyRow(world, side.lineup, 0, kLastPickedRow + 1, outfieldStarter)) return false;
    LineupEntry& hurt = side.lineup[drawRow(world, rng, side.lineup, 0, kLastPickedRow + 1, outfieldStarter)];
    hurt.injured = 1;
    add16(world.players[hurt.player].form, -(rng.below(10) + 10));
    // With no substitution left, or no one fit to come on, the hurt player stays on the pitch with
    // his form lowered, and the round goes on.
    if (side.subs >= kMaxSubstitutions) return false;
    if (!anyRow(world, side.lineup, kFirstSubstituteRow, kBenchRows, benchOutfield)) return false;
    LineupEntry& on = side.lineup[drawRow(world, rng, side.lineup, kFirstSubstituteRow, kBenchRows, benchOutfield)];
    substitute(world, hurt, on);
    news.say(format(kEventTexts[2], nameOf(world, hurt.player), nameOf(world, on.player)));
    add16(side.subs, 1);
    return true;
}

bool tacticalSubstitution(World& world, Rng& rng, Side side, int minute, MatchNews& news) {
    // The chance grows with the clock: at minute 75 it is 75 in 300, a quarter. The draw comes
    // first, so it is used up even before minute 51 or when no substitution is left.
    if (!(rng.below(300) < minute && side.subs < kMaxSubstitutions && minute > 50)) return false;
    if (!anyRow(world, side.lineup, 0, kFirstSubstituteRow, tacticalOff) ||
        !anyRow(world, side.lineup, kFirstSubstituteRow, kBenchRows, tacticalOn))
        return false;
    LineupEntry& off = side.lineup[drawRow(world, rng, side.lineup, 0, kFirstSubstituteRow, tacticalOff)];
    LineupEntry& on = side.lineup[drawRow(world, rng, side.lineup, kFirstSubstituteRow, kBenchRows, tacticalOn)];
    substitute(world, off, on);
    news.say(format(kEventTexts[3], nameOf(world, on.player), nameOf(world, off.player)));
    add16(side.subs, 1);
    return true;
}

bool outfieldStarterPlayer(const World& world, int player) {
    return validPlayer(player) && world.players[player].squadStatus == Starting &&
           world.players[player].role > Goalkeeper;
}

// Whether any squad slot of the team could pass a pick's second test.
bool anyOutfieldStarterInSquad(const World& world, int team) {
    for (i16 p : world.teams[team].squad)
        if (outfieldStarterPlayer(world, p)) return true;
    return false;
}

// The scorer or shooter search: slot k = U(22) of the squad until a player passes, the threshold
// coming down by one each time a goalkeeper's slot (0 or 1) is drawn, not below `floor`.
int pickFromSquad(const World& world, Rng& rng, int team, int threshold, int floor, int firstSpread, int secondChance) {
    int t = threshold;
    for (;;) {
        const int k = rng.below(kSquadSize);
        const int p = world.teams[team].squad[k];
        const Player* pl = validPlayer(p) ? &world.players[p] : nullptr;
        // At threshold 100 a player with shooting 90 cannot pass this test until t has come down
        // to 89, and then only on a draw of 0. The role test draws afresh as well, asking for a
        // role above 1, 2 or 3.
        bool picked = pl && pl->shooting > t + rng.below(firstSpread) && pl->squadStatus == Starting &&
                      pl->role > rng.below(3) + 1;
        // The second chance ignores shooting, and it is what makes the loop end: callers first
        // check that the squad has an outfield starter. A secondChance of 40 lets such a player
        // through 1 time in 8, 125 only 1 in 25.
        if (!picked) picked = rng.below(secondChance) < 5 && pl && pl->squadStatus == Starting && pl->role > 0;
        if (t > floor && k < 2) --t;
        if (picked) return p;
    }
}

constexpr const char* kGoalTexts[5] = {
    "%s moves forward to the goal... he prepares to shoot ... and it's a perfect shot! %s scores!",
    "The referee assign a free-kick for your team! %s takes it... the ball goes past the barrier and it's a goal!",
    "%s ran upfield... he is too fast for the %s defenders! He only the goalkeeper to beat - and he scores!",
    "%s shoots from a distance! Oh what a goal!... the %s's goalkeeper didn't even move!",
    "Corner kick for %s ... the ball is in the air ... and %s scores with a great heading shot!",
};

void userGoal(World& world, Rng& rng, Side user, Side opponent, MatchNews& news) {
    if (!anyOutfieldStarterInSquad(world, user.team)) return;
    news.play(MatchSound::Goal);
    const int scorer = pickFromSquad(world, rng, user.team, 30, 5, user.home ? 45 : 5, 40);
    add16(world.players[scorer].goals, 1);
    add16(user.goals, 1);
    // The scorer was drawn from the squad, not the lineup, so his row has to be looked up by
    // player number.
    for (int r = 0; r < kLineupRows; ++r)
        if (user.lineup[r].player == scorer) {
            add16(user.lineup[r].goals, 1);
            add16(user.lineup[r].rating, 1);
            break;
        }
    const std::string name = nameOf(world, scorer);
    const std::string ours = teamName(world, user.team), theirs = teamName(world, opponent.team);
    switch (rng.below(5)) {
        case 0: news.say(format(kGoalTexts[0], name, ours)); break;
        case 1: news.say(format(kGoalTexts[1], name)); break;
        case 2: news.say(format(kGoalTexts[2], name, theirs)); break;
        case 3: news.say(format(kGoalTexts[3], name, theirs)); break;
        default: news.say(format(kGoalTexts[4], ours, name)); break;
    }
    // In 3 of 99 cases a second message follows about the same goal; the score is not raised
    // again.
    if (rng.below(99) > 95) news.say(format(kEventTexts[4], name));
}

// Indexed by shotKind - 1, as is the away table, so both must follow the order of the shot kinds.
// Each text takes the team first and then the shooter.
constexpr const char* kHomeShotTexts[6] = {
    "%s begins the counter attack! Long pass and %s gets the ball and he has only the goalkeeper to beat!",
    "Free kick for %s! %s is going to take it... he pauses for a moment - he shoots!",
    "%s is attacking from the side, %s goes around a defender and is now entering the penalty area...!",
    "Corner kick for %s. The ball floats dangerously into the playing area and %s strikes it with a powerful "
    "headshot...",
    "Ball possession by %s. The ball goes to %s who tries a distance shot...!",
    "The referee assign a penalty kick to %s!  %s will take it...",
};
constexpr const char* kAwayShotTexts[6] = {
    "%s begins the counterattack! Long pass and %s gets the ball, he has only goalkeeper to beat!",
    "Free kick for %s! %s is going to take it... he pauses for a moment then he shoots!",
    "%s is attacking from the side, %s goes around a defender and now is entering the penalty area...!",
    "Corner kick for %s. The ball floats dangerously in the area and %s strikes it with a powerful headshot...",
    "Ball possession by %s. The ball goes to %s who tries a shoot from the distance...!",
    "The referee assign a penalty kick to %s! %s will take it...",
};

void shotAtUser(World& world, Rng& rng, MatchState& match, Side attackers, MatchNews& news) {
    if (!anyOutfieldStarterInSquad(world, attackers.team)) return;
    match.shotKind = static_cast<i16>(rng.below(5) + 1);
    if (rng.below(99) < 5) match.shotKind = Penalty;
    match.savePhase = SaveSetUp;
    // Zero makes the arcade intro draw a new shot. No goal is counted here; that waits for the
    // outcome of the save.
    match.saveDifficulty = 0;
    match.missDistance = 0;
    match.shooter = static_cast<i16>(
        pickFromSquad(world, rng, attackers.team, 100, 25, attackers.home ? 5 : 45, attackers.home ? 125 : 75));
    const char* const* texts = attackers.home ? kHomeShotTexts : kAwayShotTexts;
    news.say(format(texts[match.shotKind - 1], teamName(world, attackers.team), nameOf(world, match.shooter)));
}

void attack(World& world, Rng& rng, MatchState& match, MatchNews& news) {
    const int roll = rng.below(100);
    const bool userHome = userPlaysAtHome(world, match);
    Side home = homeSide(match), away = awaySide(match);
    // Rolls 0 to 24 are home attacks and 88 to 99 away ones. Against the user each becomes a shot
    // to save; for the user only 0 to 12 at home or 94 to 99 away score, and the rest of the range
    // passes without event. A side at its goal limit gets no attack.
    if (roll < 25 && match.homeGoals < match.homeGoalLimit) {
        if (!userHome)
            shotAtUser(world, rng, match, home, news);
        else if (roll < 13)
            userGoal(world, rng, home, away, news);
    } else if (roll > 87 && match.awayGoals < match.awayGoalLimit) {
        if (userHome)
            shotAtUser(world, rng, match, away, news);
        else if (roll > 93)
            userGoal(world, rng, away, home, news);
    }
}

}  // namespace

std::vector<std::string> eventTextTemplates() {
    std::vector<std::string> out(std::begin(kEventTexts), std::end(kEventTexts));
    // The tables become plain pointers in this list and lose their lengths, so the count is chosen
    // by comparing addresses. A text added to a table needs its number changed here too.
    for (const char* const* table : {kGoalTexts, kHomeShotTexts, kAwayShotTexts})
        for (int i = 0; i < (table == kGoalTexts ? 5 : 6); ++i) out.push_back(table[i]);
    return out;
}

void eventRound(World& world, Rng& rng, MatchState& match, MatchNews& news) {
    for (Side side : {homeSide(match), awaySide(match)}) {
        // One roll serves both checks for a side: its low end is for cards, its top for injuries.
        // A plain booking returns false, so the round carries on after it.
        const int roll = rng.below(400);
        if (booking(world, rng, side, roll, news)) return;
        if (injury(world, rng, side, roll, news)) return;
    }
    if (tacticalSubstitution(world, rng, homeSide(match), match.minute, news)) return;
    if (tacticalSubstitution(world, rng, awaySide(match), match.minute, news)) return;
    attack(world, rng, match, news);
}

}  // namespace sh
