// How long a whole match at Instant takes: the rules alone (what safehands-sim runs), and the
// match screen drawn by the headless kit, every frame from kick-off to the final whistle.

#include <benchmark/benchmark.h>

#include <memory>

#include "career/new_career.h"
#include "engine/headless_kit.h"
#include "match/match_flow.h"
#include "match/saves.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "world/world_data.h"

namespace {

using namespace sh;

constexpr std::uint32_t kFrameMs = 14;

// Both benchmarks start from this career; the data has to be in the world before a career is
// started on it and a team picked from orderList.
void startCareer(World& world, Rng& rng, CareerSession& session) {
    loadWorldData(world, SH_GAME_DIR);
    startNewCareer(world, rng, session);
    chooseNationality(world, 0);
    startCareerAtTeam(world, world.orderList[0]);
}

void BM_MatchRulesAtInstant(benchmark::State& state) {
    auto world = std::make_unique<World>();
    // Seed and callback are constants, so each run of the program draws the same numbers; the
    // generator carries on from one iteration to the next.
    Rng rng(7, [] { return 4242u; });
    CareerSession session;
    startCareer(*world, rng, session);
    long frames = 0;
    for (auto _ : state) {
        MatchState match;
        MatchNews news;
        setUpMatch(*world, rng, match, news);
        match.speed = SpeedInstant;
        // The clock is simulated: it gains 14 ms a turn without waiting, so 100 turns stand for
        // 1400 ms.
        std::uint32_t now = 0, stamp = 0;
        while (match.half != MatchFinished) {
            now += kFrameMs;
            ++frames;
            runClock(*world, rng, match, news, now, stamp);
            // A shot is settled at once, as no one is here to play the save; the second test skips
            // it when runClock has just ended the match.
            if (match.shotKind != NoShot && match.half != MatchFinished) resolveInstantSave(*world, rng, match, news, 1);
            // Nobody is here to restart a match that stops in the second half, so the loop does
            // it.
            if (match.speed == SpeedStopped && match.half == SecondHalf) match.speed = SpeedInstant;
        }
        benchmark::DoNotOptimize(match.homeGoals);
    }
    // kAvgIterations divides the total by the iterations: 1200 frames over 3 matches show as 400.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchRulesAtInstant)->Unit(benchmark::kMicrosecond);

void BM_MatchScreenAtInstant(benchmark::State& state) {
    HeadlessKit kit(SH_GAME_DIR);
    auto world = std::make_unique<World>();
    Rng rng(7, [] { return 4242u; });
    auto game = std::make_unique<Game>(kit, *world, rng);
    game->shell.prefs.windowed = 1;
    if (!openGameWindow(*game)) {
        state.SkipWithError("no game window");
        return;
    }
    startCareer(*world, rng, game->session);
    long frames = 0;
    for (auto _ : state) {
        // Each match is entered from the career main screen, with its popup cleared first; both
        // screen changes are timed too.
        goToScreen(*game, ScreenId::CareerMain);
        game->shell.popupId = PopupId::None;
        goToScreen(*game, ScreenId::Match);
        MatchState& match = game->session.match;
        match.speed = SpeedInstant;
        while (match.half != MatchFinished) {
            kit.beginFrame(0, 0, 0, 1, true);
            drawScreen(*game);
            kit.presentFrame(true, true);
            ++frames;
            if (match.speed == SpeedStopped && match.half == SecondHalf) match.speed = SpeedInstant;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchScreenAtInstant)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
