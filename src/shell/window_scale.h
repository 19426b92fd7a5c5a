#pragma once
// The window's whole-number scale as the player chose it: F11 steps it (1x, 2x, 3x ... as far as
// the desktop holds, then 1x again) and the side file "window-scale" in the user folder keeps it,
// one decimal number, so the 60-byte preferences keep their format. Without a choice the game
// window takes the largest scale that fits the desktop.

#include <string>

#include "shell/game.h"

namespace sh {

constexpr const char* kWindowScaleFile = "window-scale";
constexpr int kMaxWindowScale = 8;

// The scale the file holds, 0 when there is none; a file that holds no scale 1..8 is named on
// standard error and gives 0.
int readWindowScale(const std::string& path);
bool writeWindowScale(const std::string& path, int scale);

// Hands the kit the player's scale, or the largest the game window fits, before a window opens.
void applyWindowScale(Game& game);

// F11 in a window: the next scale, kept as the player's choice.
void stepWindowScale(Game& game);

}  // namespace sh
