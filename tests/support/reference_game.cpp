/*
 * Draws reference pictures from a headless game. The constructor starts the game up, open then
 * shows the window, and after that screens can be chosen and saved.
 */
#include "support/reference_game.h"

#include "career/new_career.h"
#include "engine/picture_io.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "world/world_data.h"

namespace sh::test {

ReferenceGame::ReferenceGame(const std::string& gameDir)
    : kit(gameDir), game(std::make_unique<Game>(kit, *world, rng)) {
    startUp(*game, [gameDir](World& w) { loadWorldData(w, gameDir); });
    game->shell.prefs.windowed = 1;
    game->shell.prefs.tutorialSeen = 1;
}

bool ReferenceGame::open() { return openGameWindow(*game); }

void ReferenceGame::startCareerIn(int nation) {
    startNewCareer(*world, rng, game->session);
    chooseNationality(*world, nation);
    startCareerAtTeam(*world, world->orderList[0]);
    goToScreen(*game, ScreenId::CareerMain);
}

bool ReferenceGame::save(const std::string& path, int parkX, int parkY) {
    kit.atTime(kit.nowMs() + 1, input::move(parkX, parkY));
    // The queued move is played by these frames, before the last one is written.
    for (int i = 0; i < 4; ++i) mainFrame(*game);
    return writePictureFile(kit.lastFrame(), path, ScreenshotFormat::Jpeg);
}

}  // namespace sh::test
