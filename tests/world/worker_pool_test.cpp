#include "world/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace sh {

namespace {

// Runs `count` pieces and says whether every piece ran exactly once.
bool eachRunsOnce(WorkerPool& pool, int count) {
    std::vector<std::atomic<int>> ran(static_cast<std::size_t>(count));
    pool.run(count, [&](int i) { ran[static_cast<std::size_t>(i)].fetch_add(1); });
    for (const std::atomic<int>& r : ran)
        if (r.load() != 1) return false;
    return true;
}

}  // namespace

TEST(WorkerPool, EveryPieceRunsOnceWhateverTheHelpersAreDoing) {
    // Back-to-back runs with woken helpers, runs nobody woke them for, a wake without a run, and
    // runs after the helpers went back to sleep: a helper late for one run must never take a
    // piece of the next.
    for (const int helpers : {0, 1, 3, 7}) {
        WorkerPool pool(helpers);
        for (int round = 0; round < 300; ++round) {
            if (round % 3 == 0) pool.wake();
            ASSERT_TRUE(eachRunsOnce(pool, 1 + round % 50)) << helpers << " helpers, round " << round;
        }
        pool.wake();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));  // they give up waiting
        EXPECT_TRUE(eachRunsOnce(pool, 44)) << helpers << " helpers";
        EXPECT_TRUE(eachRunsOnce(pool, 0));
    }
}

TEST(WorkerPool, HelpersTakeShareOfTheWork) {
    WorkerPool pool(3);
    std::atomic<int> elsewhere{0};
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 50 && elsewhere.load() == 0; ++round) {
        pool.wake();
        pool.run(64, [&](int) {
            if (std::this_thread::get_id() != caller) elsewhere.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        });
    }
    EXPECT_GT(elsewhere.load(), 0);
}

}  // namespace sh
