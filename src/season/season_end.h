#pragma once
// The season end: the verdict on the user's season, relegation and promotion in every nation,
// the world ranking, five offers from other clubs, staying or moving, and the new season.

#include <string>

#include "world/rng.h"
#include "world/world.h"

namespace sh {

// A coach above this opinion likes the keeper and renews his expired contract: for 2 years, or for
// 3 above kRenewThreeOpinion. Staying is refused when he does not.
inline constexpr int kLikedOpinion = 3, kRenewThreeOpinion = 7;

// State of the season-end screen; not saved.
struct SeasonEndState {
    i16 page = 0;          // 0 summary page, 1 offers page
    i16 windowStart = -1;  // ranking rows shown on the summary page: orderList[windowStart + 1 ..]
    i16 selectedRow = 0;   // the selected offer row 0..4
    i16 offerKeepers[kOfferCount] = {-1, -1, -1, -1, -1};  // starting keeper of each offering club
    i16 offeredOpinion = 0;                                // coach opinion the selected offer brings, 2..10
    i16 offeredYears = 0;                                  // contract length of the selected offer, 1..5
};

// Teams a nation relegates (and promotes) at the season end: 3, or 4 in ITALY, none in BRAZIL and
// USA; never more than the nation's table or its second division holds, so every league keeps
// its size.
int relegationNumber(const World& world, int nation);

// The last places of the table in orderList (just sorted for `nation`) go down, the first second-
// division clubs of the nation by team number come up.
void relegateAndPromote(World& world, int nation);

// Fills career.offers with five distinct top-division clubs of GERMANY .. NETHERLAND other than
// the user's, at least as famous as his club when he ranks in the world's top 150, else at most as
// famous. When too few clubs pass the fame rule the rest are drawn without it; entries that no
// club can fill stay 0.
void drawOffers(World& world, Rng& rng);

// Entering the season end: contract year, the user's final place, the verdict (into
// messageText, at most 511 characters), relegation and promotion in every nation, the ranking and
// the offers. The screen starts on its summary page.
void closeSeason(World& world, Rng& rng, SeasonEndState& state, std::string& messageText);

// The press that opens the offers page: the ranking again, row 0 selected, and the starting
// keeper of each offering club.
void openOffersPage(World& world, SeasonEndState& state);

// The terms of offer row 0..4: reseeds with the row number, so a row always offers the same.
void offerTerms(World& world, Rng& rng, SeasonEndState& state, int row);

// Staying is refused after a relegation, and when an expired contract is not renewed.
bool stayAllowed(const World& world);

// Renews an expired contract and starts the new season. Returns false, changing nothing, when
// staying is not allowed. The caller raises the new-season popup and opens the career main screen.
bool stayWithTeam(World& world, Rng& rng);

// Moves the user to the club of offer `row` on the selected terms and starts the new season.
// Returns false, changing nothing, when the row holds no club.
bool acceptOffer(World& world, Rng& rng, const SeasonEndState& state, int row);

// Halves every prestige, clears the season counters and tables, ages the user and draws the new
// calendars.
void startNewSeason(World& world, Rng& rng);

// The offer row under the pointer on the offers page: rows 42 pixels apart from y 75 inside the
// offers area (so a little above the panels drawn 44 apart); `row` when the pointer is on none.
int offerRowAt(int x, int y, int row);

// How many coloured layers mark an offering club's keeper: one, and one more each below world
// rank 200, 100 and 10 (0-based).
int keeperBandLayers(int worldRank);

// Selecting offer `row` on the offers page: it becomes the selected row, with its terms.
void selectOffer(World& world, Rng& rng, SeasonEndState& state, int row);

// The press that leaves the summary page: the offers page opens and the same press selects the
// row under the pointer, or row 0 when the pointer is on none. Returns the row selected.
int leaveSummaryPage(World& world, Rng& rng, SeasonEndState& state, int pointerX, int pointerY);

}  // namespace sh
