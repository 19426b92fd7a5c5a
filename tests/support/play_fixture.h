#pragma once
// A whole game on the headless kit, started the way the game window starts, in a throw-away game
// folder that links the built data, pictures and sounds. Input is scripted on the virtual clock
// and the real main loop runs frame by frame until the script has been played.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/headless_kit.h"
#include "shell/game.h"
#include "support/temp_folder.h"

namespace sh::test {

// A fresh folder with data/, gfx/ and snd/ linked from the build's game folder and an empty save/.
class GameFolder : public TempFolder {
public:
    GameFolder();
};

class PlayTest : public ::testing::Test {
protected:
    GameFolder folder;
    HeadlessKit kit{folder.path()};
    std::unique_ptr<World> worldPtr = std::make_unique<World>();
    Rng rng;
    std::unique_ptr<Game> gamePtr = std::make_unique<Game>(kit, *worldPtr, rng);

    Game& game() { return *gamePtr; }
    Shell& shell() { return gamePtr->shell; }
    World& world() { return *worldPtr; }
    Career& career() { return worldPtr->career; }

    // Start-up with the world data, then the game window on the title menu (the launcher is skipped).
    void openTitle();
    // openTitle, then makeQuickKeeper.
    void quickCareer();
    // From the title menu through both new-career pages to the career main screen with the
    // defaults of a quick career: skills 40/40/40/30, face 1, ENGLAND, start list row 0.
    void makeQuickKeeper();

    // Frames until the script has been played and `settle` more frames have run.
    void runScript(int settle = 2);
    void runFrames(int frames);
    // Frames until `done` holds (checked before each frame); false after `most` frames.
    bool runUntil(const std::function<bool()>& done, int most = 2000);

    // Pointer to x, y, button down a frame later and up `heldMs` after that, all after `gapMs`.
    void click(int x, int y, std::uint32_t heldMs = 40, std::uint32_t gapMs = 1);
    // A click on the middle of layout item `item` of the current screen.
    void clickItem(int item, std::uint32_t gapMs = 1);
    // Presses on item `item` and keeps the button down until `done` holds; true when it did.
    bool holdItemUntil(int item, const std::function<bool()>& done, int mostFrames = 1000);
    void typeText(const std::string& utf8);
    void pressKey(int kitKey);

    int soundsPlayed(const std::string& pathEnd) const;

    // The world as it is now saved to `before` in the test's folder, for the tool to start from.
    void keepSaveBefore();
    // `safehands-sim ARGUMENTS` (a command and its options) run on `before` with --out `after`:
    // the tool must exit 0 and save the bytes the game's world would save now.
    void expectToolSavesTheWorld(const std::string& arguments);
};

}  // namespace sh::test
