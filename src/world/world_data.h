#pragma once
// Loading the world from its data files at start-up: the 174 teams of data/teams.ini and the
// seventeen name lists that fill the first-name and surname pools.

#include <string>
#include <vector>

#include "world/world.h"

namespace sh {

constexpr const char* kTeamFile = "data/teams.ini";

struct NameFile {
    const char* path;  // relative to the game folder
    bool surnames;     // false: first-name pool
    i16 nationality;   // pool nationality code 1..9
    int count;         // names read: sections "1".."count"
};

// In load order; the pool counters run on from one file of a pool to the next.
constexpr NameFile kNameFiles[] = {
    {"data/chinese-name.ini", false, 1, 19},     {"data/east-name.ini", false, 2, 62},
    {"data/east-surname.ini", true, 2, 87},      {"data/english-name.ini", false, 3, 19},
    {"data/english-surname.ini", true, 3, 3589}, {"data/french-name.ini", false, 4, 19},
    {"data/french-surname.ini", true, 4, 509},   {"data/german-name.ini", false, 5, 19},
    {"data/german-surname.ini", true, 5, 462},   {"data/holland-name.ini", false, 6, 42},
    {"data/holland-surname.ini", true, 6, 59},   {"data/italian-name.ini", false, 7, 169},
    {"data/italian-surname.ini", true, 7, 249},  {"data/japanese-name.ini", false, 8, 19},
    {"data/japanese-surname.ini", true, 8, 29},  {"data/spanish-name.ini", false, 9, 19},
    {"data/spanish-surname.ini", true, 9, 637},
};

// Safe ranges that every loaded team is brought into, so later rules never see a value that breaks
// them: fame 0..kMaxFame (kMinPlayerFame for teams 1..63, whose fame is a skill base), nation 1..8,
// division 1..2, and per nation an even division 1 of at most kMaxLeagueSize clubs.
constexpr int kMaxFame = 250;
constexpr int kMinPlayerFame = 2;
constexpr int kPlayerFameTeams = 63;
constexpr int kMaxLeagueSize = 24;

// What loading the world data found wrong, each kind in one line, as told on standard error.
struct WorldDataReport {
    std::vector<std::string> lines;
    std::vector<std::string> unreadable;  // "data/teams.ini: is missing", a file each
    bool teamsRead = false;               // every team's section was read: without them there is no world

    // True when every file could be read.
    explicit operator bool() const { return unreadable.empty(); }
};

// Clears the team table, the nations' league sizes, the name pools and the player table, then
// reads the team file and the name files below gameDir ("" for the working folder). A file that
// is missing, not a regular file, too big or without a single one of its sections is unreadable:
// its names stay empty and its numbers 0. Standard error gets one line for the unreadable files,
// one for the files with line ends of a bare LF (each is counted), one counting the sections and
// keys that are missing, and one for the team values that had to be mended.
WorldDataReport loadWorldData(World& world, const std::string& gameDir);

}  // namespace sh
