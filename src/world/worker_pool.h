#pragma once
// Threads that share independent pieces of work with their caller. The caller works too and
// waits only for pieces already taken, so threads that are slow to start cost no more than
// working alone, and a pool without threads is plain serial work. The game runs its rules on
// one thread; safehands-sim hands a pool to the match day for the line-ups.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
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

    // Runs work(i) once for every i in 0..count-1, in any order, on any of the threads; returns
    // when all have run. Pieces must not depend on each other.
    void run(int count, const std::function<void(int)>& work);

    // Helpers for a pool that uses up to `cores` cores of this machine (the caller's included).
    static int helpersFor(int cores);

private:
    void serve();
    void share(const std::function<void(int)>& work, int count);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    long generation_ = 0;
    int active_ = 0;  // helpers inside share()
    bool stopping_ = false;
    std::atomic<int> next_{0};
    std::atomic<int> done_{0};
};

}  // namespace sh
