// Start-up cost of the world data: the shipped files, the same files grown four times, and the
// INI reader alone looking up every section of files of growing size (linear, not quadratic).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "world/ini_file.h"
#include "world/world_data.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every shipped file with its sections repeated under new numbers until it is `factor` times as
// long; the loader still reads its fixed counts, but indexes the whole text.
fs::path grownCopy(int factor) {
    const fs::path dir = fs::temp_directory_path() / ("world_data_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    for (const auto& entry : fs::directory_iterator(fs::path(SH_SOURCE_DIR) / "data")) {
        if (entry.path().extension() != ".ini") continue;
        const std::string text = readBytes(entry.path());
        std::string grown = text;
        for (int copy = 1; copy < factor; ++copy) grown += "[x" + std::to_string(copy) + "]\r\n" + text;
        std::ofstream(dir / "data" / entry.path().filename(), std::ios::binary) << grown;
    }
    return dir;
}

void loadFrom(benchmark::State& state, const std::string& dir) {
    auto world = std::make_unique<sh::World>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sh::loadWorldData(*world, dir));
        benchmark::ClobberMemory();
    }
}

void BM_LoadShippedWorldData(benchmark::State& state) { loadFrom(state, SH_SOURCE_DIR); }
BENCHMARK(BM_LoadShippedWorldData)->Unit(benchmark::kMillisecond);

void BM_LoadWorldDataFourTimesLarger(benchmark::State& state) {
    const fs::path dir = grownCopy(4);
    loadFrom(state, dir.string());
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadWorldDataFourTimesLarger)->Unit(benchmark::kMillisecond);

// A name file of n sections, every one of them looked up, as the surname pool is at start-up.
void BM_IniLookupEverySection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text;
    for (int s = 1; s <= n; ++s) {
        const std::string number = std::to_string(s);
        text.append("[").append(number).append("]\r\nN=Name").append(number).append("\r\n");
    }
    for (auto _ : state) {
        const sh::IniFile file(text);
        std::size_t total = 0;
        for (int s = 1; s <= n; ++s) total += file.text(std::to_string(s), "N", 20).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(n);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_IniLookupEverySection)->Arg(3589 / 4)->Arg(3589)->Arg(3589 * 4)->Arg(3589 * 16)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
