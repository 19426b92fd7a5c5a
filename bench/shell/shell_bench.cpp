// The shell's speed on the headless kit with the built game folder: how long start-up takes up to
// the first launcher frame (preferences, sounds, world data, window, pictures, fonts), and the CPU
// time of one frame of the title menu (drawing, input step, pointer, presentation).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/headless_kit.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "world/world_data.h"

namespace {

void loadWorld(sh::World& world) { sh::loadWorldData(world, SH_GAME_DIR); }

void BM_StartUpToFirstLauncherFrame(benchmark::State& state) {
    for (auto _ : state) {
        sh::HeadlessKit kit(SH_GAME_DIR);
        auto world = std::make_unique<sh::World>();
        sh::Rng rng;
        auto game = std::make_unique<sh::Game>(kit, *world, rng);
        sh::startUp(*game, loadWorld);
        if (!sh::openLauncher(*game)) state.SkipWithError("no launcher window");
        sh::launcherFrame(*game);
        benchmark::DoNotOptimize(kit.lastFrame().rgba.data());
        state.PauseTiming();
        game.reset();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstLauncherFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// One title-menu frame with the pointer over the first button (hover highlight and quick check of
// every item each frame).
void BM_TitleMenuFrame(benchmark::State& state) {
    sh::HeadlessKit kit(SH_GAME_DIR);
    auto world = std::make_unique<sh::World>();
    sh::Rng rng;
    auto game = std::make_unique<sh::Game>(kit, *world, rng);
    game->shell.prefs.windowed = 1;
    if (!sh::openGameWindow(*game)) {
        state.SkipWithError("no game window");
        return;
    }
    kit.atTime(0, sh::input::move(400, 170));
    for (auto _ : state) sh::mainFrame(*game);
    state.counters["hovered"] = game->shell.layout.hoveredItem;
}
BENCHMARK(BM_TitleMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
