#pragma once
// The message windows by number: the game's popups 1..20 and its notices above them, drawn over
// any screen and closed by a click. The rules raise them too, so this header depends on nothing.

#include <cstdint>

namespace sh {

enum class PopupId : std::int16_t {
    None = 0,
    NotEnoughPrestige = 1,
    NotEnoughTraining = 2,
    Tutorial = 3,
    AttitudeWait = 4,  // title "%d" takes the weeks to wait
    UnusedTraining = 5,
    CoachAlreadyConvinced = 6,
    NotSelected = 7,
    BadCondition = 8,
    GameSaved = 9,
    MainScreenHelp = 10,
    OptionsHelp = 11,
    TrainingHelp = 12,
    StatisticsHelp = 13,
    ContractHelp = 14,
    MatchHelp = 15,
    SlightInjury = 16,  // text "%d" takes the condition
    SeriousInjury = 17,
    NewSeason = 18,
    RetirementAhead = 19,
    LastSeasonOver = 20,
    // Above the numbered windows, the game's own notices about files it could not load.
    FilesNotLoaded = 21,  // the game goes on without them
    CannotGoOn = 22,      // the game cannot go on; the click that closes it ends the game
};

constexpr int kPopupCount = 20;  // the numbered windows 1..20

constexpr int popupNumber(PopupId id) { return static_cast<int>(id); }

}  // namespace sh
