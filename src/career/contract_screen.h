#pragma once
// What other files see of the contract screen: its own values.

#include "world/records.h"

namespace sh {

// The contract screen's own values, reset on every entry.
struct ContractState {
    i16 page = 0;  // 0 the contract page, 1 the coach page
};

}  // namespace sh
