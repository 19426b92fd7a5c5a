/*
 * Fills the world for a new career by drawing players, sharing them out into squads, and then
 * adding shirt numbers, line-ups and calendars. A player whose team is -1 is free; the draft finds
 * him by random tries and marks him taken by setting his team. The order matters, since the draft
 * needs the roles and the later shirt numbers need the squads. All steps draw from one random
 * stream, so adding or moving a draw changes everything generated after it.
 */
#include "season/generation.h"

#include <cstdio>

#include "season/fixtures.h"
#include "world/codes.h"
#include "world/int16.h"
#include "world/lineup.h"

namespace sh {

namespace {

// Which nationalities each name pool holds at all, so that a pool without a single name of a
// nationality (a broken data folder) leaves the name empty instead of drawing forever.
class NamePicker {
public:
    // The pools are scanned once, so they must be loaded before a picker is made.
    explicit NamePicker(World& world) : world_(world) {
        note(world.firstNames, world.firstNameCount, hasFirst_);
        note(world.surnames, world.surnameCount, hasSurname_);
    }

    // The country chooses the pool, so it must be set before this is called.
    void pick(Rng& rng, int player) {
        Player& p = world_.players[player];
        const NamePool pool = namePoolOfCountry(p.country);
        p.firstName = draw(rng, world_.firstNames, world_.firstNameCount, hasFirst_, pool);
        p.surname = pool == PoolChinese ? i16{0} : draw(rng, world_.surnames, world_.surnameCount, hasSurname_, pool);
    }

private:
    static constexpr int kPools = 10;

    // Entries count from 1, because index 0 means no name.
    static void note(const NameEntry* entries, int count, bool (&has)[kPools]) {
        for (int i = 1; i <= count; ++i) {
            const int n = entries[i].nationality;
            if (n >= 0 && n < kPools) has[n] = true;
        }
    }

    i16 draw(Rng& rng, const NameEntry* entries, int count, const bool (&has)[kPools], NamePool pool) {
        if (count <= 0 || !has[pool]) {
            if (!warned_) std::fprintf(stderr, "safehands: the name pools hold no name of nationality %d\n", pool);
            warned_ = true;
            return 0;
        }
        // Tries random entries until one fits the pool. This ends because has[pool] promises at
        // least one match; the number of draws varies.
        for (;;) {
            const int i = 1 + rng.below(count);
            if (entries[i].nationality == pool) return static_cast<i16>(i);
        }
    }

    World& world_;
    bool hasFirst_[kPools] = {};
    bool hasSurname_[kPools] = {};
    bool warned_ = false;
};

int fameOfTeam(const World& world, int team) { return team >= 0 && team < kTeamTableSize ? world.teams[team].fame : 0; }

// A roll for the role a player is strong in, or for one of his other roles.
int roleSkill(Rng& rng, bool ownRole, int fame, int otherBase) {
    // With fame 60 the own role rolls on base 120, giving 60 to 181 before the cap; another
    // outfield role rolls on 40, giving 20 to 61.
    return skillRoll(rng, ownRole ? 2 * fame : otherBase);
}

void generatePlayer(World& world, Rng& rng, NamePicker& names, int index) {
    Player& p = world.players[index];
    p.form = wrap16(90 + rng.below(9));
    p.country = wrap16(rng.below(10) < 7 ? 1 + rng.below(34) : 1 + rng.below(kCountryCodeCount));
    p.role = index < kFirstOutfieldPlayer ? i16{Goalkeeper} : wrap16(1 + rng.below(3));
    names.pick(rng, index);

    // The country code serves as a team index here: that team's fame is the base of every skill.
    // The draft may change the country later, but the skills stay.
    const int f = fameOfTeam(world, p.country);
    p.baseSkill4 = wrap16(skillRoll(rng, f));
    p.baseSkill2 = wrap16(skillRoll(rng, f));
    p.heading = wrap16(skillRoll(rng, f));
    p.baseSkill1 = wrap16(skillRoll(rng, f));
    p.baseSkill3 = wrap16(skillRoll(rng, f));
    const int twoThirds = (2 * f) / 3;  // F / 1.5 cut to an integer
    p.keeperSkill = wrap16(roleSkill(rng, p.role == Goalkeeper, f, f / 2));
    p.defenderSkill = wrap16(roleSkill(rng, p.role == Defender, f, twoThirds));
    p.midfielderSkill = wrap16(roleSkill(rng, p.role == Midfielder, f, twoThirds));
    p.shooting = wrap16(roleSkill(rng, p.role == Forward, f, twoThirds));
    p.team = -1;
    // Needs keeperSkill already rolled: a skill of 80 gives 20 to 24. The draft adds to this.
    if (p.role == Goalkeeper) p.prestige = wrap16(p.keeperSkill / 4 + rng.below(5));
}

void generatePlayers(World& world, Rng& rng, NamePicker& names) {
    // Index 0, the user's own player, is reset too but gets no generated values.
    for (Player& p : world.players) p = Player{};
    for (int i = 1; i < kPlayerCount; ++i) generatePlayer(world, rng, names, i);
}

struct DraftPass {
    Role role;
    int firstSlot;
    int count;
    i16 shirts[7];
};

// Across the four passes each shirt from 1 to 22 appears once. The shirts listed must match the
// slot count, as unlisted entries are 0.
constexpr DraftPass kDraftPasses[4] = {
    {Goalkeeper, kFirstKeeperSlot, kKeeperSlots, {1, 12, 22}},
    {Defender, kFirstDefenderSlot, kDefenderSlots, {2, 3, 4, 5, 6, 13, 14}},
    {Midfielder, kFirstMidfielderSlot, kMidfielderSlots, {7, 8, 15, 16, 17, 18, 19}},
    {Forward, kFirstForwardSlot, kForwardSlots, {9, 10, 11, 20, 21}},
};

// Free players of each role, kept up to date while drafting so that no pass can search forever.
struct FreeCounts {
    int byRole[4] = {};
};

void takeIntoSquad(World& world, Rng& rng, NamePicker& names, int t, const DraftPass& pass, int k, int index) {
    Team& team = world.teams[t];
    Player& p = world.players[index];
    team.squad[pass.firstSlot + k] = static_cast<i16>(index);
    p.shirtNumber = pass.shirts[k];
    p.team = static_cast<i16>(t);
    p.country = team.nation;  // the nation number itself, not the league country code
    // Five in nine take the club's country and a new name to match; the others keep their first
    // name and surname with the nation number.
    if (rng.below(9) > 3) {
        p.country = team.country;
        names.pick(rng, index);
    }
    // The shirt must be set first, as it ranks the keepers: at fame 60, shirt 1 adds 75, shirt 12
    // adds 42 and shirt 22 adds 12.
    if (pass.role == Goalkeeper) add16(p.prestige, team.fame / 5 + 66 - 3 * p.shirtNumber);
}

void draftSquad(World& world, Rng& rng, NamePicker& names, FreeCounts& free, int t) {
    for (const DraftPass& pass : kDraftPasses) {
        for (int k = 0; k < pass.count; ++k) {
            if (free.byRole[pass.role] == 0) {
                std::fprintf(stderr, "safehands: no free player of role %d left for team %d\n", pass.role, t);
                return;
            }
            // A count above 0 means a fitting player exists, so the search ends. The count must
            // drop with each player taken, or that promise fails.
            for (;;) {
                const int index = rng.below(kPlayerCount);
                const Player& p = world.players[index];
                if (p.role != pass.role || p.team != -1) continue;
                takeIntoSquad(world, rng, names, t, pass, k, index);
                --free.byRole[pass.role];
                break;
            }
        }
    }
}

void draftSquads(World& world, Rng& rng, NamePicker& names) {
    FreeCounts free;
    for (const Player& p : world.players)
        if (p.team == -1 && p.role >= 0 && p.role < 4) ++free.byRole[p.role];
    for (int t = 0; t < world.teamCount; ++t)
        if (world.teams[t].status > 0) draftSquad(world, rng, names, free, t);
}

// Four random hits on players of the team get the shirt numbers 23-26, 27-30, 31-34 and 35-38.
void drawHighShirtNumbers(World& world, Rng& rng) {
    for (int t = 0; t < world.teamCount; ++t) {
        if (world.teams[t].status <= 0) continue;
        bool hasPlayer = false;
        for (const i16 index : world.teams[t].squad)
            if (index >= 0 && index < kPlayerCount && world.players[index].team == t) hasPlayer = true;
        if (!hasPlayer) continue;  // only after a failed draft; no hit could ever come
        // k moves on only after a hit. A player hit twice keeps the later number, and as the
        // ranges do not overlap, no two of these numbers clash.
        for (int k = 1; k <= 4;) {
            Player& p = world.players[rng.below(kPlayerCount)];
            if (p.team != t) continue;
            p.shirtNumber = wrap16(19 + 4 * k + rng.below(4));
            ++k;
        }
    }
}

}  // namespace

// Base 50 gives 25 to 76, and base 1 gives 0 to 2.
int skillRoll(Rng& rng, int base) {
    if (base < 1) base = 1;
    const int half = base / 2;
    const int small = rng.below(3);
    const int v = half + small + rng.below(base);
    return v > 100 ? 99 : v;
}

// Scans both pools on each call, which is why bulk generation shares one picker instead.
void pickPlayerName(World& world, Rng& rng, int player) {
    NamePicker names(world);
    names.pick(rng, player);
}

void generateWorld(World& world, Rng& rng) {
    world.keepers.fresh = false;  // every role is drawn anew
    NamePicker names(world);
    generatePlayers(world, rng, names);
    draftSquads(world, rng, names);
    drawHighShirtNumbers(world, rng);
    // Teams with a status above 0 have squads by now, but only those with status 2 get a line-up
    // here.
    for (int t = 0; t < world.teamCount; ++t)
        if (world.teams[t].status == 2) chooseLineUp(world, rng, t);
    for (int n = 0; n < kNationCount; ++n) buildFixtures(world, n);
}

}  // namespace sh
