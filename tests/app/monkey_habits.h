#pragma once
// What the monkey knows how to do on purpose. Random input alone never gets past the new-career
// pages (30 points to spend before NEXT, then a nation, a club of its list and START, with F4
// and the title's QUIT in reach all along), so now and then, on the title menu, the monkey makes
// a new career the way a user does: the same clicks and held buttons any gesture is made of, with
// the skills, face, name, nation and club drawn at random. Likewise it now and then plays a match
// to its end.

#include <deque>
#include <optional>

#include "app/monkey_gestures.h"

namespace sh::monkey {

// One gesture of a habit, aimed when it is played, since each page brings its own items.
struct HabitStep {
    Gesture::Kind kind = Gesture::Click;
    int item = 0;  // aimed at this layout item's middle; 0: at x, y
    int x = 0, y = 0;
    std::uint32_t heldMs = 40;
    std::string text;
};

// Whether the game shows the page a new career starts from.
bool onTitleMenu(const Game& game);

// Whether a click on `item` of the screen shown ends the career under way or puts another in its
// place: the title menu's QUIT and the options screen's EXIT and LOAD.
bool endsTheCareer(const Game& game, int item);

// Whether the game shows the options screen with no message window over it.
bool onOptions(const Game& game);

// Back out of the options screen. Random clicks there hit BACK as seldom as any other button, so
// without it a career would spend its events among the slots instead of reaching its end.
std::deque<HabitStep> leaveOptionsOnPurpose();

// The steps of a new career made on purpose, from the title menu to the career main screen.
std::deque<HabitStep> newCareerOnPurpose(Dice& dice);

// Whether the game shows the user's match with no message window over it.
bool onMatch(const Game& game);

// The rest of a match played on purpose: Instant, time for the half to run, Instant again after
// the half-time whistle, time for the second half, then the finish button. Random clicks alone
// rarely sit through a whole match at the speeds they pick.
std::deque<HabitStep> finishMatchOnPurpose();

// The gesture of a step on the screen shown now.
Gesture aimStep(const HabitStep& step, const Game& game);

// Looking for the way out of a screen that random gestures did not leave: F4 (which brings a
// screen back to its first page), then a click on the middle of item 1; F4 again, then item 2;
// and so on through the items of the page F4 shows. A screen without items gets one click.
struct WayOutSearch {
    int item = 1;
    bool keyDue = true;
    bool clickedAnywhere = false;
    int gestures = 0;
};

// The search's next gesture; nothing once every item has been tried (or, should message windows
// keep coming, after three gestures an item).
std::optional<Gesture> searchStep(WayOutSearch& search, const Game& game);

}  // namespace sh::monkey
