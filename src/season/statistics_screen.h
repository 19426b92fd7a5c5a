#pragma once
// What other files see of the statistics screen: its own values.

#include "world/records.h"

namespace sh {

// The statistics screen's own values, reset on every entry.
struct StatisticsState {
    i16 page = 1;      // 1 keeper, 2 ranking, 3 league table, 4 top scorers, 5 fixtures, 6 squad
    i16 dayShown = 0;  // the league day of the fixtures page
};

}  // namespace sh
