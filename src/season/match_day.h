#pragma once
// The weekly heartbeat: recover and wear every player, pick every line-up, play every other
// league match of the day in all nations, move the day on and apply the user's weekly changes.

#include "world/rng.h"
#include "world/worker_pool.h"
#include "world/world.h"

namespace sh {

// What a league day leaves for the screens; not saved.
struct DayState {
    i16 userResult = -1;  // 2 won, 1 drawn, 0 lost, -1 the user did not play (see UserResult)
    i16 homeTeam = 0;     // the user's fixture of the day just played
    i16 awayTeam = 0;
    bool trainingReminderShown = false;  // once-per-day reminders of the career main screen
    bool notSelectedShown = false;
};

// The settings the advance reads.
struct DayOptions {
    bool userSitsOut = false;       // the day runs without the user's own match
    int difficulty = 1;             // 0 easy, 1 medium, 2 hard
    WorkerPool* workers = nullptr;  // threads the line-ups may share out over (safehands-sim)
};

// Plays one league day. When the user played, his match must already have been written into the
// fixture and booked with applyResult, and day.userResult must hold what that booking left.
// Afterwards leagueDay is one higher and day holds the user's fixture of the day just played.
void advanceMatchDay(World& world, Rng& rng, const DayOptions& options, DayState& day);

}  // namespace sh
