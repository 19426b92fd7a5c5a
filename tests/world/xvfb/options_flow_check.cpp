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
#include <string>

#include "engine/picture_io.h"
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
    const auto shot = sh::loadPictureFile(shotPath);
    const auto ref = sh::loadPictureFile(refPath);
    if (!shot || !ref || shot->width != ref->width || shot->height != ref->height) return 2;
    const sh::test::PixelBox whole = {0, 0, ref->width, ref->height},
                             pointer = {kParkX, kParkY, ref->width, ref->height};
    const double psnr = sh::test::psnrIn(*shot, *ref, {whole}, pointer);
    std::printf("%s: %.1f dB (at least %.1f)\n", shotPath.c_str(), psnr, minimum);
    return psnr >= minimum ? 0 : 1;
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
