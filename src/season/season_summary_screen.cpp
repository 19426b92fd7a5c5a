// The season-end screen's summary page: the verdict on the season, the user's figures, the word
// on his world rank and the five ranking rows round his own, over the summary background.

#include "season/season_end.h"
#include "season/season_end_screen.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_state.h"
#include "shell/text_entry.h"

namespace sh {

namespace {

constexpr std::uint32_t kBlinkMs = 500;

struct Colour {
    float r, g, b, a;
};
constexpr Colour kBarFrame{1, 1, 0, 0.9f};

void fill(Kit& kit, int left, int top, int right, int bottom, const Colour& c) {
    kit.fillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                 static_cast<float>(bottom), c.r, c.g, c.b, c.a);
}

// A yellow-framed bar with its inner colour, drawn from `top` 18 pixels down across the column.
void drawBar(Kit& kit, int top, const Colour& inner) {
    fill(kit, 17, top, 339, top + 18, kBarFrame);
    fill(kit, 18, top + 1, 338, top + 17, inner);
}

void drawProceedLine(Game& game) {
    TextEntry& blink = game.shell.text;
    updateBlink(blink, game.kit.nowMs(), kBlinkMs);
    if (blink.caretVisible) drawInPlace(game.kit, game.fonts, kProceedPlace, kProceedText);
}

void drawFigures(Game& game) {
    Kit& kit = game.kit;
    const World& w = game.world;
    drawBar(kit, 177, {0.8f, 0, 0, 1});
    drawInPlace(kit, game.fonts, kSummaryTitlePlace, kSummaryTitleText);
    drawInPlace(kit, game.fonts, kPlayedCaptionPlace, kPlayedCaption);
    for (int k = 0; k < 4; ++k) drawInPlace(kit, game.fonts, captionPlace(k), kFigureCaptions[k]);
    fill(kit, 18, 215, 338, 232, {0.5f, 0.5f, 0.5f, 0.8f});
    for (int k = 0; k < kFigureCells; ++k) {
        const Region cell = figureCell(k);
        fill(kit, cell.left, cell.top, cell.right, cell.bottom, {0, 0, 0.5f, 0.7f});
    }
    const SeasonStats& s = w.career.seasonStats[w.saved.seasonIndex];
    const int figures[kFigureCells] = {s.played, s.goalsConceded, s.saves, s.injuries, s.rating};
    for (int k = 0; k < kFigureCells; ++k) drawInPlace(kit, game.fonts, figurePlace(k), std::to_string(figures[k]));
}

// The name as the ranking shows it: the career's for the user, the player's otherwise.
std::string keeperName(const World& w, int keeper) {
    return keeper == 0 ? fieldText(w.career.name, sizeof w.career.name) : playerDisplayName(w, keeper);
}

void drawRankingRow(Game& game, int e, int position, int keeper) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const Player& p = w.players[keeper];
    const bool ours = keeper == 0 || p.team == w.career.team;
    const int top = rankingRowTop(e);
    const float grey = ours ? 0.6f : 0.4f;
    fill(kit, 18, top, 337, top + 13, {grey, grey, grey, 0.9f});
    fill(kit, 20, top + 1, 55, top + 12, {0.8f, 0, 0, 0.5f});
    fill(kit, 300, top + 1, 335, top + 12, {0, 0, 0.8f, 0.5f});
    drawInPlace(kit, game.fonts, rankPositionPlace(e), std::to_string(position + 1));
    const TextPlace name = rankNamePlace(e);
    drawInPlace(kit, game.fonts, name, fittingStart(game.fonts, name, keeperName(w, keeper)));
    drawInPlace(kit, game.fonts, rankPrestigePlace(e), p.prestige < 1 ? std::string("0") : std::to_string(p.prestige));
}

// Five rows after the window's start; rows past the ranking's end stay empty (the window is
// moved up at the season's close so that none does while the ranking holds five keepers).
void drawRanking(Game& game) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const int rank = w.career.worldRank;
    drawInPlace(kit, game.fonts, kRankingVerdictPlace, rankingVerdict(rank));
    drawBar(kit, 322, {0.2f, 0.2f, 0.8f, 1});
    drawInPlace(kit, game.fonts, kRankTitlePlace, withNumber(kRankTitleText, rank + 1));
    drawInPlace(kit, game.fonts, kPosHeaderPlace, kPosHeader);
    drawInPlace(kit, game.fonts, kNameHeaderPlace, kNameHeader);
    drawInPlace(kit, game.fonts, kPrestigeHeaderPlace, kPrestigeHeader);
    const int start = game.session.seasonEnd.windowStart;
    for (int e = 1; e <= kRankingRows; ++e) {
        const int position = start + e;
        if (position < 0 || position >= w.orderCount) continue;
        const int keeper = w.orderList[position];
        if (keeper >= 0 && keeper < kPlayerCount) drawRankingRow(game, e, position, keeper);
    }
}

}  // namespace

void drawSeasonSummary(Game& game) {
    Kit& kit = game.kit;
    blitRegion(kit, game.pictures[kOfficePicture].picture, regions::O_SUMBG, 0, 0);
    drawInPlace(kit, game.fonts, kVerdictPlace, game.shell.messageText);
    drawProceedLine(game);
    drawFigures(game);
    drawRanking(game);
    drawQuickHelp(game);
}

}  // namespace sh
