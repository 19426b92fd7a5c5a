#include "world/worker_pool.h"

#include <algorithm>
#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

namespace sh {

namespace {

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// How long a woken helper waits for the run before it sleeps again.
constexpr auto kReadyTime = std::chrono::milliseconds(1);
constexpr int kMostPieces = 0xFFFF;

std::uint64_t piecesWord(std::uint32_t run, int count, int next) {
    return std::uint64_t{run} << 32 | static_cast<std::uint64_t>(count) << 16 | static_cast<std::uint64_t>(next);
}
std::uint32_t runOf(std::uint64_t word) { return static_cast<std::uint32_t>(word >> 32); }
int countOf(std::uint64_t word) { return static_cast<int>(word >> 16 & 0xFFFF); }
int nextOf(std::uint64_t word) { return static_cast<int>(word & 0xFFFF); }

// The cores this process may run on: fewer than the machine's under taskset or a container's
// CPU set, where helpers on a shared core would only take turns with the caller.
int usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

WorkerPool::WorkerPool(int threads) {
    for (int k = 0; k < threads; ++k) threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
    stopping_.store(true);
    wakes_.fetch_add(1);
    wakes_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int WorkerPool::helpersFor(int cores) {
    return std::max(0, std::min(cores, usableCores()) - 1);
}

void WorkerPool::wake() {
    if (threads_.empty() || awake_.exchange(true)) return;
    wakes_.fetch_add(1, std::memory_order_release);
    wakes_.notify_all();
}

void WorkerPool::run(int count, const std::function<void(int)>& work) {
    if (threads_.empty() || count <= 1 || count > kMostPieces) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    wake();
    job_.store(&work, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    const std::uint32_t run = ++runs_;
    pieces_.store(piecesWord(run, count, 0), std::memory_order_release);
    share(run);
    while (done_.load(std::memory_order_acquire) < count) relax();
    awake_.store(false);
}

// Takes the pieces of run `run` one at a time until none is left.
void WorkerPool::share(std::uint32_t run) {
    std::uint64_t word = pieces_.load(std::memory_order_acquire);
    while (runOf(word) == run && nextOf(word) < countOf(word)) {
        if (!pieces_.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel)) continue;
        (*job_.load(std::memory_order_relaxed))(nextOf(word));
        done_.fetch_add(1, std::memory_order_release);
        word = pieces_.load(std::memory_order_acquire);
    }
}

// Spins until a run with pieces left appears and shares it, or until kReadyTime has passed.
void WorkerPool::joinNextRun() {
    const auto until = std::chrono::steady_clock::now() + kReadyTime;
    for (int k = 0; !stopping_.load(std::memory_order_relaxed); ++k) {
        const std::uint64_t word = pieces_.load(std::memory_order_acquire);
        if (nextOf(word) < countOf(word)) {
            share(runOf(word));
            return;
        }
        if ((k & 255) == 255 && std::chrono::steady_clock::now() > until) return;
        relax();
    }
}

void WorkerPool::serve() {
    std::uint32_t seenWake = 0;
    for (;;) {
        wakes_.wait(seenWake, std::memory_order_acquire);
        seenWake = wakes_.load(std::memory_order_acquire);
        if (stopping_.load()) return;
        joinNextRun();
    }
}

}  // namespace sh
