#pragma once
// The end of a career: the keeper retires at the end of the season in which his age equals his
// retirement age. The notices that announce it, the switch from the season end to the end of
// the career, and the closing verdict.

#include <string>

#include "world/world.h"

namespace sh {

// The screens the career rules can send the user to; the values are the game's screen numbers.
enum class NextScreen : i16 {
    Stay = 0, Title = 2, CareerMain = 3, Match = 8, MatchReport = 9, SeasonEnd = 10, CareerEnd = 12
};

// Message windows raised by the career rules (the game's popup numbers).
enum PopupNumber : i16 {
    PopupTutorial = 3, PopupUnusedTraining = 5, PopupNotSelected = 7, PopupBadCondition = 8,
    PopupSlightInjury = 16, PopupSeriousInjury = 17, PopupNewSeason = 18,
    PopupRetirementAhead = 19, PopupLastSeasonOver = 20
};

// State of one career that is not saved: false at program start and at every new career.
struct CareerSession {
    bool retirementNoticeShown = false;
};

// The message window chosen while the career main screen is entered.
struct EntryPopup {
    i16 id = 0;           // the window shown (may be one left open from before this entry)
    bool raised = false;  // a window was chosen during this entry

    void raise(i16 popup) {
        id = popup;
        raised = true;
    }
};

// The season in which the keeper retires: his age equals his retirement age.
bool inFinalSeason(const World& world);

// After the last league day: the end of the career in the final season, else the season end.
NextScreen nextScreenAfterSeason(const World& world);

// The two retirement notices of the career main screen's entry; they only run when the user
// comes straight from his own match (returnScreen 8) and may set returnScreen to 0.
void retirementNotices(const World& world, i16& returnScreen, EntryPopup& popup, CareerSession& session);

// The closing verdict of the career (at most 255 characters).
std::string careerEndVerdict(const World& world);

}  // namespace sh
