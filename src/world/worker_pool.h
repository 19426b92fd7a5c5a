#pragma once
// Threads that share independent pieces of work with their caller. Helpers sleep between pieces
// of work; wake() starts them spinning ahead of a run the caller knows is coming, so that they
// are ready when it starts, and each goes back to sleep as soon as the run is over (a spinning
// helper would take from the caller's serial work what it saves on the shared). The caller works
// too and takes whatever pieces are left, so a helper that is slow to wake costs no more than
// working alone, and a pool without helpers is plain serial work. The game runs its rules on one
// thread; safehands-sim hands a pool to the match day for the line-ups.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace sh {

class WorkerPool {
public:
    // `threads` helpers besides the caller (0 works alone).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Lets the helpers get ready for the next run().
    void wake();

    // Runs work(i) once for every i in 0..count-1, in any order, on any of the threads; returns
    // when all have run. Pieces must not depend on each other.
    void run(int count, const std::function<void(int)>& work);

    // Helpers for a pool that uses up to `cores` cores of this machine (the caller's included).
    static int helpersFor(int cores);

private:
    void serve();
    void joinNextRun();
    void share(std::uint32_t run);

    std::vector<std::thread> threads_;
    std::uint32_t runs_ = 0;
    std::atomic<const std::function<void(int)>*> job_{nullptr};
    std::atomic<std::uint32_t> wakes_{0};
    std::atomic<bool> awake_{false};
    std::atomic<bool> stopping_{false};
    // The run's number, its piece count and the next piece, in one word, so that a helper late
    // for one run can never take a piece of the next.
    alignas(64) std::atomic<std::uint64_t> pieces_{0};
    alignas(64) std::atomic<int> done_{0};
};

}  // namespace sh
