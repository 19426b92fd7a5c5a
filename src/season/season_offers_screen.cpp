// The season-end screen's offers page: the manager's advice and the contract left on the user's
// side, the five offers with their keepers, and the selected club's past, coach and contract.

#include <algorithm>

#include "season/season_end.h"
#include "season/season_end_screen.h"
#include "season/season_end_texts.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_state.h"
#include "world/codes.h"

namespace sh {

namespace {

struct Colour {
    float r, g, b, a;
};
constexpr Colour kBarColour{0.7f, 0, 0, 1};
constexpr Colour kBarFrame{0.5f, 0.5f, 0.5f, 1};
// An opinion of 5 gives 126 pixels, so the bar ends at x 486; 10 gives 252 and ends at 612, just
// within the frame's inner edge at 613.
constexpr float kCoachBarStep = 25.2f;  // pixels a point of the coach's opinion
constexpr int kBarLeft = 360, kBarRight = 615;

void fill(Kit& kit, float left, float top, float right, float bottom, const Colour& c) {
    kit.fillRect(left, top, right, bottom, c.r, c.g, c.b, c.a);
}

std::string teamName(const World& w, int team) {
    if (team < 0 || team >= kTeamTableSize) return {};
    return fieldText(w.teams[team].name, sizeof w.teams[team].name);
}

// The stay button's caption; it is inactive while staying is refused.
void drawStayButton(Game& game) {
    const World& w = game.world;
    const bool allowed = stayAllowed(w);
    // Drawing also switches the button off in the shell's shared layout. Only -1 is ever written
    // here; while staying is allowed the state is left as it was.
    if (!allowed) game.shell.layout.items[kStayButton].state = -1;
    const std::string team = teamName(w, w.career.team);
    drawInPlace(game.kit, game.fonts, kStayCaptionPlace, withName(allowed ? kKeepPlayingText : kMustLeaveText, team));
    drawInPlace(game.kit, game.fonts, kAcceptCaptionPlace, kAcceptText);
}

void drawUserSide(Game& game) {
    Kit& kit = game.kit;
    const World& w = game.world;
    drawInPlace(kit, game.fonts, kManagerTitlePlace, kManagerTitleText);
    // The yellow rectangle reaches one pixel further on each side than the dark one drawn over it,
    // and that edge remains as the frame, so the two must stay in this order.
    fill(kit, 29, 410, 319, 432, {1, 1, 0, 0.7f});
    fill(kit, 30, 411, 318, 431, {0, 0, 0, 0.6f});
    drawInPlace(kit, game.fonts, kYearsLeftPlace, withNumber(kYearsLeftText, w.career.contractYears()));
    drawInPlace(kit, game.fonts, kAdvicePlace, managerAdvice(w));
}

void drawKeeperBand(Game& game, int k, int keeper) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const float top = static_cast<float>(offerRowTop(k) + 23), bottom = top + 16;
    fill(kit, 362, top, 613, bottom, {0, 0.7f, 0, 0.4f});
    // Without a valid keeper the row keeps its plain green band, with no name or rank.
    if (keeper < 0 || keeper >= kPlayerCount) return;
    const int rank = w.players[keeper].worldRank;
    constexpr Colour kLayers[] = {{1, 1, 0, 0.4f}, {1, 0.7f, 0, 0.4f}, {1, 0, 0, 0.4f}};
    // The green base counts as the first layer, so a result of 3 adds yellow and orange over it
    // and 1 adds nothing. kLayers has three colours, so keeperBandLayers must not return more than
    // 4.
    for (int layer = 1; layer < keeperBandLayers(rank); ++layer) fill(kit, 362, top, 613, bottom, kLayers[layer - 1]);
    const TextPlace name = keeperNamePlace(k);
    drawInPlace(kit, game.fonts, name, fittingStart(game.fonts, name, playerDisplayName(w, keeper)));
    drawInPlace(kit, game.fonts, keeperRankPlace(k), withNumber(kKeeperRankText, rank + 1));
}

// The frame and the name strip are drawn even for a row without an offer, so the page keeps its
// shape; hovering only makes both fills darker. The keeper is looked up by row, not through the
// club, so his band does not depend on the club check.
void drawOfferRow(Game& game, int k, bool hovered) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const float top = static_cast<float>(offerRowTop(k));
    fill(kit, 359, top, 616, top + 42, {1, 1, 1, 0.3f});
    fill(kit, 360, top + 1, 615, top + 41, {0, 0, 0, hovered ? 0.5f : 0.4f});
    fill(kit, 362, top + 3, 613, top + 21, {0, 0, 0, hovered ? 0.8f : 0.3f});
    const int club = w.career.offers[k];
    if (club > 0 && club < kTeamTableSize) {
        const TextPlace name = clubNamePlace(k);
        drawInPlace(kit, game.fonts, name, fittingStart(game.fonts, name, teamName(w, club)));
        drawInPlace(kit, game.fonts, clubNationPlace(k), nationName(w.teams[club].nation));
    }
    drawKeeperBand(game, k, game.session.seasonEnd.offerKeepers[k]);
}

// A bar from x 362 to `right` inside its grey frame; a value beyond the frame (only a damaged
// save has one) fills it.
void drawTermBar(Kit& kit, int frameTop, float right) {
    fill(kit, kBarLeft, static_cast<float>(frameTop), kBarRight, static_cast<float>(frameTop + 20), kBarFrame);
    right = std::min(right, static_cast<float>(kBarRight - 2));
    // A value ending at or before x 362 leaves the empty frame, instead of a rectangle whose right
    // edge lies left of its start.
    if (right > kBarLeft + 2)
        fill(kit, kBarLeft + 2, static_cast<float>(frameTop + 2), right, static_cast<float>(frameTop + 18), kBarColour);
}

std::string selectedClubName(const Game& game) {
    return teamName(game.world, game.world.career.offers[game.session.seasonEnd.selectedRow]);
}

// Fame is looked up from the club itself, but the coach's opinion and the years come from the
// session state, which must already belong to the selected row when this runs.
void drawSelectedTerms(Game& game) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const SeasonEndState& state = game.session.seasonEnd;
    const int club = w.career.offers[state.selectedRow];
    const int fame = club > 0 && club < kTeamTableSize ? w.teams[club].fame : 0;
    drawInPlace(kit, game.fonts, kPastHistoryPlace, kPastHistoryText);
    // Fame takes one pixel a point, so 100 ends at x 460. Without a club it is 0, which ends on
    // the frame's left edge and draws no bar.
    drawTermBar(kit, 345, static_cast<float>(kBarLeft + fame));
    drawInPlace(kit, game.fonts, kCoachLikesPlace, kCoachLikesText);
    drawTermBar(kit, 385, kBarLeft + kCoachBarStep * static_cast<float>(state.offeredOpinion));
    fill(kit, 360, 410, 615, 432, {1, 1, 1, 0.4f});
    fill(kit, 361, 411, 614, 431, {0, 0, 0, 0.6f});
    drawInPlace(kit, game.fonts, kDurationPlace, withNumber(kDurationText, state.offeredYears));
}

}  // namespace

// The background picture goes first because everything after it is painted on top, much of it with
// half-transparent fills.
void drawSeasonOffers(Game& game) {
    blitRegion(game.kit, game.pictures[kOfficePicture].picture, regions::O_OFFBG, 0, 0);
    drawHoverHighlight(game);
    drawStayButton(game);
    drawInPlace(game.kit, game.fonts, kSelectedTeamPlace, withName(kSelectedTeamText, selectedClubName(game)));
    drawUserSide(game);
    const int hovered = game.state<SeasonEndScreenState>().hoveredRow;
    for (int k = 0; k < kOfferCount; ++k) drawOfferRow(game, k, k == hovered);
    drawSelectedTerms(game);
}

}  // namespace sh
