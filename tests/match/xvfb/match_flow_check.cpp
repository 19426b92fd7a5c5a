// Helper of the desktop match test. It draws the match screen before kick-off and the TV report on
// the headless kit, and compares the real game's screenshots with them inside the areas that are
// the same in every run (the match's help text and speed buttons, the report's TV).
//
//   match_flow_check render <gameDir> <outDir>
//   match_flow_check compare <shot> <reference> (match | report) <minimum PSNR in dB>
//
// compare exits 0 when the pictures agree, 1 when not, 2 on bad input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/screen_entry.h"
#include "support/picture_compare.h"
#include "support/reference_game.h"

namespace {

using Box = sh::test::PixelBox;

constexpr int kParkX = 600, kParkY = 200;  // where the pointer waits for each screenshot

// The help text under the line-ups and the speed buttons but Pause, which blinks before kick-off.
const std::vector<Box> kMatchAreas = {{20, 396, 610, 446}, {252, 447, 508, 480}};
const std::vector<Box> kReportAreas = {{64, 40, 576, 300}};


int render(const std::string& dir, const std::string& out) {
    sh::test::ReferenceGame ref(dir);
    ref.game->shell.prefs.arcadeMode = 0;
    if (!ref.open()) return 2;
    ref.startCareerIn(3);
    sh::goToScreen(*ref.game, sh::ScreenId::Match);
    bool ok = ref.save(out + "/ref-match.jpg", kParkX, kParkY);
    sh::goToScreen(*ref.game, sh::ScreenId::MatchReport);
    ok = ok && ref.save(out + "/ref-report.jpg", kParkX, kParkY);
    return ok ? 0 : 2;
}

int compare(const std::string& shotPath, const std::string& refPath, const std::vector<Box>& areas,
            const std::string& what, double minimum) {
    return sh::test::compareShotFiles(shotPath, refPath, areas, {}, what, minimum);
}

int usage() {
    std::fprintf(stderr,
                 "usage: match_flow_check render <gameDir> <outDir>\n"
                 "       match_flow_check compare <shot> <reference> (match | report) <dB>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "render") return render(argv[2], argv[3]);
    if (argc == 6 && std::string(argv[1]) == "compare") {
        const std::string what = argv[4];
        if (what != "match" && what != "report") return usage();
        return compare(argv[2], argv[3], what == "match" ? kMatchAreas : kReportAreas, what, std::atof(argv[5]));
    }
    return usage();
}
