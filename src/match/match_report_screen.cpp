// The TV report after every league day. Today it holds its entry and its way out: a click
// returns to the career main screen; the pages come with the match report.

#include "match/match_report.h"
#include "shell/input.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

void enterReport(Game& game) { enterMatchReport(game.world); }

void reportInput(Game& game) { leaveOnClick(game, ScreenId::CareerMain); }

constexpr ScreenPicture kPictures[] = {{kTvPicture, "gfx/tv.jpg", {ScreenId::CareerMain}}};

const bool registered =
    registerScreen(ScreenId::MatchReport, {.input = reportInput, .enter = enterReport, .pictures = kPictures});

}  // namespace

}  // namespace sh
