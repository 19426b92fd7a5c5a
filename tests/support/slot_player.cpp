/*
 * Turns a save slot's number into a press at the middle of its row, and chains such presses to
 * load it from the title menu.
 */
#include "support/slot_player.h"

#include "world/options_screen.h"

namespace sh::test {

namespace {
constexpr int kRowX = 270, kLoadX = 540, kLoadY = 42, kContinueX = 444, kContinueY = 237;
}  // namespace

void SlotPlayer::pressRow(int slot) { press(kRowX, kSlotRowTop + kSlotRowHeight * slot + kSlotRowHeight / 2); }

void SlotPlayer::continueWith(int slot) {
    play();
    press(kContinueX, kContinueY);
    pressRow(slot);
    press(kLoadX, kLoadY);
}

}  // namespace sh::test
