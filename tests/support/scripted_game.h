#pragma once
// The game on the headless kit in a real game folder, driven as the desktop tests drive the real
// window: a move, then the button held; typed text; frames until the input has run. The desktop
// tests' checkers draw with it what the real game should show, and replay the presses whose
// outcome the rules fix.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/headless_kit.h"
#include "shell/game.h"

namespace sh::test {

struct ScriptedSettings {
    bool tutorialSeen = false;
    int framesAfterInput = 3;  // drawn once the input script has run out
};

class ScriptedGame {
public:
    // The game started up windowed on the folder's world data; its files are only read.
    explicit ScriptedGame(const std::string& gameDir, ScriptedSettings settings = {});
    bool open();
    Game& game() { return *game_; }
    World& world() { return *world_; }
    HeadlessKit& kit() { return kit_; }

    void frames(int n);
    // Frames until the input script has run out, then framesAfterInput more.
    void play();
    void press(int x, int y, std::uint32_t heldMs = 40);
    void type(const std::string& text);
    // The pointer parked at (x, y), played on, and the last frame written as a JPEG file.
    bool saveFrame(const std::string& path, int parkX, int parkY);

private:
    ScriptedSettings settings_;
    HeadlessKit kit_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    Rng rng_;
    std::unique_ptr<Game> game_;
};

}  // namespace sh::test
