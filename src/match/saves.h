#pragma once
// The three ways a shot at the user's goal is resolved — the strategic choice of a saving style,
// the instant rule, and (with its own screen) the arcade save — and what they share: the
// bookkeeping of a goal conceded and of a save made.

#include <string>
#include <vector>

#include "match/match_state.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

enum class SaveMode { Strategic, Arcade, Instant };

constexpr int kSaveOptions = 3;

// The prestige band of a difficulty: 0..3, a negative difficulty counting as 0.
int prestigeBand(int saveDifficulty);

// The difficulty each option row shows: saveDifficulty - 10 x option (1..3), at least 5.
int shownOptionDifficulty(int saveDifficulty, int option);

// Strategic phase 0: the shot's difficulty from the shooter and the keeper's skill for the kind;
// then the choosing phase.
void setUpStrategicSave(const World& world, Rng& rng, MatchState& match);

// The option row 1..3 clicked: the chance decides, the bookkeeping and the commentary follow, and
// the result is shown.
void resolveStrategicSave(World& world, Rng& rng, MatchState& match, MatchNews& news, int option, int difficulty);

// At Instant speed the shot is decided at once from the keeper's skills; the match goes on.
void resolveInstantSave(World& world, Rng& rng, MatchState& match, MatchNews& news, int difficulty);

// The bookkeeping of a goal conceded and of a save made, for every mode.
void concedeGoal(World& world, MatchState& match, MatchNews& news, SaveMode mode);
void makeSave(World& world, MatchState& match, MatchNews& news);

// Every commentary line the saves write, its %s and %d still in (for the text-fit table).
std::vector<std::string> saveTextTemplates();

}  // namespace sh
