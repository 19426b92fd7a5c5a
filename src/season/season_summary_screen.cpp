// The season-end screen's summary page: the verdict on the season, the user's figures, the word
// on his world rank and the five ranking rows round his own, over the summary background.

#include "season/season_end.h"
#include "season/season_end_screen.h"
#include "season/season_end_texts.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_state.h"
#include "shell/text_entry.h"
#include "shell/text_layout.h"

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

void drawRankingBand(Game& game, int e, int keeper) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const bool ours = keeper == 0 || w.players[keeper].team == w.career.team;
    const int top = rankingRowTop(e);
    const float grey = ours ? 0.6f : 0.4f;
    fill(kit, 18, top, 337, top + 13, {grey, grey, grey, 0.9f});
    fill(kit, 20, top + 1, 55, top + 12, {0.8f, 0, 0, 0.5f});
    fill(kit, 300, top + 1, 335, top + 12, {0, 0, 0.8f, 0.5f});
}

void drawRankingTexts(Game& game, int e, int position, int keeper) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const int prestige = w.players[keeper].prestige;
    drawInPlace(kit, game.fonts, rankPositionPlace(e), std::to_string(position + 1));
    const TextPlace name = rankNamePlace(e);
    drawInPlace(kit, game.fonts, name, fittingStart(game.fonts, name, keeperName(w, keeper)));
    drawInPlace(kit, game.fonts, rankPrestigePlace(e), prestige < 1 ? std::string("0") : std::to_string(prestige));
}

// The keeper in ranking row e = 1..5, or -1 past the ranking's end (the window is moved up at the
// season's close so that no row is empty while the ranking holds five keepers).
int keeperInRow(const Game& game, int e) {
    const World& w = game.world;
    const int position = game.session.seasonEnd.windowStart + e;
    if (position < 0 || position >= w.orderCount) return -1;
    const int keeper = w.orderList[position];
    return keeper >= 0 && keeper < kPlayerCount ? keeper : -1;
}

// All five bands before any text, so the descenders of a name stay visible over the next band.
void drawRanking(Game& game) {
    Kit& kit = game.kit;
    const int rank = game.world.career.worldRank;
    drawInPlace(kit, game.fonts, kRankingVerdictPlace, rankingVerdict(rank));
    drawBar(kit, 322, {0.2f, 0.2f, 0.8f, 1});
    drawInPlace(kit, game.fonts, kRankTitlePlace, withNumber(kRankTitleText, rank + 1));
    drawInPlace(kit, game.fonts, kPosHeaderPlace, kPosHeader);
    drawInPlace(kit, game.fonts, kNameHeaderPlace, kNameHeader);
    drawInPlace(kit, game.fonts, kPrestigeHeaderPlace, kPrestigeHeader);
    for (int e = 1; e <= kRankingWindowRows; ++e)
        if (const int keeper = keeperInRow(game, e); keeper >= 0) drawRankingBand(game, e, keeper);
    for (int e = 1; e <= kRankingWindowRows; ++e)
        if (const int keeper = keeperInRow(game, e); keeper >= 0)
            drawRankingTexts(game, e, game.session.seasonEnd.windowStart + e, keeper);
}

}  // namespace

void drawSeasonSummary(Game& game) {
    Kit& kit = game.kit;
    blitRegion(kit, game.pictures[kOfficePicture].picture, regions::O_SUMBG, 0, 0);
    const std::string_view verdict = game.shell.messageText;
    drawInPlace(kit, game.fonts, verdictPlace(game.fonts, verdict), verdict);
    drawProceedLine(game);
    drawFigures(game);
    drawRanking(game);
    drawQuickHelp(game);
}

const TextPlace& verdictPlace(const Fonts& fonts, std::string_view verdict) {
    const TextPlace& usual = kVerdictPlace;
    const TextBoxLayout lines = layoutTextBox(fontOf(fonts, usual).glyphs, verdict, usual.left, usual.right, usual.y,
                                              static_cast<int>(usual.align), 0, usual.lineGap);
    return lines.lines.size() <= kVerdictLines ? usual : kLongVerdictPlace;
}

}  // namespace sh
