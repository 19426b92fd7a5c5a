#pragma once
// One run of safehands-sim: a world, its generator with a fixed clock, and the steps the game's
// screens run between the rules (screen entries), so the tool replays the game headless.

#include <cstdint>
#include <memory>
#include <string>

#include "career/career_main.h"
#include "career/career_session.h"
#include "world/rng.h"
#include "world/worker_pool.h"
#include "world/world.h"

namespace sh::sim {

class Session {
public:
    // `threads` is how many threads a match day's line-ups may share out over (1: this one);
    // the outcome is the same for every number.
    Session(std::uint32_t seed, std::uint32_t clockMs, int difficulty, int threads = 1);
    // The generator's clock reads the session's time, so the session stays where it was made.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    World& world() { return *world_; }
    Rng& rng() { return rng_; }
    int difficulty() const { return difficulty_; }
    // The virtual time every clock read sees: the --clock value until a match moves it on.
    std::uint32_t now() const { return clockMs_; }
    void setNow(std::uint32_t ms) { clockMs_ = ms; }
    CareerSession& career() { return career_; }

    // The world data of the game folder `dir` (its data/ folder). Throws when it cannot be read.
    void loadData(const std::string& dir);
    // A save image (603 219 bytes) from an ordinary file. Throws when it is missing or refused.
    void loadSave(const std::string& path);
    // Writes the save image through a temporary file in the same folder and a rename.
    void writeSave(const std::string& path) const;

    // The career main screen's entry, reached without a match of the user's just before it, or
    // (from the match report) straight after his match.
    void enterCareerMain();
    void enterCareerMainAfterMatch();
    // The entry of the match report: the relegation mark of the last season end is cleared.
    void enterMatchReport();
    // One league day sat out from the career main screen, with the screens that follow it.
    void sitOutDay();

private:
    WorkerPool workers_;
    std::unique_ptr<World> world_;
    std::uint32_t clockMs_;
    Rng rng_;
    int difficulty_;
    CareerSession career_;
    MainEntryContext entry_;  // the shell values the career main screen's entry reads
};

}  // namespace sh::sim
