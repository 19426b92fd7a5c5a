/*
 * Holds the state of one headless run and turns failed loads and writes into ToolErrors. The
 * loaders fill the one World that writeSave later encodes. The screen entries hand that same
 * world, generator and career session to the game's own functions, with entry_ telling the main
 * screen which screen came before.
 */
#include "tool/session.h"

#include <fstream>
#include <vector>

#include "match/match_report.h"
#include "tool/args.h"
#include "world/durable_file.h"
#include "world/regular_file.h"
#include "world/save_slot.h"
#include "world/world_data.h"

namespace sh::sim {

Session::Session(std::uint32_t seed, std::uint32_t clockMs, int difficulty, int threads)
    : workers_(WorkerPool::helpersFor(threads)),
      world_(std::make_unique<World>()),
      clockMs_(clockMs),
      rng_(seed),
      difficulty_(difficulty) {
    // The lambda reads clockMs_ at each call, so a setNow is seen by the generator at once.
    rng_.setClock([this] { return clockMs_; });
    // career_ only borrows the pool; workers_ is declared before it and so outlives it.
    career_.workers = &workers_;
}

void Session::loadData(const std::string& dir) {
    // Probing one known file first gives a wrong folder its own message, apart from incomplete
    // data.
    std::ifstream probe(dir + "/" + kTeamFile, std::ios::binary);
    if (!probe) throw ToolError{"cannot read " + dir + "/" + kTeamFile};
    if (!loadWorldData(*world_, dir)) throw ToolError{"the world data in " + dir + "/data is incomplete"};
}

void Session::loadSave(const std::string& path) {
    const FileBytes file = readRegularFile(path, kSlotFileSize);
    if (!file.read()) throw ToolError{"cannot read " + path + ": " + file.refusal};
    const SlotLoadResult r = loadSlotFromBytes(*world_, file.bytes.data(), file.bytes.size());
    if (!r.loaded()) throw ToolError{path + " is not a loadable save: " + r.reason};
}

void Session::writeSave(const std::string& path) const {
    // The whole image is encoded in memory before the target is touched.
    const std::vector<unsigned char> bytes = encodeSlot(*world_);
    const DurableWrite written = writeFileDurably(path, bytes.data(), bytes.size());
    if (!written.written) throw ToolError{"cannot write " + path + ": " + written.reason};
}

void Session::enterCareerMain() {
    // entry_ lives on between calls, so the value left by an earlier match must be reset here.
    entry_.returnScreen = ScreenId::None;
    // The sh:: is needed: the bare name would find this member function instead.
    sh::enterCareerMain(*world_, rng_, entry_, career_);
}

void Session::enterCareerMainAfterMatch() {
    entry_.returnScreen = ScreenId::Match;
    sh::enterCareerMain(*world_, rng_, entry_, career_);
}

void Session::enterMatchReport() { sh::enterMatchReport(*world_); }

void Session::sitOutDay() {
    sitOutMatchDay(*world_, rng_, career_, difficulty_);
    enterMatchReport();
    enterCareerMain();
}

}  // namespace sh::sim
