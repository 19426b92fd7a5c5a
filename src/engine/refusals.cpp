#include "engine/refusals.h"

#include <cstdio>
#include <mutex>

namespace sh {

namespace {

// Loaders may run on any thread; the game takes the list on its own.
std::mutex guard;
std::vector<FileRefusal> kept;
constexpr std::size_t kMostKept = 64;  // a game that never takes them keeps the first ones

}  // namespace

void refuseFile(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), reason.c_str());
    const std::lock_guard lock(guard);
    if (kept.size() < kMostKept) kept.push_back({path, reason});
}

std::vector<FileRefusal> takeFileRefusals() {
    const std::lock_guard lock(guard);
    std::vector<FileRefusal> taken;
    taken.swap(kept);
    return taken;
}

}  // namespace sh
