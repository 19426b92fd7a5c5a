#pragma once
// The clicks of the match screen as rules: the speed buttons, the option rows of a strategic save,
// the clicks that begin and end a save, and the finish button. The screen and safehands-sim both
// hand their click to decideClick and applyClick, so a scripted click does what a player's would.

#include <cstdint>

#include "match/match_state.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// Layout items of the match screen: the five speed buttons (item k sets speed k), the three
// saving styles of a strategic save; after the final whistle item 1 is the finish button.
constexpr int kPauseButton = 1, kInstantButton = 5, kFirstStyleIcon = 6, kLastStyleIcon = 8;

// Where the items sit on the screen (their sizes are those of their pictures).
struct ItemBox {
    int x, y, width, height;
    constexpr int centreX() const { return x + width / 2; }
    constexpr int centreY() const { return y + height / 2; }
};
constexpr ItemBox kSpeedButtons[kInstantButton] = {
    {142, 447, 110, 33}, {252, 447, 48, 33}, {300, 447, 48, 33}, {348, 447, 48, 33}, {398, 447, 110, 33}};
constexpr ItemBox kFinishButton{232, 448, 160, 32};
constexpr int kStyleIconX = 188, kStyleIconY = 162, kStyleIconStep = 60;

// The option rows of a strategic save answer across their whole width.
constexpr int kOptionsLeft = 188, kOptionsTop = 160, kOptionsRight = 448, kOptionsBottom = 328, kOptionRowHeight = 58;

// How many layout items react to the pointer: the speed buttons, the styles too while a strategic
// save is being chosen, only the finish button after the whistle.
int matchItemCount(const MatchState& match, bool arcadeMode);

struct MatchClick {
    bool pressed = false;
    int hoveredItem = 0;  // as the hover step found it
    int pointerX = 0, pointerY = 0;
};

// The hovered item as the match sees it: over the option rows of a strategic save being chosen,
// the row under the pointer.
int matchHoveredItem(const MatchState& match, bool arcadeMode, const MatchClick& click);

// What a click on the match screen does, decided before anything changes, so the screen can wait
// for the button's release and play the click first.
struct MatchIntent {
    enum Kind { Nothing, StartArcadeSave, EndSave, ChooseOption, SetSpeed, Leave } kind = Nothing;
    int value = 0;  // the option 1..3 or the speed
};

MatchIntent decideClick(const MatchState& match, bool arcadeMode, const MatchClick& click);

// Carries the intent out at `now`; an arcade save begun sets `tickStamp`.
void applyClick(World& world, Rng& rng, MatchState& match, MatchNews& news, const MatchIntent& intent, int difficulty,
                std::uint32_t now, std::uint32_t& tickStamp);

// The middle of option row 1..3, where a scripted click lands.
constexpr int optionRowMiddleY(int option) {
    return kOptionsTop + kOptionRowHeight * (option - 1) + kOptionRowHeight / 2;
}

}  // namespace sh
