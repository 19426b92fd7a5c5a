#pragma once
// The game on the headless kit in a real game folder, pressed as the desktop tests press the real
// window: a move, then the button held for a few frames. The desktop tests' helpers draw with it
// what the real game should show, and replay the presses whose outcome the rules fix.

#include <memory>
#include <string>

#include "engine/headless_kit.h"
#include "shell/game.h"

namespace sh::test {

class SlotPlayer {
public:
    // The game started up windowed on the folder's world data; its files are only read.
    explicit SlotPlayer(const std::string& gameDir);
    bool open();
    Game& game() { return *game_; }
    World& world() { return *world_; }

    // Frames until the input script has run out, and three more.
    void play();
    void press(int x, int y);
    // The options screen's row of `slot`.
    void pressRow(int slot);
    // CONTINUE GAME on the title menu, the slot's row, LOAD.
    void continueWith(int slot);
    // The last frame, the pointer parked at (x, y), as a JPEG file.
    bool saveFrame(const std::string& path, int parkX, int parkY);

private:
    HeadlessKit kit_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    Rng rng_;
    std::unique_ptr<Game> game_;
};

}  // namespace sh::test
