// Safe Hands: builds the world, loads its data and runs the shell in a desktop window. Without
// options it plays from the folder of its files; the options and the user folders are there for
// an installed copy (shell/command_line.h, shell/user_folders.h).

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop_kit.h"
#include "shell/command_line.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/notices.h"
#include "world/world_data.h"

int main(int argc, char** argv) {
    const sh::CommandLine line = sh::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case sh::CommandLine::Action::Refuse:
            std::fprintf(stderr, "%s\n", line.error.c_str());
            return sh::kExitBadCommandLine;
        case sh::CommandLine::Action::Help: std::fputs(sh::helpText().c_str(), stdout); return 0;
        case sh::CommandLine::Action::Version: std::fputs(sh::versionText().c_str(), stdout); return 0;
        case sh::CommandLine::Action::Play: break;
    }
    const std::string folder = sh::findGameFolder(sh::executableFolder(), line.data);
    std::unique_ptr<sh::Kit> kit = sh::makeDesktopKit(folder);
    if (!kit) return 1;
    auto world = std::make_unique<sh::World>();
    sh::Rng rng;
    auto game = std::make_unique<sh::Game>(*kit, *world, rng);
    game->folders = sh::chooseUserFolders(folder, sh::readFolderEnvironment());
    sh::announceUserFolders(game->folders);
    game->shell.windowedOption = line.windowed;
    return sh::runGame(*game, [&](sh::World& w) { sh::reportWorldData(*game, sh::loadWorldData(w, folder)); });
}
