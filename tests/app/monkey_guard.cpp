#include "app/monkey_guard.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define SH_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SH_MONKEY_SANITIZED 1
#endif
#endif

#ifdef SH_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace sh::monkey {

namespace {

// Written before every event, read only by the handlers: a fixed buffer, so printing it from a
// signal handler allocates nothing.
char gNote[1024] = "monkey: no event yet\n";
std::atomic<bool> gNoteReady{false};

void writeNote() {
    const char* text = gNote;
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

extern "C" void onFatalSignal(int signal) {
    writeNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void onSanitizerDeath() { writeNote(); }

// The sanitizers report memory faults themselves and then call us; the signals they leave
// alone (and every fault in a build without them) come to our handler.
void installHandlers() {
#ifdef SH_MONKEY_SANITIZED
    __sanitizer_set_death_callback(onSanitizerDeath);
    for (int s : {SIGABRT})
#else
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
#endif
        std::signal(s, onFatalSignal);
}

}  // namespace

void setCrashNote(const std::string& note) {
    if (!gNoteReady.exchange(true)) installHandlers();
    std::snprintf(gNote, sizeof gNote, "%s\n", note.c_str());
}

Watchdog::Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { patrol(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::int64_t Watchdog::nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Watchdog::patrol() {
    const std::int64_t limitNs = std::chrono::duration_cast<std::chrono::nanoseconds>(limit_).count();
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, limit_ / 10, [this] { return stop_; })) {
        const std::int64_t started = started_.load();
        if (started == 0 || nowNs() - started <= limitNs) continue;
        std::fprintf(stderr, "monkey: a call of the game did not return within %lld ms of real time\n",
                     static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        writeNote();
        std::_Exit(kHangExitCode);
    }
}

}  // namespace sh::monkey
