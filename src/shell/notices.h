#pragma once
// The message windows that tell the player about the game's files it could not load: one window
// lists what was refused since the last one, over any screen, and closes on a click like the
// numbered popups. When the game cannot go on (no world data, a screen without its hotspots) the
// window says so, stays on top of any other, and its click ends the game.

#include <string>

#include "shell/game.h"
#include "shell/popups.h"
#include "world/world_data.h"

namespace sh {

// Takes the kit's refusals (engine/refusals.h) into the waiting list, and opens the window for
// the waiting ones when no other window is shown. Run once a frame, before drawing.
void showRefusedFiles(Game& game);

// A problem the game can go on with, told in the next notice window.
void tellProblem(Game& game, const std::string& problem);

// A problem the game cannot go on with: its window opens at once, over any other.
void stopGame(Game& game, const std::string& problem);

// What loading the world data found: without the teams the game cannot go on, anything else it
// found is told.
void reportWorldData(Game& game, const WorldDataReport& report);

// The click on a notice window: closes it, and ends the game when it was a stopping one.
void closeNotice(Game& game);

bool isNotice(PopupId id);

// The open notice window's title and text, cut to what its box shows (a last line says how many
// more there are).
PopupText noticeText(const Notices& notices, const Font& font);

// `path` relative to the game folder when it lies in it.
std::string gamePathOf(const Kit& kit, const std::string& path);

}  // namespace sh
