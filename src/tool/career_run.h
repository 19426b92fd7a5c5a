#pragma once
// The career steps the tool's commands share: a new career as the title screen makes it, the
// season end as its screen runs it, and a whole career played by a fixed rule.

#include <cstdint>
#include <cstdio>
#include <string>

#include "season/season_end.h"
#include "tool/match_play.h"
#include "tool/session.h"

namespace sh::sim {

struct NewCareerChoice {
    int nation = 0;   // 0..5, GERMANY .. NETHERLAND
    int teamRow = 0;  // 0..4 in the nation's clubs, least famous first
    int face = 1;
    int skills[4] = {40, 40, 40, 30};  // handling, reflexes, jumping, charisma
    std::string name = "Goalkeeper Name";
};

// The new career, the keeper's choices, the start at the chosen club and the career main
// screen's entry. Throws when the nation has no club in the chosen row.
void newCareer(Session& s, const NewCareerChoice& choice);

enum class SeasonEndChoice { Stay, Accept };

// Entering the season end (closeSeason, as the screen's entry runs it) and the press that opens
// its offers page. The state lives in the session.
SeasonEndState& openSeasonEnd(Session& s);

// Selects offer `row` (row 0 when staying), then stays or accepts it and enters the career main
// screen. Returns false when staying is not allowed or the row holds no club; the world keeps
// what the season end did so far.
bool decideSeasonEnd(Session& s, SeasonEndState& state, SeasonEndChoice choice, int row);

// openSeasonEnd followed by decideSeasonEnd.
bool finishSeason(Session& s, SeasonEndChoice choice, int row);

struct CareerRunOptions {
    std::string dataDir;
    std::uint32_t seed = 0;
    std::uint32_t clockMs = 0;
    int difficulty = 1;
    int threads = 1;   // for the line-ups of each match day; the outcome is the same for any number
    int seasons = 25;  // stop after this many season ends at the latest
    int nation = 0;
    int teamRow = 0;
    bool playMatches = false;  // play every match the user plays today, by `script`; else sit every day out
    MatchScript script;
};

// A whole career from a new world, sitting out every day or playing the user's matches; at each
// season end the user moves to
// offer 0 when he may not stay or its club is more famous than his, else he stays. Prints one line
// per season and the time taken.
void runWholeCareer(const CareerRunOptions& options, std::FILE* out);

}  // namespace sh::sim
