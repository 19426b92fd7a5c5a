#pragma once
// The end of a career: the keeper retires at the end of the season in which his age equals his
// retirement age. The notices that announce it, the switch from the season end to the end of
// the career, and the closing verdict.

#include <string>

#include "shell/popup_id.h"
#include "shell/screen_id.h"
#include "world/world.h"

namespace sh {

// The message window chosen while the career main screen is entered.
struct EntryPopup {
    PopupId id = PopupId::None;  // the window shown (may be one left open from before this entry)
    bool raised = false;         // a window was chosen during this entry

    void raise(PopupId popup) {
        id = popup;
        raised = true;
    }
};

// The season in which the keeper retires: his age equals his retirement age.
bool inFinalSeason(const World& world);

// After the last league day: the end of the career in the final season, else the season end.
ScreenId nextScreenAfterSeason(const World& world);

// The two retirement notices of the career main screen's entry; they only run when the user
// comes straight from his own match (returnScreen Match) and may set returnScreen to None. The
// first notice shows once in a run of the game: noticeShown remembers it.
void retirementNotices(const World& world, ScreenId& returnScreen, EntryPopup& popup, bool& noticeShown);

// The closing verdict of the career (at most 255 characters).
std::string careerEndVerdict(const World& world);

}  // namespace sh
