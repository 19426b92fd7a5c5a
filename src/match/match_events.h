#pragma once
// What happens in a minute of the user's match: bookings and sendings-off, injuries with their
// substitutes, tactical substitutions, and one attack — a goal of the user's team or a shot at
// his goal, which stops the clock until a save resolves it.

#include <string>
#include <vector>

#include "match/match_state.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// One event round: home then away booking and injury, home then away substitution, the attack.
// Every "draw until" pick is entered only when a row or squad slot can qualify; otherwise that
// event is skipped without a draw or a text.
void eventRound(World& world, Rng& rng, MatchState& match, MatchNews& news);

// Every commentary line the event round writes, its %s still in (for the text-fit table).
std::vector<std::string> eventTextTemplates();

}  // namespace sh
