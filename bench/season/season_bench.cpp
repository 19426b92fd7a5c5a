// The weekly cycle on the shipped data: world generation, one league day, a whole season, the
// world keeper ranking and a 20-season career, each played the way the career screens run them
// when the user sits every day out.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "career/career_main.h"
#include "career/new_career.h"
#include "match/match_report.h"
#include "season/career_end.h"
#include "season/fixtures.h"
#include "season/generation.h"
#include "season/match_day.h"
#include "season/orderings.h"
#include "season/player_passes.h"
#include "season/season_end.h"
#include "world/lineup.h"
#include "world/worker_pool.h"
#include "world/world_data.h"

namespace {

using namespace sh;

Rng benchRng(std::uint32_t seed) {
    return Rng(seed, [] { return 4242u; });
}

std::unique_ptr<World> loadedWorld() {
    auto w = std::make_unique<World>();
    loadWorldData(*w, SH_SOURCE_DIR);
    return w;
}

struct CareerRun {
    std::unique_ptr<World> world = loadedWorld();
    Rng rng = benchRng(1);
    CareerSession session;
    MainEntryContext entry;

    CareerRun() {
        startNewCareer(*world, rng, session);
        chooseNationality(*world, 0);
        startCareerAtTeam(*world, world->orderList[0]);
        enterMain();
    }
    void enterMain() {
        entry.returnScreen = ScreenId::None;
        enterCareerMain(*world, rng, entry, session);
    }
    // A day sat out, the match report and the main screen again.
    void sitOut() {
        sitOutMatchDay(*world, rng, session, 1);
        enterMatchReport(*world);
        enterMain();
    }
    int playSeason() {
        int days = 0;
        for (; !seasonOver(*world); ++days) sitOut();
        return days;
    }
    // The season end, staying where allowed, else moving to offer 0. False once the career is over.
    bool seasonEnd() {
        if (inFinalSeason(*world)) return false;
        SeasonEndState state;
        std::string verdict;
        closeSeason(*world, rng, state, verdict);
        openOffersPage(*world, state);
        offerTerms(*world, rng, state, 0);
        if (!stayWithTeam(*world, rng)) acceptOffer(*world, rng, state, 0);
        enterMain();
        return true;
    }
};

void BM_GenerateWorld(benchmark::State& state) {
    auto w = loadedWorld();
    Rng rng = benchRng(7);
    for (auto _ : state) {
        generateWorld(*w, rng);
        benchmark::DoNotOptimize(w->players[1].keeperSkill);
    }
}
BENCHMARK(BM_GenerateWorld)->Unit(benchmark::kMillisecond);

void BM_AdvanceMatchDay(benchmark::State& state) {
    CareerRun c;
    WorkerPool pool(static_cast<int>(state.range(0)) - 1);
    DayOptions options;
    options.userSitsOut = true;
    options.workers = state.range(0) > 1 ? &pool : nullptr;
    for (auto _ : state) {
        if (seasonOver(*c.world)) {
            state.PauseTiming();
            startNewSeason(*c.world, c.rng);
            state.ResumeTiming();
        }
        advanceMatchDay(*c.world, c.rng, options, c.session.day);
    }
}
BENCHMARK(BM_AdvanceMatchDay)->Arg(1)->Arg(4)->ArgName("threads")->Unit(benchmark::kMicrosecond);

// The match day's two passes over the players, on a running season's world (the week's pass
// reads the records only, so every run sees the same day; the rating pass runs on the records the
// run before left, as a career's days do). The week's pass also a player at a time, against the
// eight side by side that the match day uses.
void BM_PlayersWeek(benchmark::State& state) {
    CareerRun c;
    for (int i = 0; i < 10; ++i) c.sitOut();
    std::vector<PickFacts> facts(kPlayerCount);
    const auto pass = state.range(0) ? playersWeek : playersWeekOneByOne;
    for (auto _ : state) {
        pass(*c.world, c.rng, facts.data());
        benchmark::DoNotOptimize(facts[700].form);
    }
}
BENCHMARK(BM_PlayersWeek)->Arg(0)->Arg(1)->ArgName("lanes")->Unit(benchmark::kMicrosecond);

void BM_RatingsPass(benchmark::State& state) {
    CareerRun c;
    for (int i = 0; i < 10; ++i) c.sitOut();
    std::vector<PickFacts> facts(kPlayerCount);
    for (int p = 0; p < kPlayerCount; ++p) facts[p] = pickFacts(c.world->players[p]);  // the day's line-ups
    i16 strengths[kTeamTableSize];
    for (auto _ : state) {
        ratingsPass(*c.world, c.rng, 1, facts.data(), strengths);
        benchmark::DoNotOptimize(strengths[1]);
    }
}
BENCHMARK(BM_RatingsPass)->Unit(benchmark::kMicrosecond);

// The line-ups of one match day of a running season, searched again and again on the same squads.
void BM_AllLineUps(benchmark::State& state) {
    CareerRun c;
    for (int i = 0; i < 10; ++i) c.sitOut();  // forms spread as in a running season
    std::vector<PickFacts> facts(kPlayerCount);
    WorkerPool pool(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) {
        for (int p = 0; p < kPlayerCount; ++p) facts[p] = pickFacts(c.world->players[p]);
        chooseAllLineUps(*c.world, c.rng, facts.data(), &pool);
        benchmark::DoNotOptimize(facts[700].status);
    }
}
BENCHMARK(BM_AllLineUps)->Arg(1)->Arg(4)->ArgName("threads")->Unit(benchmark::kMicrosecond);

void BM_RankGoalkeepers(benchmark::State& state) {
    CareerRun c;
    for (int i = 0; i < 10; ++i) c.sitOut();  // prestige spread as in a running season
    for (auto _ : state) {
        rankGoalkeepers(*c.world);
        benchmark::DoNotOptimize(c.world->career.worldRank);
    }
}
BENCHMARK(BM_RankGoalkeepers)->Unit(benchmark::kMicrosecond);

// The ranking as the career main screen runs it after a match day: from the keepers the day's
// pass listed, without a search of the table.
void BM_RankGoalkeepersAfterADay(benchmark::State& state) {
    CareerRun c;
    for (int i = 0; i < 10; ++i) c.sitOut();
    DayOptions options;
    options.userSitsOut = true;
    advanceMatchDay(*c.world, c.rng, options, c.session.day);
    const KeeperList listed = c.world->keepers;
    for (auto _ : state) {
        c.world->keepers = listed;
        rankGoalkeepers(*c.world);
        benchmark::DoNotOptimize(c.world->career.worldRank);
    }
}
BENCHMARK(BM_RankGoalkeepersAfterADay)->Unit(benchmark::kMicrosecond);

// Every league day of one season with the main screen's entry after each, and the season end.
void BM_WholeSeason(benchmark::State& state) {
    CareerRun c;
    c.world->career.retirementAge = 99;
    int days = 0;
    for (auto _ : state) {
        days += c.playSeason();
        c.seasonEnd();
    }
    state.counters["days"] = benchmark::Counter(days, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond);

void BM_TwentySeasonCareer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CareerRun c;
        c.world->career.retirementAge = 37;  // 20 seasons, ages 18 to 37
        state.ResumeTiming();
        int seasons = 0;
        do {
            c.playSeason();
            ++seasons;
        } while (c.seasonEnd());
        if (seasons != 20) state.SkipWithError("the career did not last 20 seasons");
    }
}
BENCHMARK(BM_TwentySeasonCareer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
