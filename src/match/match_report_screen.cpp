// The TV report after every league day: the result page and the news page alternate every five
// seconds; a click returns to the career main screen.

#include <string>

#include "match/match_flow.h"
#include "match/match_report.h"
#include "match/match_screen.h"
#include "shell/input.h"
#include "shell/screen_entry.h"
#include "shell/text_entry.h"

namespace sh {

namespace {

constexpr std::uint32_t kPageMs = 5000;

void enterReport(Game& game) { enterMatchReport(game.world); }

// The keeper's rating in the match just played; only read when he played it.
int userMatchRating(Game& game) { return userLineup(game.world, game.session.match)[0].rating; }

void drawReport(Game& game) {
    Kit& kit = game.kit;
    drawPictureSlot(kit, game.pictures, kTvPicture, kTvX, kTvY, 1);
    TextEntry& page = game.shell.text;  // the page flag is the shared blink, not reset on entry
    updateBlink(page, kit.nowMs(), kPageMs);
    drawInPlace(kit, game.fonts, kReportSkipPlace, kReportSkipText);
    std::string text = reportResultText(game.world, game.session.day.userResult, userMatchRating(game));
    if (page.caretVisible) {
        const std::string news = reportNewsText(game.world);
        if (!news.empty()) text = news;
    }
    drawInPlace(kit, game.fonts, kReportTextPlace, text);
}

void reportInput(Game& game) { leaveOnClick(game, ScreenId::CareerMain); }

constexpr ScreenPicture kPictures[] = {{kTvPicture, "gfx/tv.jpg", {ScreenId::CareerMain}}};

const bool registered = registerScreen(
    ScreenId::MatchReport, {.draw = drawReport, .input = reportInput, .enter = enterReport, .pictures = kPictures});

}  // namespace

}  // namespace sh
