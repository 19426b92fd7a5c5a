// The monkey in the test run: 5 000 gestures from the launcher through every screen, and the
// faults it must catch, each planted in a game of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/monkey.h"
#include "app/monkey_guard.h"
#include "app/monkey_screens.h"
#include "shell/input.h"
#include "shell/screen_entry.h"

namespace sh::monkey {
namespace {

constexpr std::uint64_t kTestSeed = 7;  // reaches a career's end within the 5 000 gestures
constexpr long kTestEvents = 5000;

TEST(Monkey, FiveThousandGesturesFromTheLauncherThroughEveryScreen) {
    Options options;
    options.seed = kTestSeed;
    options.events = kTestEvents;
    const Report report = run(options);
    std::printf("%s", report.summary().c_str());
    ASSERT_EQ(report.failure, "");
    EXPECT_EQ(report.events, kTestEvents);
    // Comparing with an empty vector, instead of asking for its size, makes a failure print the
    // names of the missed screens.
    EXPECT_EQ(report.unvisited(), std::vector<std::string>{}) << "screens the run never reached";
    EXPECT_GE(report.careerEnds, 1);
}

// The failure names a seed and an event to replay, so the same seed must play the same game.
TEST(Monkey, OneSeedPlaysOneGame) {
    Options options;
    options.seed = 11;
    options.events = 250;
    const Report first = run(options), again = run(options);
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_EQ(first.frames, again.frames);
    // Another seed must change the digest; a digest that came out the same for every game would
    // pass the equality above and prove nothing.
    options.seed = 12;
    EXPECT_NE(run(options).digest, first.digest);
}

TEST(Monkey, EveryScreenOfTheGameHasOneLineInTheTable) {
    const ScreenTable table = buildScreenTable();
    for (int i = 1; i < kScreenIdCount; ++i) {
        const ScreenHandlers& h = table.screens[i];
        const bool screen = h.draw || h.input || h.enter || !h.pictures.empty() || h.helpPopup != PopupId::None;
        if (screen) {
            EXPECT_NE(lineOf(ScreenId(i)), nullptr) << "screen " << i << " needs a line in monkey_screens.cpp";
        }
    }
    for (const ScreenLine& a : screenLines()) {
        int same = 0;
        // Each line also meets itself in the inner loop, so a count of 1 means no other line has
        // its id.
        for (const ScreenLine& b : screenLines()) same += a.id == b.id;
        EXPECT_EQ(same, 1) << a.name;
    }
}

// ---- planted faults ----

ScreenFn gRealEntry = nullptr;

void breakASquadOnEntry(Game& game) {
    // The real entry runs first, so nothing it sets up can undo the damage. Slot 5 then repeats
    // the player of slot 4.
    gRealEntry(game);
    Team& club = game.world.teams[game.world.career.team];
    club.squad[5] = club.squad[4];
}

void plantBrokenSquad(Game& game) {
    // The real handler must be saved before it is replaced; the other way round,
    // breakASquadOnEntry would call itself without end.
    gRealEntry = game.screens[ScreenId::CareerMain].enter;
    game.screens[ScreenId::CareerMain].enter = breakASquadOnEntry;
}

void plantTitleWithoutInput(Game& game) { game.screens[ScreenId::Title].input = nullptr; }

TEST(Monkey, PlantedFaultsAreCaughtWithTheSeedAndEventToReplay) {
    struct Case {
        const char* fault;
        void (*plant)(Game&);
        const char* caught;
    } cases[] = {
        {"a screen without a way out", plantTitleWithoutInput,
         "no way out of the screen: after 100 events, F4 and a click on each of its items"},
        {"a squad holding a player twice", plantBrokenSquad, "the world broke: team "},
    };
    for (const Case& c : cases) {
        Options options;
        options.seed = 5;
        options.events = 3000;
        options.mostEventsOnAScreen = 100;
        options.prepare = c.plant;
        const Report report = run(options);
        EXPECT_NE(report.failure.find(c.caught), std::string::npos) << c.fault << ": " << report.failure;
        ASSERT_GE(report.failedAt, 0) << c.fault;
        EXPECT_NE(report.failure.find("monkey seed 5, event " + std::to_string(report.failedAt) + " ("),
                  std::string::npos)
            << c.fault << ": " << report.failure;
        EXPECT_NE(report.failure.find(replayCommand(5, report.failedAt)), std::string::npos) << c.fault;
        // Events count from 0, so a fault at event 12 means 13 events played.
        EXPECT_EQ(report.events, report.failedAt + 1) << c.fault << ": the run stops at the fault";
    }
}

void spinForSeconds(Game&) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Three seconds is well past the 1000 ms the death test expects. A watchdog with that limit
    // wakes every 100 ms, so it ends the process after roughly 1.1 s, while the spin is still
    // going.
    while (std::chrono::steady_clock::now() < until) {}
}

void plantHang(Game& game) { game.screens[ScreenId::Title].input = spinForSeconds; }

// Without a sanitizer the signal reaches onFatalSignal, which writes the note, restores the
// default action and raises again, so the process still dies of SIGSEGV. With the address
// sanitizer the note comes from its death callback.
void crash(Game&) { std::raise(SIGSEGV); }

void plantCrash(Game& game) { game.screens[ScreenId::Title].input = crash; }

Report runPlanted(void (*plant)(Game&)) {
    Options options;
    options.seed = 5;
    options.events = 200;
    options.prepare = plant;
    return run(options);
}

TEST(MonkeyDeathTest, AFrameThatHangsIsStoppedByTheWatchdog) {
    // The run happens in a child process. The pattern wants the watchdog's line followed directly
    // by the crash note, so the note must have been set before the frame began.
    EXPECT_EXIT(runPlanted(plantHang), ::testing::ExitedWithCode(kHangExitCode),
                "did not return within 1000 ms of real time\nmonkey seed 5, event [0-9]+ \\(title: .*replay: ");
}

TEST(MonkeyDeathTest, ACrashPrintsTheSeedAndEventToReplay) {
    EXPECT_DEATH(runPlanted(plantCrash), "monkey seed 5, event [0-9]+ \\(title: .*\n  replay: .* --seed 5 --events");
}

}  // namespace
}  // namespace sh::monkey
