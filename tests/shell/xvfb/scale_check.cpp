// Helper of the window-scale test: the real game's window read from the X server at a scale, and
// the headless rendering of the same title menu with the pointer at a point of the game.
//
//   scale_check grab <window title> <scale> <out.png>   every scale x scale block of the window is one
//                                                      colour; writes one pixel of each (640 x 480)
//   scale_check render <gameDir> <x> <y> <out.png>      the title menu with the pointer at x, y
//   scale_check compare <a.png> <b.png> <minimum PSNR in dB>
//
// Exit 0 when the check holds, 1 when not, 2 on bad input.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "support/picture_compare.h"
#include "support/x_window.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

bool sameBlock(const sh::Image& shown, int bx, int by, int scale) {
    const std::uint8_t* first = shown.pixel(bx * scale, by * scale);
    for (int y = 0; y < scale; ++y)
        for (int x = 0; x < scale; ++x)
            if (std::memcmp(shown.pixel(bx * scale + x, by * scale + y), first, 3) != 0) return false;
    return true;
}

int grab(const std::string& title, int scale, const std::string& out) {
    if (scale < 1) return 2;
    const sh::Image shown = sh::test::readWindow(title, kWidth * scale, kHeight * scale);
    if (shown.width != kWidth * scale) {
        std::printf("grab: no window \"%s\" of %d x %d\n", title.c_str(), kWidth * scale, kHeight * scale);
        return 1;
    }
    sh::Image picture(kWidth, kHeight);
    int mixed = 0;
    for (int by = 0; by < kHeight; ++by)
        for (int bx = 0; bx < kWidth; ++bx) {
            mixed += sameBlock(shown, bx, by, scale) ? 0 : 1;
            std::memcpy(picture.pixel(bx, by), shown.pixel(bx * scale, by * scale), 4);
        }
    if (!sh::writePictureFile(picture, out, sh::ScreenshotFormat::Png)) return 2;
    std::printf("grab: %d x %d at %dx, %d blocks of %d x %d not of one colour\n", shown.width, shown.height, scale,
                mixed, scale, scale);
    return mixed == 0 ? 0 : 1;
}

int render(const std::string& gameDir, int x, int y, const std::string& out) {
    sh::HeadlessKit kit(gameDir);
    auto world = std::make_unique<sh::World>();
    sh::Rng rng;
    auto game = std::make_unique<sh::Game>(kit, *world, rng);
    game->shell.prefs.windowed = 1;
    if (!sh::openGameWindow(*game)) return 2;
    kit.atTime(0, sh::input::move(x, y));
    for (int i = 0; i < 3; ++i) sh::mainFrame(*game);
    return sh::writePictureFile(kit.lastFrame(), out, sh::ScreenshotFormat::Png) ? 0 : 2;
}

int compare(const std::string& first, const std::string& second, double minimum) {
    return sh::test::compareShotFiles(first, second, {}, {}, first + " against " + second, minimum);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 5 && mode == "grab") return grab(argv[2], std::atoi(argv[3]), argv[4]);
    if (argc == 6 && mode == "render") return render(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    if (argc == 5 && mode == "compare") return compare(argv[2], argv[3], std::atof(argv[4]));
    std::fprintf(stderr,
                 "usage: scale_check grab <title> <scale> <out.png> | render <gameDir> <x> <y> <out.png> | "
                 "compare <a> <b> <dB>\n");
    return 2;
}
