#pragma once
// The monkey's table of screens: one line for every screen of the game. A screen whose own input
// leads out of it has no door, and the monkey must find that way out by itself. A screen added
// before its way out is built names the door the monkey leaves it by, the one its finished input
// will take; once the screen's own input leads out, its door goes (the monkey fails a run in which
// a screen with a door was left by its own input). Every screen of the game has its own way out.

#include <span>

#include "shell/game.h"

namespace sh::monkey {

enum class Door {
    None,        // its own input leads out
    Back,        // to the screen it was opened from, as its back button will
    CareerMain,  // to the career main screen, as its back button will
};

struct ScreenLine {
    ScreenId id;
    const char* name;
    Door door;
};

std::span<const ScreenLine> screenLines();

// The line of a screen; nullptr for a screen the table lacks.
const ScreenLine* lineOf(ScreenId id);

// The name the monkey prints for a screen, or "screen <number>".
const char* screenName(ScreenId id);

// Whether the game's table has handlers for the screen.
bool isGameScreen(const Game& game, ScreenId id);

// Leaves the current screen through its door; false for a screen without one.
bool goThroughDoor(Game& game, Door door);

}  // namespace sh::monkey
