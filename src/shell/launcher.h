#pragma once
// The start-up window (400 x 300): full screen or window, the display-depth tick, and the start
// button that opens the game window. Escape or the close box ends the game here.

#include "shell/game.h"
#include "shell/text_place.h"

namespace sh {

// The texts of the window and where they go: the two labels right of their tick boxes, within
// the lighter strip behind them; the hint above; the note below.
inline constexpr const char* kDepthLabel = "16-bit display";
inline constexpr const char* kFullScreenLabel = "Fullscreen mode";
inline constexpr const char* kLauncherNote = "You can change more game options within the game, in the OPTIONS screen.";
inline constexpr TextPlace kDepthLabelPlace = lineIn({60, 186, 205, 218}, 197, Align::Left);
inline constexpr TextPlace kFullScreenLabelPlace = lineIn({240, 186, 380, 218}, 197, Align::Left);
inline constexpr TextPlace kLauncherHintPlace = lineIn(regions::L_HINT, 166);
inline constexpr TextPlace kLauncherNotePlace = wrappedIn(regions::L_NOTE, 30, 370, 220, 4);

// The hint over the hovered item (0: none).
const char* launcherHint(int hovered);

// The launcher's handlers, pictures and entry, for the shell's screen table.
const ScreenHandlers& launcherScreen();

}  // namespace sh
