// The user's own league match. Today it holds its entry (pictures and music) and its help window;
// the clock, the events and the saves come with the match screen.

#include "shell/screen_entry.h"
#include "shell/sound.h"

namespace sh {

namespace {

constexpr short kBallCell = 20;

void enterMatch(Game& game) {
    game.shell.returnScreen = ScreenId::Match;
    playMusicFile(game.kit, game.sounds, kMatchFile, true);
}

constexpr ScreenPicture kPictures[] = {
    {kMatchPicture, "gfx/match.jpg", {ScreenId::CareerMain}},
    {kGlovesPicture, "gfx/gloves.png"},
    {kBallPicture, "gfx/ball.png", {}, kBallCell, kBallCell},
};

const bool registered =
    registerScreen(ScreenId::Match, {.enter = enterMatch, .pictures = kPictures, .helpPopup = PopupId::MatchHelp});

}  // namespace

}  // namespace sh
