// Helper of the desktop window test: looks at the real game's window from outside, through the X
// server, as the window manager and the player see it.
//
//   window_check icon <window title> <picture>       the window's icon is the picture, pixel for pixel
//   window_check grab <window title> <out.png>       what the window shows; fails on one flat colour
//   window_check compare <a.png> <b.png> <minimum PSNR in dB>
//
// Exit 0 when the check holds, 1 when not, 2 on bad input.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/picture_io.h"
#include "support/picture_compare.h"
#include "support/x_window.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Where a pixel is transparent only its alpha counts.
int checkIcon(const std::string& title, const std::string& picture) {
    const auto want = sh::loadPictureFile(picture);
    if (!want) return 2;
    const sh::Image shown = sh::test::readWindowIcon(title);
    if (shown.width != want->width || shown.height != want->height) {
        std::printf("icon: %d x %d on the window, %d x %d in %s\n", shown.width, shown.height, want->width,
                    want->height, picture.c_str());
        return 1;
    }
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const std::uint8_t *a = shown.pixel(x, y), *b = want->pixel(x, y);
            const bool same = a[3] == b[3] && (b[3] == 0 || (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]));
            wrong += same ? 0 : 1;
        }
    std::printf("icon: %d x %d, %d pixels differ\n", shown.width, shown.height, wrong);
    return wrong == 0 ? 0 : 1;
}

bool flat(const sh::Image& image) {
    for (std::size_t i = 4; i < image.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (image.rgba[i + c] != image.rgba[c]) return false;
    return true;
}

int grab(const std::string& title, const std::string& out) {
    const sh::Image shown = sh::test::readWindow(title, kWidth, kHeight);
    if (shown.width != kWidth) return 2;
    if (!sh::writePictureFile(shown, out, sh::ScreenshotFormat::Png)) return 2;
    if (flat(shown)) {
        std::printf("grab: the window shows one flat colour\n");
        return 1;
    }
    return 0;
}

int compare(const std::string& first, const std::string& second, double minimum) {
    return sh::test::compareShotFiles(first, second, {}, {}, first + " against " + second, minimum);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 4 && mode == "icon") return checkIcon(argv[2], argv[3]);
    if (argc == 4 && mode == "grab") return grab(argv[2], argv[3]);
    if (argc == 5 && mode == "compare") return compare(argv[2], argv[3], std::atof(argv[4]));
    std::fprintf(stderr,
                 "usage: window_check icon <title> <picture> | grab <title> <out.png> | compare <a> <b> <dB>\n");
    return 2;
}
