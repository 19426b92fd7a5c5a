#pragma once
// Small helpers shared by the shell tests: a throw-away game folder, a tiny glyph table whose
// widths are easy to reason about, and a game on the headless kit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless_kit.h"
#include "shell/game.h"

namespace sh::test {

// A fresh folder under the system's temp folder, removed again at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<unsigned char> read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

private:
    std::string path_;
};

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
