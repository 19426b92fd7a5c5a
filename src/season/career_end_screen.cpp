// The end of the career. Today it holds its picture and its way out: any click returns to the
// title at once; the verdict comes with the career-end screen.

#include "shell/screen_entry.h"

namespace sh {

namespace {

void careerEndInput(Game& game) {
    if (game.shell.buttonDown) goToScreen(game, ScreenId::Title);
}

constexpr ScreenPicture kPictures[] = {{kCareerEndPicture, "gfx/endofcareer.jpg"}};

const bool registered = registerScreen(ScreenId::CareerEnd, {.input = careerEndInput, .pictures = kPictures});

}  // namespace

}  // namespace sh
