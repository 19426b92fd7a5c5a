// Helper of the desktop statistics test. It draws, on the headless kit, the statistics screen of
// a new career on its first page (the keeper's record: all zeros, the same in every run) and the
// career main screen, and compares the real game's screenshots with them, or two screenshots
// with each other, inside one area.
//
//   statistics_flow_check render <gameDir> <outDir>
//   statistics_flow_check compare <shot> <reference> <area> <minimum PSNR in dB>
//
// Areas: "screen" the whole window, "frame" all of the statistics screen but its page, "page"
// the page under the arrows, "hub" the career main screen's buttons and condition gauge. The
// parked pointer is left out of every area. compare exits 0 when the pictures agree, 1 when
// not, 2 on bad input.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/screen_entry.h"
#include "support/picture_compare.h"
#include "support/reference_game.h"

namespace {

using Box = sh::test::PixelBox;

constexpr int kParkX = 630, kParkY = 150;  // where the pointer waits for each screenshot: it lights nothing
constexpr Box kPointer = {kParkX, kParkY, 640, kParkY + 32};
constexpr Box kPage = {5, 130, 400, 480};

const std::map<std::string, std::vector<Box>> kAreas = {
    {"screen", {{0, 0, 640, 480}}},
    {"frame", {{0, 0, 640, 130}, {400, 130, 640, 480}}},
    {"page", {kPage}},
    {"hub", {{330, 60, 640, 480}}},
};


int render(const std::string& dir, const std::string& out) {
    sh::test::ReferenceGame ref(dir);
    if (!ref.open()) return 2;
    ref.startCareerIn(3);
    bool ok = ref.save(out + "/ref-main.jpg", kParkX, kParkY);
    sh::goToScreen(*ref.game, sh::ScreenId::Statistics);
    ok = ok && ref.save(out + "/ref-statistics.jpg", kParkX, kParkY);
    return ok ? 0 : 2;
}

int compare(const std::string& shotPath, const std::string& refPath, const std::vector<Box>& areas,
            const std::string& what, double minimum) {
    return sh::test::compareShotFiles(shotPath, refPath, areas, kPointer, what, minimum);
}

int usage() {
    std::fprintf(stderr,
                 "usage: statistics_flow_check render <gameDir> <outDir>\n"
                 "       statistics_flow_check compare <shot> <reference> (screen | frame | page | hub) <dB>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "render") return render(argv[2], argv[3]);
    if (argc == 6 && std::string(argv[1]) == "compare") {
        const auto area = kAreas.find(argv[4]);
        if (area == kAreas.end()) return usage();
        return compare(argv[2], argv[3], area->second, area->first, std::atof(argv[5]));
    }
    return usage();
}
