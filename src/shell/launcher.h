#pragma once
// The start-up window (400 x 300): full screen or window, the display-depth tick, and the start
// button that opens the game window. Escape or the close box ends the game here.

#include "shell/game.h"

namespace sh {

// The launcher's handlers, pictures and entry, for the shell's screen table.
const ScreenHandlers& launcherScreen();

}  // namespace sh
