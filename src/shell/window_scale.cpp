/*
 * Carries the window scale between a small text file, shell.windowScale and the kit. Applying and
 * stepping work on the field and the kit only; neither touches the file, so the chosen scale lasts
 * beyond the run only through writeWindowScale.
 */
#include "shell/window_scale.h"

#include <cstdio>
#include <cstdlib>

#include "world/durable_file.h"
#include "world/regular_file.h"

namespace sh {

namespace {

constexpr int kGameWidth = 640, kGameHeight = 480;
constexpr std::size_t kMostBytes = 16;

}  // namespace

int readWindowScale(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link goes on to the read below and is
    // not silently taken for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return 0;
    const FileBytes file = readRegularFile(path, kMostBytes);
    int scale = 0;
    if (file.read()) {
        const std::string text(file.bytes.begin(), file.bytes.end());
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        // "3\n" gives 3, while "3x" and an empty file leave the scale at 0.
        const bool whole = end != text.c_str() && (*end == '\0' || *end == '\n');
        if (whole && value >= 1 && value <= kMaxWindowScale) scale = static_cast<int>(value);
    }
    if (scale == 0)
        std::fprintf(stderr, "window-scale: %s holds no scale 1..%d (%s); the largest that fits is used\n",
                     path.c_str(), kMaxWindowScale, file.read() ? "not a number in range" : file.refusal.c_str());
    return scale;
}

bool writeWindowScale(const std::string& path, int scale) {
    const std::string text = std::to_string(scale) + "\n";
    const DurableWrite written = writeFileDurably(path, text.data(), text.size());
    if (!written.written)
        std::fprintf(stderr, "window-scale: could not write %s (%s)\n", path.c_str(), written.reason.c_str());
    return written.written;
}

void applyWindowScale(Game& game) {
    const int chosen = game.shell.windowScale;
    game.kit.setWindowScale(chosen > 0 ? chosen : game.kit.largestWindowScale(kGameWidth, kGameHeight));
}

void stepWindowScale(Game& game) {
    Kit& kit = game.kit;
    if (kit.isFullScreen()) return;
    const int next = kit.windowScale() + 1;
    kit.setWindowScale(next);
    // The kit is asked for one step more and then read back. If 4 is asked for and it reports
    // something else, the steps are used up and the scale returns to 1.
    if (kit.windowScale() != next) kit.setWindowScale(1);
    game.shell.windowScale = kit.windowScale();
}

}  // namespace sh
