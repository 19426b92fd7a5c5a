#pragma once
// The title screen: the menu (new career, load, quit) and the dispatch to the new-career pages by
// titleState (the shell's subState on this screen).

#include "shell/game.h"

namespace sh {

// Handlers of the title screen: the page of the current titleState.
void drawTitle(Game& game);
void titleInput(Game& game);

// The menu page (titleState 0).
void drawTitleMenu(Game& game);
void titleMenuInput(Game& game);

// The credits printed on the title menu's plate.
extern const char* const kCreditsText;

}  // namespace sh
