#pragma once
// The headless game a desktop flow checker draws its reference pictures with: started from the
// game folder as the desktop test starts the real game (windowed, the tutorial seen), so that a
// screenshot of the real window can be held against it screen by screen.

#include <memory>
#include <string>

#include "engine/headless_kit.h"
#include "shell/game.h"

namespace sh::test {

struct ReferenceGame {
    explicit ReferenceGame(const std::string& gameDir);

    // Opens the window; false when none opens.
    bool open();
    // A new career at the first club the list offers in nation `nation`, on the career main screen.
    void startCareerIn(int nation);
    // The screen four frames after the pointer is parked at (parkX, parkY), written as a JPEG.
    bool save(const std::string& path, int parkX, int parkY);

    HeadlessKit kit;
    std::unique_ptr<World> world = std::make_unique<World>();
    Rng rng;
    std::unique_ptr<Game> game;
};

}  // namespace sh::test
