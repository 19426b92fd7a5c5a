#pragma once
// The numbers of a player's week, shared by the pass that works the players out one at a time
// and the one that works out eight side by side.

namespace sh::week {

constexpr int kRestRecovery = 5;  // a rester's form grows by this and a draw below 10
constexpr int kFormCeiling = 100;
constexpr int kFormFloor = 25;
constexpr int kWearBelow = 2;     // a starter's form wears when a draw below 10 is below this
constexpr int kThirdCaution = 3;  // yellow cards that turn into a one-match suspension

}  // namespace sh::week
