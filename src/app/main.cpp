// Safe Hands: builds the world, loads its data and runs the shell in a desktop window.
// The game reads no command line.

#include <memory>

#include "engine/desktop_kit.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/notices.h"
#include "world/world_data.h"

int main() {
    std::unique_ptr<sh::Kit> kit = sh::makeDesktopKit();
    if (!kit) return 1;
    auto world = std::make_unique<sh::World>();
    sh::Rng rng;
    auto game = std::make_unique<sh::Game>(*kit, *world, rng);
    const std::string folder = kit->gameFolder();
    return sh::runGame(*game, [&](sh::World& w) { sh::reportWorldData(*game, sh::loadWorldData(w, folder)); });
}
