#pragma once
// Rules of the career main screen, the hub of every week: what its entry does (the ranking, the
// message window, the injury draw after a match) and what the next-match button leads to.

#include "career/career_session.h"
#include "shell/popup_id.h"
#include "shell/screen_id.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// Shell values the entry reads and changes.
struct MainEntryContext {
    ScreenId returnScreen = ScreenId::None;  // Match straight after the user's own match; None after every entry
    PopupId popupId = PopupId::None;         // the message window shown; the entry may choose another
    bool tutorialSeen = true;                // the user has closed a message window before
};

// The entry steps: the keeper ranking, then the message window (tutorial, bad condition, the
// retirement notices, or a possible injury in the match just played).
void enterCareerMain(World& world, Rng& rng, MainEntryContext& context, CareerSession& session);

// The user sits the day out: not selected after the warning, or not fit to play.
bool userSitsOutToday(const World& world, const CareerSession& session);

// The next-match button would have him sit today out: not selected (once warned) or not fit.
bool userWillSitOut(const World& world);

// What the next-match button did: the screen to open (None: stay, a warning was shown) and the
// message window raised, if any.
struct NextMatchOutcome {
    ScreenId screen = ScreenId::None;
    PopupId popupId = PopupId::None;
};

// The next-match rules, first that applies: the end of the career, the unused-training and
// not-selected warnings, the day sat out (the match day runs at once), the match or the season end.
NextMatchOutcome pressNextMatch(World& world, Rng& rng, CareerSession& session, int difficulty);

// The day sat out as the next-match button runs it: the match day without the user, then the
// user back in goal and his reserve on the bench. Returns the screen that follows.
ScreenId sitOutMatchDay(World& world, Rng& rng, CareerSession& session, int difficulty);

}  // namespace sh
