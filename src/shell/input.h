#pragma once
// The common frame steps every screen shares: drawing the current screen with its popup, the
// input step (popup closing, hover, the screen's handler), the hover highlight, the quick help
// and the wait for the button's release after a click.

#include "shell/game.h"

namespace sh {

// Writes the frame being drawn into the screenshots folder (user_folders.h); a failure is only
// noted on standard error.
void saveScreenshot(Game& game, const char* name, ScreenshotFormat format, int width, int height);

// The draw handler of the current screen, then the popup on top.
void drawScreen(Game& game);

// Reads the pointer and button, closes an open popup on a click (nothing else happens in that
// frame), finds the hovered item, then runs the current screen's input handler.
void handleInput(Game& game);

// Pumps window messages until the left button is up, so that one press acts once.
void waitButtonRelease(Game& game);

// The press a handler acts on: the click sound, then the wait for the button's release.
void acceptClick(Game& game);

// Lights the hovered item by copying its lit region over the screen.
void drawHoverHighlight(Game& game);

// The hint line at the top of the screen (career main, options, training, statistics, contract,
// season end).
void drawQuickHelp(Game& game);

// A click anywhere: the click sound, the wait for the release, then the screen `next`.
void leaveOnClick(Game& game, ScreenId next);

}  // namespace sh
