#pragma once
// A game on the headless kit in a throw-away game folder, and a tiny glyph table whose widths are
// easy to reason about.

#include <cstdint>
#include <memory>

#include "engine/headless_kit.h"
#include "shell/game.h"
#include "support/temp_folder.h"

namespace sh::test {

// Every glyph advances 5 pixels and is 5 x 10 pixels in the picture, laid out in one row; the
// line height is 10. The table has letters, digits, space and the break marks, but no '#'.
const GlyphRecord* testGlyphs();

// A white picture for testGlyphs() on the kit's open window.
Picture testFontPicture(HeadlessKit& kit);

// Puts a tiny WAV file under each effect's name in the folder's snd/, and links the built music
// files when the build has made them. Returns whether the music is there.
bool provideSounds(const TempFolder& folder);

// A game on a headless kit whose game folder is a fresh temp folder with sounds.
struct HeadlessGame {
    TempFolder folder;
    bool haveMusic = provideSounds(folder);
    HeadlessKit kit{folder.path()};
    std::unique_ptr<World> world = std::make_unique<World>();
    Rng rng;
    std::unique_ptr<Game> game = std::make_unique<Game>(kit, *world, rng);

    // Opens a window of the size given, without running start-up.
    void openWindow(int width = 640, int height = 480) { kit.createWindow(width, height, -1, true, "test"); }
};

// True when the pixel of the last drawn buffer has the colour given (alpha ignored).
inline bool pixelIs(const Image& image, int x, int y, int r, int g, int b) {
    const std::uint8_t* p = image.pixel(x, y);
    return p[0] == r && p[1] == g && p[2] == b;
}

}  // namespace sh::test
