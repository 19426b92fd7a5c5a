#pragma once
// What stops a monkey run that cannot return by itself, after it has said where it was: a frame
// that hangs (the watchdog) and a crash or a sanitizer report (the crash note). Both print the
// note of the last event, which holds the seed and the event's index to replay it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace sh::monkey {

constexpr int kHangExitCode = 86;

// The line printed on a crash, a sanitizer report or a hang. Installs the handlers on first use.
void setCrashNote(const std::string& note);

class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Runs one call of the game (a frame, a start-up, a shut-down) under the limit.
    template <class Call>
    auto watch(Call&& call) {
        Watched scope(*this);
        return call();
    }

private:
    struct Watched {
        explicit Watched(Watchdog& w) : dog(w) { dog.started_.store(nowNs()); }
        ~Watched() { dog.started_.store(0); }
        Watchdog& dog;
    };
    static std::int64_t nowNs();
    void patrol();

    const std::chrono::milliseconds limit_;
    std::atomic<std::int64_t> started_{0};  // 0 while the game is not running a call
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sh::monkey
