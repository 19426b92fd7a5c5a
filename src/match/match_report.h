#pragma once
// The match report that follows every league day, played or sat out.

#include "world/world.h"

namespace sh {

// The report's entry: the relegation mark that the last season close left is cleared.
void enterMatchReport(World& world);

}  // namespace sh
