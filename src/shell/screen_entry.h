#pragma once
// Entering a screen: run right after currentScreen changes (and again on F4). Resets the hover
// state and the layout, frees the pictures this entry frees, loads the screen's own, then runs
// the screen's entry steps (its items, music, page values and the world step tied to it).

#include "shell/game.h"

namespace sh {

void enterScreen(Game& game);

// Runs the current screen's leave step, sets currentScreen and enters it at once. Call it as the
// last statement of a handler: the rest of the frame already belongs to the new screen.
void goToScreen(Game& game, ScreenId screen);

// Reads the layout file `file` (relative to the game folder) over the screen's first
// `itemCount` items. A refused file stops the game with a message window: the screen has no
// hotspots to go on with.
void loadScreenLayout(Game& game, const char* file, int itemCount);

}  // namespace sh
