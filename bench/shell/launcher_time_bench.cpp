// Time from starting the real game to its start-up window showing its first drawn frame, seen
// from outside on the X server: the game is started (posix_spawn) in a throw-away copy of its
// folder, and its 400 x 300 window is polled until a pixel of it is no longer black. Several
// games may be named; their runs take turns, so a busy machine weighs on each alike.
// Usage (under tests/engine/desktop/run_under_xvfb.sh): launcher_time_bench [--runs N] [GAME...];
// without a GAME, the game of this build.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 400, kHeight = 300;
constexpr double kGiveUpMs = 20000;

// A folder with the game's executable, links to its data and a windowed first start.
fs::path gameCopy(const fs::path& game, int run) {
    const fs::path folder =
        fs::temp_directory_path() / ("sh-launcher-bench-" + std::to_string(getpid()) + "-" + std::to_string(run));
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    fs::copy_file(game, folder / game.filename());
    for (const char* sub : {"data", "gfx", "snd"})
        fs::create_directory_symlink(fs::absolute(game.parent_path() / sub), folder / sub);
    std::ofstream prefs(folder / "prefs", std::ios::binary);
    const unsigned char bytes[12] = {100, 0, 100, 0, 0, 1, 0, 1, 1, 0, 1, 0};  // windowed, tutorial seen
    prefs.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    prefs.write(std::string(48, '\0').data(), 48);
    return folder / game.filename();
}

bool namedGame(Display* display, Window w) {
    char* name = nullptr;
    if (!XFetchName(display, w, &name) || !name) return false;
    const bool ours = std::strncmp(name, "Safe Hands", 10) == 0;
    XFree(name);
    return ours;
}

// The game's start-up window, searched two levels deep (a window manager puts a frame round it).
Window findLauncher(Display* display) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        std::vector<Window> candidates{children[i]};
        Window r = 0, p = 0, *inner = nullptr;
        unsigned n = 0;
        if (XQueryTree(display, children[i], &r, &p, &inner, &n)) {
            candidates.insert(candidates.end(), inner, inner + n);
            if (inner) XFree(inner);
        }
        for (const Window w : candidates) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable && a.width == kWidth &&
                a.height == kHeight && namedGame(display, w)) {
                found = w;
                break;
            }
        }
    }
    if (children) XFree(children);
    return found;
}

bool drawn(Display* display, Window w) {
    XImage* image = XGetImage(display, w, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image) return false;
    bool any = false;
    for (int y = 10; y < kHeight && !any; y += 20)
        for (int x = 10; x < kWidth && !any; x += 20) any = (XGetPixel(image, x, y) & 0xffffff) != 0;
    XDestroyImage(image);
    return any;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // the window may go away while looked at

// Milliseconds from the spawn to the first drawn frame; negative when it never came.
double timeOneStart(Display* display, const fs::path& game, int run) {
    const fs::path exe = gameCopy(game, run);
    const std::string path = exe.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    double ms = -1;
    for (;;) {
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (elapsed > kGiveUpMs) break;
        const Window w = findLauncher(display);
        if (w && drawn(display, w)) {
            ms = elapsed;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(exe.parent_path());
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::vector<fs::path> games;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            games.emplace_back(argv[i]);
    }
    if (games.empty()) games.emplace_back(SH_BENCH_GAME);
    Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    if (!display) {  // skipped, as the desktop frame benchmarks are
        std::printf("launcher_time_bench: no X display: run it under tests/engine/desktop/run_under_xvfb.sh\n");
        return 0;
    }
    XSetErrorHandler(ignoreErrors);
    std::vector<std::vector<double>> times(games.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t g = 0; g < games.size(); ++g) times[g].push_back(timeOneStart(display, games[g], run));
    for (std::size_t g = 0; g < games.size(); ++g) {
        std::vector<double>& t = times[g];
        std::sort(t.begin(), t.end());
        std::printf("%s: start to first launcher frame min %.0f ms, median %.0f ms, max %.0f ms (%d runs)\n",
                    games[g].c_str(), t.front(), t[t.size() / 2], t.back(), runs);
    }
    XCloseDisplay(display);
    return 0;
}
