// What handing a match day's line-ups out to helpers costs before any search is done: a run of as
// many pieces as the day has (44 pieces of four squads), once with pieces that do nothing and once
// with pieces that read the scattered facts the caller has just written, as the searches do, and
// the caller writing back a status to each of them afterwards. threads:1 is the same work alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "world/lineup.h"
#include "world/rng.h"
#include "world/worker_pool.h"

namespace {

constexpr int kSquads = 173;
constexpr int kSquadsPerPiece = 4;
constexpr int kPieces = (kSquads + kSquadsPerPiece - 1) / kSquadsPerPiece;

using Squad = std::array<int, sh::kSquadSize>;

// Every player in one squad, the squads drawn at random from the whole table as in the world.
std::vector<Squad> scatteredSquads() {
    std::vector<int> order(sh::kPlayerCount);
    for (int p = 0; p < sh::kPlayerCount; ++p) order[p] = p;
    sh::Rng rng(11);
    for (int p = sh::kPlayerCount - 1; p > 0; --p) std::swap(order[p], order[rng.next() % (p + 1)]);
    std::vector<Squad> squads(kSquads);
    for (int s = 0; s < kSquads; ++s)
        for (int k = 0; k < sh::kSquadSize; ++k) squads[s][k] = order[s * sh::kSquadSize + k];
    return squads;
}

void BM_PoolEmptyRun(benchmark::State& state) {
    sh::WorkerPool pool(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) {
        pool.wake();
        pool.run(kPieces, [](int piece) { benchmark::DoNotOptimize(piece); });
    }
}
BENCHMARK(BM_PoolEmptyRun)->Arg(1)->Arg(4)->ArgName("threads")->Unit(benchmark::kMicrosecond);

void BM_PoolFactsRoundTrip(benchmark::State& state) {
    sh::WorkerPool pool(static_cast<int>(state.range(0)) - 1);
    const std::vector<Squad> squads = scatteredSquads();
    std::vector<sh::PickFacts> facts(sh::kPlayerCount);
    std::array<int, kSquads> sums{};
    for (auto _ : state) {
        pool.wake();
        for (int p = 0; p < sh::kPlayerCount; ++p) facts[p].form = static_cast<sh::i16>(p);  // the week's pass
        pool.run(kPieces, [&](int piece) {
            for (int s = piece * kSquadsPerPiece; s < std::min(kSquads, (piece + 1) * kSquadsPerPiece); ++s) {
                int sum = 0;
                for (const int p : squads[s]) sum += facts[p].form;
                sums[s] = sum;
            }
        });
        for (int s = 0; s < kSquads; ++s)
            for (const int p : squads[s]) facts[p].status = static_cast<sh::i16>(sums[s] & 1);
        benchmark::DoNotOptimize(facts.data());
    }
}
BENCHMARK(BM_PoolFactsRoundTrip)->Arg(1)->Arg(4)->ArgName("threads")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
