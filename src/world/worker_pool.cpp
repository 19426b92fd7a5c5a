#include "world/worker_pool.h"

#include <algorithm>

namespace sh {

WorkerPool::WorkerPool(int threads) {
    for (int k = 0; k < threads; ++k) threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int WorkerPool::helpersFor(int cores) {
    const int here = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(0, std::min(cores, here) - 1);
}

void WorkerPool::share(const std::function<void(int)>& work, int count) {
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        work(i);
        done_.fetch_add(1, std::memory_order_release);
    }
}

void WorkerPool::run(int count, const std::function<void(int)>& work) {
    if (threads_.empty() || count <= 1) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &work;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        done_.store(0, std::memory_order_relaxed);
        ++generation_;
    }
    wake_.notify_all();
    share(work, count);
    while (done_.load(std::memory_order_acquire) < count) std::this_thread::yield();
    // No helper may still hold this job once run returns: a late one finds nothing to do.
    std::unique_lock lock(mutex_);
    job_ = nullptr;
    count_ = 0;
    idle_.wait(lock, [this] { return active_ == 0; });
}

void WorkerPool::serve() {
    long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        if (!job_) continue;
        const std::function<void(int)>& work = *job_;
        const int count = count_;
        ++active_;
        lock.unlock();
        share(work, count);
        lock.lock();
        if (--active_ == 0) idle_.notify_all();
    }
}

}  // namespace sh
