#pragma once
// The game's life from start-up to shut-down: the start-up window and its loop, the game window
// and the main loop, and the order in which things are made and released.

#include <ctime>
#include <functional>
#include <string>

#include "shell/game.h"

namespace sh {

using WorldLoader = std::function<void(World&)>;

// "Safe Hands" and the year of the given local time, at most 63 characters.
std::string windowTitle(std::time_t now);

// Everything before the first window: the clock stamp, the temporary files of writes cut short,
// the preferences and the random generator's seed.
void prepareStartUp(Game& game);
// The world data, then the sound effects (what they refuse is told in the next frame's notice).
void loadGameData(Game& game, const WorldLoader& loadWorld);
// Both of the above, for a game that needs everything before its first window.
void startUp(Game& game, const WorldLoader& loadWorld);

// Opens the start-up window on the launcher screen; false when the window cannot be made.
bool openLauncher(Game& game);
// One frame of the launcher; false once the loop is over (start, Escape or the close box).
bool launcherFrame(Game& game);
// Closes the start-up window; true when the game window is to follow.
bool closeLauncher(Game& game);

// Opens the game window on the title screen; false when the window cannot be made.
bool openGameWindow(Game& game);
// One frame of the main loop; false once the loop is over.
bool mainFrame(Game& game);
// Writes the preferences and releases everything after the main loop.
void shutDown(Game& game);
// Releases what start-up made when the game ends before the game window.
void releaseEarly(Game& game);

// The whole run. Returns the process exit code.
int runGame(Game& game, const WorldLoader& loadWorld);

}  // namespace sh
