#pragma once
// What other files see of the training screen: its own values.

#include "world/records.h"

namespace sh {

// The training screen's own values.
struct TrainingState {
    i16 activeSlot = 0;  // the training slot the list below fills, 0..
};

}  // namespace sh
