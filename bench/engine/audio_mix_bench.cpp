// CPU time of the mixer per 1024-frame device block (23 ms of sound): effects at 22 050 Hz go
// through the sinc interpolator, sound at the device rate is copied, and the limit runs on every
// block. The audio thread has 23 ms for each block.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio_mix.h"

namespace sh {
namespace {

constexpr std::size_t kBlock = 1024;

std::shared_ptr<const Pcm> noise(int rate, double seconds) {
    auto pcm = std::make_shared<Pcm>();
    pcm->rate = rate;
    std::uint32_t state = 7;
    for (int i = 0; i < static_cast<int>(seconds * rate) * 2; ++i) {
        state = state * 1664525u + 1013904223u;
        pcm->samples.push_back(static_cast<std::int16_t>(static_cast<int>(state >> 16) - 32768) / 4);
    }
    return pcm;
}

void mixVoices(benchmark::State& state, int rate) {
    AudioMix mix;
    const auto pcm = noise(rate, 2.0);
    for (int v = 0; v < state.range(0); ++v)
        mix.voice(mix.addVoice()) = Voice{pcm, 0.0, static_cast<double>(rate) / kDeviceRate, 0.3f, true, true};
    std::int16_t out[kBlock * 2];
    for (auto _ : state) {
        mix.render(out, kBlock);
        benchmark::DoNotOptimize(out);
    }
}

void BM_EffectsResampled(benchmark::State& state) { mixVoices(state, 22050); }
void BM_EffectsAtTheDeviceRate(benchmark::State& state) { mixVoices(state, kDeviceRate); }

BENCHMARK(BM_EffectsResampled)->Arg(1)->Arg(3)->Arg(7);
BENCHMARK(BM_EffectsAtTheDeviceRate)->Arg(1)->Arg(7);

}  // namespace
}  // namespace sh

BENCHMARK_MAIN();
