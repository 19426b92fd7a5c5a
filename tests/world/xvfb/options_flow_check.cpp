// Helper of the desktop options test. It draws on the headless kit what the real game should show
// at two moments of the run, from the same game folder, and compares the real game's screenshots
// with them.
//
//   options_flow_check main <gameDir> <slot 0..9> <out.jpg>      the career main screen after slot
//                                                                 <slot> was loaded from the options
//   options_flow_check refused <gameDir> <slot 0..9> <out.jpg>   the options screen reached by
//                                                                 CONTINUE GAME after a LOAD of
//                                                                 <slot> was refused
//   options_flow_check compare <shot> <reference> <minimum PSNR in dB>
//
// The folder is only read: no slot, preference or screenshot is written. compare exits 0 when
// the pictures agree, 1 when not, 2 on bad input.

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "support/picture_compare.h"
#include "support/slot_player.h"

namespace {

constexpr int kParkX = 335, kParkY = 472;  // where the pointer waits for each screenshot

// The same presses as the desktop run: CONTINUE GAME, the slot's row, LOAD.
int render(const std::string& dir, int slot, const std::string& out, sh::ScreenId expected) {
    sh::test::SlotPlayer p(dir);
    if (!p.open()) return 2;
    p.continueWith(slot);
    if (p.game().shell.currentScreen != expected) {
        std::fprintf(stderr, "the headless run did not reach the expected screen\n");
        return 2;
    }
    return p.saveFrame(out, kParkX, kParkY) ? 0 : 2;
}

int compare(const std::string& shotPath, const std::string& refPath, double minimum) {
    // The whole screen but the parked pointer's corner.
    return sh::test::compareShotFiles(shotPath, refPath, {}, {kParkX, kParkY, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, shotPath, minimum);
}

int usage() {
    std::fprintf(stderr,
                 "usage: options_flow_check main <gameDir> <slot> <out.jpg>\n"
                 "       options_flow_check refused <gameDir> <slot> <out.jpg>\n"
                 "       options_flow_check compare <shot> <reference> <dB>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    const std::string command = argv[1];
    if (command == "main") return render(argv[2], std::atoi(argv[3]), argv[4], sh::ScreenId::CareerMain);
    if (command == "refused") return render(argv[2], std::atoi(argv[3]), argv[4], sh::ScreenId::Options);
    if (command == "compare") return compare(argv[2], argv[3], std::atof(argv[4]));
    return usage();
}
