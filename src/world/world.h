#pragma once
// The whole simulated world: the tables of teams, players, nations and the career, the small
// saved values, the name pools and the shared scratch list. One World is the game's state; tests
// may make several side by side.

#include <string>

#include "world/records.h"

namespace sh {

// Pool sizes follow from the name files: 387 first names and 5621 surnames, entries from 1.
constexpr int kFirstNamePoolSize = 387;
constexpr int kSurnamePoolSize = 5621;

// The goalkeepers (players of role Goalkeeper) in ascending number, as the last match day's pass
// over the players found them, for the next keeper ranking to use instead of a pass of its own.
// Only that pass sets `fresh`; the ranking clears it, and so does anything that rewrites roles
// (a new world, a load).
struct KeeperList {
    i16 players[kOrderListSize]{};
    i16 count = 0;
    bool fresh = false;
};

// The small values saved after the team table.
struct SavedValues {
    i16 seasonIndex = 0;
    i16 leagueDay = 1;
    u8 relegated = 0;
    i16 spareWord1 = 0;
    i16 spareWord2 = 0;
    i16 spareWord3 = 1;
    i16 trainingState[kTrainingSlots] = {};
};

struct World {
    Career career{};
    Nation nations[kNationCount]{};
    Player players[kPlayerCount]{};
    Team teams[kTeamTableSize]{};
    SavedValues saved{};

    NameEntry firstNames[kFirstNamePoolSize + 1]{};
    NameEntry surnames[kSurnamePoolSize + 1]{};
    i16 firstNameCount = 0;
    i16 surnameCount = 0;

    int teamCount = kTeamCount;

    // Scratch list filled completely by each user before reading (league table, ranking, ...).
    i16 orderList[kOrderListSize]{};
    i16 orderCount = 0;

    KeeperList keepers;  // not saved

    Nation& nationOf(const Team& t) { return nations[t.nation - 1]; }
};

// The name shown for a player: "Surname F." or, without a surname, the first name alone.
// Pool names count for at most 20 characters.
std::string playerDisplayName(const World& world, int player);

// A fixed-size text field as a string: up to the first zero byte or the field's end.
std::string fieldText(const char* field, int size);

// Copies text into a fixed-size field, cut to size - 1 characters and zero-terminated.
void setFieldText(char* field, int size, const std::string& text);

}  // namespace sh
