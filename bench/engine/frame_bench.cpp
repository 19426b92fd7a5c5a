// CPU time per frame of a title-menu-like frame: one 640 x 480 background blit, 20 button blits
// (opaque, blended, faded), a translucent hover highlight and 200 glyph blits, then presentFrame.
// The desktop backend is measured with the frame unchanged (idle: it is skipped) and with the
// highlight moving every frame (rendered each time).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/desktop_kit.h"
#include "engine/headless_kit.h"
#include "engine/picture_io.h"

namespace sh {
namespace {

struct Pictures {
    Picture sheet, font;
};

Image sheetImage() {
    Image image(1024, 1024);  // a background sheet as the game's JPEGs are laid out
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 80, p[3] = 255;
        }
    return image;
}

Image fontImage() {
    Image image(256, 128);
    image.hasAlpha = true;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = ((x * 7 + y * 3) % 5) < 2 ? 255 : 0;
        }
    return image;
}

void drawTitleFrame(Kit& kit, const Pictures& p, int hovered = 0) {
    kit.beginFrame(0, 0, 0, 1, true);
    kit.blit(p.sheet, 0, 0, 640, 480, 0, 0);
    const auto hx = static_cast<float>(20 + (hovered % 4) * 150), hy = static_cast<float>(60 + (hovered / 4 % 5) * 60);
    kit.fillRect(hx - 4, hy - 4, hx + 94, hy + 44, 1, 1, 0.6f, 0.3f);
    for (int i = 0; i < 20; ++i) {
        const float sx = static_cast<float>(640 + (i % 4) * 90), sy = static_cast<float>((i / 4) * 40);
        const int x = 20 + (i % 4) * 150, y = 60 + (i / 4) * 60;
        if (i % 3 == 0)
            kit.blit(p.sheet, sx, sy, sx + 90, sy + 40, x, y);
        else if (i % 3 == 1)
            kit.blitBlended(p.sheet, sx, sy, sx + 90, sy + 40, x, y);
        else
            kit.blitEx(p.sheet, sx, sy, sx + 90, sy + 40, x, y, 0, 1, 0.4f);
    }
    kit.setTint(0, 0, 0, 1);
    for (int i = 0; i < 200; ++i) {
        const auto gx = static_cast<float>((i % 25) * 10), gy = static_cast<float>((i % 7) * 17);
        kit.blitBlended(p.font, gx, gy, gx + 10, gy + 11, 270 + (i % 36) * 10, 400 + (i / 36) * 12);
    }
    kit.setTint(1, 1, 1, 1);
    kit.presentFrame(true, true);
}

void BM_TitleFrameHeadless(benchmark::State& state) {
    HeadlessKit kit;
    kit.createWindow(640, 480, 16, true, "bench");
    const Pictures p{kit.addPicture(sheetImage()), kit.addPicture(fontImage())};
    for (auto _ : state) drawTitleFrame(kit, p);
    state.counters["frames"] = static_cast<double>(kit.framesPresented());
}
BENCHMARK(BM_TitleFrameHeadless)->Unit(benchmark::kMicrosecond);

// The desktop frame includes the 14 ms pacing sleep in its wall time; the CPU time is what counts.
void desktopFrames(benchmark::State& state, bool changing) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under tests/engine/desktop/run_under_xvfb.sh");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / "sh-frame-bench";
    std::filesystem::create_directories(folder);
    writePictureFile(sheetImage(), (folder / "sheet.png").string(), ScreenshotFormat::Png);
    writePictureFile(fontImage(), (folder / "font.png").string(), ScreenshotFormat::Png);
    auto kit = makeDesktopKit(folder.string());
    if (!kit->createWindow(640, 480, 16, true, "bench")) {
        state.SkipWithError("no window");
        return;
    }
    const Pictures p{kit->loadPicture(kit->programPath("sheet.png")), kit->loadPicture(kit->programPath("font.png"))};
    kit->waitMs(100, true);  // let the new window be mapped and exposed first
    const DesktopFrameCounts before = desktopFrameCounts(*kit);
    int frame = 0;
    for (auto _ : state) drawTitleFrame(*kit, p, changing ? ++frame : 0);
    const DesktopFrameCounts after = desktopFrameCounts(*kit);
    state.counters["rendered"] = static_cast<double>(after.rendered - before.rendered);
    state.counters["presented"] = static_cast<double>(after.presented - before.presented);
    kit->destroyWindow();
    std::filesystem::remove_all(folder);
}

void BM_TitleFrameDesktopIdle(benchmark::State& state) { desktopFrames(state, false); }
BENCHMARK(BM_TitleFrameDesktopIdle)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_TitleFrameDesktopChanging(benchmark::State& state) { desktopFrames(state, true); }
BENCHMARK(BM_TitleFrameDesktopChanging)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace sh

BENCHMARK_MAIN();
