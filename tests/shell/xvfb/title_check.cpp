// Helper of the desktop test: renders the title menu with the headless kit from the same game
// folder and compares it with the screenshot the real game took.
//
//   title_check render <gameDir> <out.png or out.jpg>
//   title_check compare <shot> <reference> <minimum PSNR in dB>
//   title_check mean <picture> <left> <top> <right> <bottom>   (prints the box's mean R G B)
//
// compare exits 0 when the pictures agree closely enough, 1 when not, 2 on bad input.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"

namespace {

// The title menu as the game window shows it right after the launcher, with the pointer outside.
std::optional<sh::Image> renderTitle(const std::string& gameDir) {
    sh::HeadlessKit kit(gameDir);
    auto world = std::make_unique<sh::World>();
    sh::Rng rng;
    auto game = std::make_unique<sh::Game>(kit, *world, rng);
    game->shell.prefs.windowed = 1;
    if (!sh::openGameWindow(*game)) return std::nullopt;
    kit.atTime(0, sh::input::move(-200, -200));
    for (int i = 0; i < 3; ++i) sh::mainFrame(*game);
    return kit.lastFrame();
}

double psnr(const sh::Image& a, const sh::Image& b) {
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(a.pixel(x, y)[c]) - double(b.pixel(x, y)[c]);
                sum += d * d;
            }
    const double mse = sum / (double(a.width) * a.height * 3);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// A picture of one colour (a missing background, a black read-back) proves nothing.
bool looksBlank(const sh::Image& image) {
    double sum = 0, squares = 0;
    const double n = double(image.width) * image.height;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double v = image.pixel(x, y)[1];
            sum += v;
            squares += v * v;
        }
    const double mean = sum / n;
    return squares / n - mean * mean < 100.0;  // standard deviation below 10 levels
}

int usage() {
    std::fprintf(stderr,
                 "usage: title_check render <gameDir> <out.png> | compare <shot> <reference> <dB> | "
                 "mean <picture> <left> <top> <right> <bottom>\n");
    return 2;
}

// The mean colour of the box [left, right) x [top, bottom) of the picture.
int printMean(const std::string& path, int left, int top, int right, int bottom) {
    const auto picture = sh::loadPictureFile(path);
    if (!picture || left < 0 || top < 0 || right > picture->width || bottom > picture->height || left >= right ||
        top >= bottom)
        return 2;
    double sum[3] = {};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += picture->pixel(x, y)[c];
    const double n = double(right - left) * (bottom - top);
    std::printf("%.1f %.1f %.1f\n", sum[0] / n, sum[1] / n, sum[2] / n);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string mode = argv[1];
    if (mode == "render") {
        const auto frame = renderTitle(argv[2]);
        // A .jpg reference goes through the same encoder as the game's screenshot.
        const std::string out = argv[3];
        const bool jpeg = out.size() > 4 && out.compare(out.size() - 4, 4, ".jpg") == 0;
        const auto format = jpeg ? sh::ScreenshotFormat::Jpeg : sh::ScreenshotFormat::Png;
        return frame && sh::writePictureFile(*frame, out, format) ? 0 : 2;
    }
    if (mode == "compare" && argc == 5) {
        const auto shot = sh::loadPictureFile(argv[2]);
        const auto reference = sh::loadPictureFile(argv[3]);
        if (!shot || !reference) return 2;
        if (looksBlank(*reference) || looksBlank(*shot)) {
            std::fprintf(stderr, "title_check: a picture is blank\n");
            return 1;
        }
        if (shot->width != reference->width || shot->height != reference->height) {
            std::fprintf(stderr, "title_check: sizes differ (%dx%d, %dx%d)\n", shot->width, shot->height,
                         reference->width, reference->height);
            return 1;
        }
        const double db = psnr(*shot, *reference);
        const double wanted = std::atof(argv[4]);
        std::printf("title_check: PSNR %.1f dB (wanted %.1f)\n", db, wanted);
        return db >= wanted ? 0 : 1;
    }
    if (mode == "mean" && argc == 7)
        return printMean(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    return usage();
}
