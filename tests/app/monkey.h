#pragma once
// The monkey: the whole game on the headless kit, from the launcher on, played by a seeded
// stream of random gestures (monkey_gestures.h). It stops at the first thing that breaks: a
// screen left with no way out, a broken world invariant, a frame that hangs (the watchdog), a
// crash or a sanitizer report (the crash note), and says which seed and event to replay.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/game.h"

namespace sh::monkey {

struct Options {
    std::uint64_t seed = 1;
    long events = 5000;                          // gestures played
    long traceFrom = -1;                         // from this event on, every event is printed
    int mostEventsOnAScreen = 400;               // random events on a screen without a door before the monkey
                                                 // looks for its way out (monkey_habits.h)
    std::chrono::milliseconds frameLimit{1000};  // real time a call of the game may take
    void (*prepare)(Game&) = nullptr;            // runs on every new game before start-up (tests)
};

struct Report {
    std::string failure;  // empty when the run held; else what broke, where, and how to replay it
    long events = 0;      // gestures played
    long failedAt = -1;   // the event the failure came at (or before, for the monkey's own steps)
    long steps = 0;       // the monkey's own steps: doors taken and days skipped
    long frames = 0;
    int starts = 0;  // the game started from the launcher
    int careers = 0, seasonEnds = 0, careerEnds = 0;
    long visits[kScreenIdCount] = {};
    std::uint64_t digest = 0;  // of the screens shown and the last world: one seed, one digest
    double seconds = 0;

    // The names of the table's screens the run never showed.
    std::vector<std::string> unvisited() const;
    // One paragraph: counts, screens, time.
    std::string summary() const;
};

Report run(const Options& options);

// The command line that replays `seed` up to `event`, tracing the events before it.
std::string replayCommand(std::uint64_t seed, long event);

}  // namespace sh::monkey
