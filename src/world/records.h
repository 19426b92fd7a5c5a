#pragma once
// The world's fixed-size records. Their byte layout is the save-file format, so every size and
// offset that matters is pinned by static_assert below; records are copied to and from files as
// raw little-endian bytes.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace sh {

static_assert(std::endian::native == std::endian::little, "save files are little-endian byte dumps");

using i16 = std::int16_t;
using u8 = std::uint8_t;

constexpr int kTeamCount = 174;  // team numbers 1..174; entry 0 is empty
constexpr int kTeamTableSize = kTeamCount + 1;
constexpr int kPlayerCount = 10000;  // entry 0 is the user's goalkeeper
constexpr int kFirstGoalkeeper = 1;  // entries 1..699 are goalkeepers
constexpr int kFirstOutfieldPlayer = 700;
constexpr int kNationCount = 8;  // nation codes 1..8, table entries 0..7
constexpr int kRoundCount = 50;  // round 0 unused
constexpr int kMatchesPerRound = 14;
constexpr int kSquadSize = 22;
constexpr int kSeasonCount = 25;
constexpr int kOfferCount = 5;
constexpr int kTrainingSlots = 6;
constexpr int kOrderListSize = 700;

enum Role : i16 { Goalkeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };
enum SquadStatus : i16 { NotSelected = 0, Substitute = 1, Starting = 2 };
enum Division : i16 { TopDivision = 1, SecondDivision = 2, RelegatedMark = 3 };

// Squad slots of a team: 0-2 goalkeepers, 3-9 defenders, 10-16 midfielders, 17-21 forwards.
constexpr int kFirstKeeperSlot = 0, kKeeperSlots = 3;
constexpr int kFirstDefenderSlot = 3, kDefenderSlots = 7;
constexpr int kFirstMidfielderSlot = 10, kMidfielderSlots = 7;
constexpr int kFirstForwardSlot = 17, kForwardSlots = 5;

struct Team {
    char name[30];
    i16 status;  // 2 for every loaded team
    i16 fame;
    i16 nation;    // 1..8
    i16 division;  // 1, 2, or 3 while promotion runs
    i16 country;   // league country code of the nation
    u8 reserved40[2];
    i16 won, drawn, lost;
    i16 goalsFor, goalsAgainst;
    i16 points;
    i16 squad[kSquadSize];
    u8 reserved98[4];
};

struct Player {
    i16 firstName;
    i16 surname;  // 0 = no surname
    i16 country;  // 1..63; the user's goalkeeper: his league's nation index
    i16 team;     // -1 = without a team
    i16 baseSkill1, baseSkill2, baseSkill3, baseSkill4;
    i16 heading;
    i16 defenderSkill;
    i16 shooting;
    i16 midfielderSkill;
    i16 keeperSkill;
    i16 role;
    i16 prestige;
    i16 worldRank;
    i16 shirtNumber;
    i16 squadStatus;
    i16 form;
    i16 yellowCards;
    i16 suspension;
    u8 reserved42[2];
    i16 appearances;
    i16 goals;
    i16 spareCount1;
    i16 rating;
    i16 spareCount2;
};

struct Round {
    i16 home[kMatchesPerRound];
    i16 away[kMatchesPerRound];
    i16 homeGoals[kMatchesPerRound];
    i16 awayGoals[kMatchesPerRound];
};

struct Nation {
    Round rounds[kRoundCount];
    i16 leagueSize;
};

struct SeasonStats {
    i16 played;
    i16 goalsConceded;
    i16 saves;
    i16 rating;
    i16 injuries;
    // Unused in entries 0..23. In the last entry this word is the career's contract years, so
    // nothing that works on season statistics may write it: use clearSeasonStats().
    i16 tail;
};

struct Career {
    char name[28];
    i16 face;
    i16 age;
    u8 reserved32[2];
    char slotLabel[256];
    i16 leagueNation;  // 0-based nation index; -1 until a nationality is chosen
    i16 team;
    i16 handling, reflexes, jumping, charisma;
    i16 condition;
    i16 prestigePoints;
    i16 trainingPoints;
    i16 worldRank;
    i16 topTenSeasons;
    u8 reserved312[2];
    SeasonStats seasonStats[kSeasonCount];  // the last entry's tail is contractYears
    i16 attitude;
    i16 attitudeWait;
    i16 offers[kOfferCount];
    i16 coachOpinion;
    i16 retirementAge;

    i16& contractYears() { return seasonStats[kSeasonCount - 1].tail; }
    i16 contractYears() const { return seasonStats[kSeasonCount - 1].tail; }
};

// Resets one season's counters without touching the word shared with contractYears.
inline void clearSeasonStats(SeasonStats& s) { s.played = s.goalsConceded = s.saves = s.rating = s.injuries = 0; }

struct NameEntry {
    char text[20];    // a 20-character name has no terminating zero
    i16 nationality;  // 1..9
};

static_assert(sizeof(Team) == 102);
static_assert(offsetof(Team, status) == 30 && offsetof(Team, fame) == 32 && offsetof(Team, nation) == 34);
static_assert(offsetof(Team, division) == 36 && offsetof(Team, country) == 38 && offsetof(Team, won) == 42);
static_assert(offsetof(Team, points) == 52 && offsetof(Team, squad) == 54 && offsetof(Team, reserved98) == 98);

static_assert(sizeof(Player) == 54);
static_assert(offsetof(Player, team) == 6 && offsetof(Player, baseSkill1) == 8 && offsetof(Player, keeperSkill) == 24);
static_assert(offsetof(Player, role) == 26 && offsetof(Player, prestige) == 28 && offsetof(Player, worldRank) == 30);
static_assert(offsetof(Player, squadStatus) == 34 && offsetof(Player, form) == 36 &&
              offsetof(Player, suspension) == 40);
static_assert(offsetof(Player, appearances) == 44 && offsetof(Player, rating) == 50 &&
              offsetof(Player, spareCount2) == 52);

static_assert(sizeof(Round) == 112 && offsetof(Round, away) == 28 && offsetof(Round, homeGoals) == 56 &&
              offsetof(Round, awayGoals) == 84);
static_assert(sizeof(Nation) == 5602 && offsetof(Nation, leagueSize) == 5600);

static_assert(sizeof(SeasonStats) == 12);
static_assert(sizeof(Career) == 632);
static_assert(offsetof(Career, face) == 28 && offsetof(Career, age) == 30 && offsetof(Career, slotLabel) == 34);
static_assert(offsetof(Career, leagueNation) == 290 && offsetof(Career, team) == 292 &&
              offsetof(Career, handling) == 294);
static_assert(offsetof(Career, condition) == 302 && offsetof(Career, prestigePoints) == 304);
static_assert(offsetof(Career, trainingPoints) == 306 && offsetof(Career, worldRank) == 308);
static_assert(offsetof(Career, topTenSeasons) == 310 && offsetof(Career, seasonStats) == 314);
static_assert(offsetof(Career, seasonStats) + (kSeasonCount - 1) * sizeof(SeasonStats) + offsetof(SeasonStats, tail) ==
                  612,
              "contractYears sits at offset 612");
static_assert(offsetof(Career, attitude) == 614 && offsetof(Career, attitudeWait) == 616 &&
              offsetof(Career, offers) == 618);
static_assert(offsetof(Career, coachOpinion) == 628 && offsetof(Career, retirementAge) == 630);

static_assert(sizeof(NameEntry) == 22 && offsetof(NameEntry, nationality) == 20);

}  // namespace sh
