#pragma once
// What other files see of the options screen: its own values.

#include "world/records.h"

namespace sh {

// The options screen's own values, reset on every entry.
struct OptionsState {
    i16 selectedSlot = -1;  // -1: no save slot selected
};

}  // namespace sh
