#include "match/match_report.h"

namespace sh {

void enterMatchReport(World& world) { world.saved.relegated = 0; }

}  // namespace sh
