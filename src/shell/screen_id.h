#pragma once
// The screens of the game. Value 11 is not used; None (0) only ever appears in returnScreen, and
// where a rule names the screen to open, None means "stay". The rules name screens too, so this
// header depends on nothing.

#include <cstdint>

namespace sh {

enum class ScreenId : std::int16_t {
    None = 0,
    Launcher = 1,
    Title = 2,
    CareerMain = 3,
    Options = 4,
    Training = 5,
    Statistics = 6,
    Contract = 7,
    Match = 8,
    MatchReport = 9,
    SeasonEnd = 10,
    CareerEnd = 12,
};

constexpr int kScreenIdCount = 13;  // table size: ids 0..12

constexpr int screenIndex(ScreenId id) { return static_cast<int>(id); }

}  // namespace sh
