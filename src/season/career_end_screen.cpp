// The end of the career: the stadium's farewell with the verdict on the whole career. Any press
// returns to the title once the button is up, so the press does not go on to the title's menu.

#include "season/career_end_screen.h"

#include "season/career_end.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

void drawCareerEnd(Game& game) {
    blitRegion(game.kit, game.pictures[kCareerEndPicture].picture, regions::E_BG, 0, 0);
    drawInPlace(game.kit, game.fonts, kCareerVerdictPlace, careerEndVerdict(game.world));
}

void careerEndInput(Game& game) { leaveOnClick(game, ScreenId::Title); }

constexpr ScreenPicture kPictures[] = {{kCareerEndPicture, "gfx/endofcareer.jpg"}};

const bool registered =
    registerScreen(ScreenId::CareerEnd, {.draw = drawCareerEnd, .input = careerEndInput, .pictures = kPictures});

}  // namespace

}  // namespace sh
