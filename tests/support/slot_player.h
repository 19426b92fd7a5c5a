#pragma once
// The scripted headless game with the presses of the options screen and the title menu's
// CONTINUE GAME.

#include <string>

#include "support/scripted_game.h"

namespace sh::test {

class SlotPlayer : public ScriptedGame {
public:
    explicit SlotPlayer(const std::string& gameDir) : ScriptedGame(gameDir) {}

    // The options screen's row of `slot`.
    void pressRow(int slot);
    // CONTINUE GAME on the title menu, the slot's row, LOAD.
    void continueWith(int slot);
};

}  // namespace sh::test
