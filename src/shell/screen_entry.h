#pragma once
// Entering a screen: run right after currentScreen changes (and again on F4). Resets the hover
// state and the layout, loads the screen's pictures, builds its hotspots, changes the music, sets
// the page values the screen starts from, then runs the screen's own entry steps.

#include "shell/game.h"

namespace sh {

void enterScreen(Game& game);

// Sets currentScreen and enters it at once.
void goToScreen(Game& game, ScreenId screen);

// The hotspots built in code for the options and contract screens.
void setOptionsItems(Layout& layout);
void setContractItems(Layout& layout);

}  // namespace sh
