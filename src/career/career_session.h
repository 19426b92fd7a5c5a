#pragma once
// The running career's values that are not saved, held once by the game and once by
// safehands-sim, so both hand the same state to the same world steps.

#include "match/match_state.h"
#include "season/match_day.h"
#include "season/season_end.h"

namespace sh {

struct CareerSession {
    // The notice that this is the final season shows once in a run of the game; a new career
    // clears it, loading one does not.
    bool retirementNoticeShown = false;
    DayState day = {};              // the current league day: its reminders and the user's fixture
    SeasonEndState seasonEnd = {};  // the season-end screen's page, offer row and terms
    MatchState match = {};          // the user's match while it is played
    WorkerPool* workers = nullptr;  // threads for the match day's line-ups: safehands-sim only
};

// The title screen's step: the once-a-day warnings of the next-match button start afresh, so a
// career begun or loaded from there never inherits the last career's warnings.
inline void enterTitle(CareerSession& session) { session.day = DayState{}; }

}  // namespace sh
