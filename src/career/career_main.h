#pragma once
// Rules of the career main screen, the hub of every week: what its entry does (the ranking, the
// message window, the injury draw after a match) and what the next-match button leads to.

#include "season/career_end.h"
#include "season/match_day.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

constexpr i16 kReturnFromMatch = 8;  // returnScreen straight after the user's own match

// Shell values the entry reads and changes.
struct MainEntryContext {
    i16 returnScreen = 0;       // 8 straight after the user's own match; 0 after every entry
    i16 popupId = 0;            // the message window shown; the entry may choose another
    bool tutorialSeen = true;   // the user has closed a message window before
};

// The entry steps: the keeper ranking, then the message window (tutorial, bad condition, the
// retirement notices, or a possible injury in the match just played).
void enterCareerMain(World& world, Rng& rng, MainEntryContext& context, CareerSession& session);

// The user sits the day out: not selected after the warning, or not fit to play.
bool userSitsOutToday(const World& world, const DayState& day);

// What the next-match button did: the screen to open (Stay when a warning was shown) and the
// message window raised, if any.
struct NextMatchOutcome {
    NextScreen screen = NextScreen::Stay;
    i16 popupId = 0;
};

// The next-match rules, first that applies: the end of the career, the unused-training and
// not-selected warnings, the day sat out (the match day runs at once), the match or the season end.
NextMatchOutcome pressNextMatch(World& world, Rng& rng, DayState& day, int difficulty);

// The day sat out as the next-match button runs it: the match day without the user, then the
// user back in goal and his reserve on the bench. Returns the screen that follows.
NextScreen sitOutMatchDay(World& world, Rng& rng, DayState& day, int difficulty);

}  // namespace sh
