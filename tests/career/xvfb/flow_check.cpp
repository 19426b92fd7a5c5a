// Helper of the desktop new-career test. It plays the same new career on the headless kit and
// writes the reference picture of each page, then compares the real game's screenshots with them
// outside the areas that depend on the randomly generated world (club names, the ranking).
//
//   newcareer_flow_check render <gameDir> <outDir> <name>
//   newcareer_flow_check compare <shot> <reference> <page 1..4> <minimum PSNR in dB>
//   newcareer_flow_check name <gameDir> <out.jpg> <name>    the name page with only the name typed;
//                                                           prints where the name ends
//   newcareer_flow_check name-box <shot> <reference> <end> <minimum PSNR in dB>
//   newcareer_flow_check keys <letters>                     Latin-1 letters (as UTF-8) on keys of their own
//   newcareer_flow_check bound <letters>                    exits 0 when those letters are still on keys
//
// The pages: 1 title menu, 2 keeper made (handling 105, reflexes 45, face 1), 3 name typed with
// ENGLAND and the first club chosen, 4 the career main screen with its tutorial window.
// compare exits 0 when the pictures agree, 1 when not, 2 on bad input.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/picture_io.h"
#include "engine/text_input.h"
#include "shell/game.h"
#include "support/scripted_game.h"
#include "support/x_window.h"

namespace {

struct Box {
    int left, top, right, bottom;
};

constexpr int kParkX = 335, kParkY = 472;  // where the pointer waits for each screenshot
constexpr Box kNameField = {266, 128, 620, 164};
constexpr int kNameLeft = 275;  // the caret follows the name's last letter

// Areas whose content depends on the world generated from the clock, and the parked pointer,
// which the desktop run does not always show by the time of the screenshot.
std::vector<Box> maskOf(int page) {
    std::vector<Box> mask = {{kParkX, kParkY, kParkX + 32, 480}};
    if (page == 3) mask.insert(mask.end(), {kNameField, {410, 185, 614, 325}});        // name and caret, clubs
    if (page == 4) mask.insert(mask.end(), {{8, 326, 322, 352}, {8, 412, 322, 440}});  // club line, ranking
    return mask;
}

// The pointer is parked where the desktop run parks it before each screenshot.
struct Player : sh::test::ScriptedGame {
    explicit Player(const std::string& dir) : ScriptedGame(dir, {.tutorialSeen = false, .framesAfterInput = 2}) {}
    bool save(const std::string& path) { return saveFrame(path, kParkX, kParkY); }
};

// The same presses as the desktop run (desktop_flow_test.py).
int render(const std::string& dir, const std::string& out, const std::string& name) {
    Player p(dir);
    if (!p.open()) return 2;
    p.frames(3);
    bool ok = p.save(out + "/ref-1.jpg");
    p.press(444, 172, 40);    // NEW CAREER
    p.press(588, 217, 6000);  // handling + held: 105, 9 points left
    p.press(588, 244, 4000);  // reflexes + held: 45, none left
    p.press(227, 52, 40);     // next face
    ok = ok && p.save(out + "/ref-2.jpg");
    p.press(544, 425, 40);  // NEXT
    p.type(name);
    p.press(371, 180, 40);  // ENGLAND
    p.press(511, 200, 40);  // the first club
    ok = ok && p.save(out + "/ref-3.jpg");
    p.press(340, 356, 40);  // START
    ok = ok && p.save(out + "/ref-4.jpg");
    const sh::Career& c = p.game().world.career;
    if (c.handling != 105 || c.reflexes != 45 || c.face != 1 ||
        p.game().shell.currentScreen != sh::ScreenId::CareerMain) {
        std::fprintf(stderr, "the headless run did not make the expected keeper\n");
        return 2;
    }
    return ok ? 0 : 2;
}

// The name page after NEW CAREER, the skills, NEXT and ENGLAND, with the name typed.
int renderName(const std::string& dir, const std::string& out, const std::string& name) {
    Player p(dir);
    if (!p.open()) return 2;
    p.frames(3);
    p.press(444, 172, 40);    // NEW CAREER
    p.press(588, 217, 6000);  // handling + held
    p.press(588, 244, 4000);  // reflexes + held
    p.press(544, 425, 40);    // NEXT
    p.press(371, 180, 40);    // ENGLAND
    p.type(name);
    if (!p.save(out)) return 2;
    std::printf("%d\n", kNameLeft + std::max(0, sh::textWidth(p.game().fonts.large, sh::utf8ToLatin1(name))));
    return 0;
}

bool masked(const std::vector<Box>& mask, int x, int y) {
    for (const Box& b : mask)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    return false;
}

int compare(const std::string& shotPath, const std::string& refPath, int page, double minimum) {
    const auto shot = sh::loadPictureFile(shotPath);
    const auto ref = sh::loadPictureFile(refPath);
    if (!shot || !ref || shot->width != ref->width || shot->height != ref->height) return 2;
    const std::vector<Box> mask = maskOf(page);
    double sum = 0, count = 0;
    for (int y = 0; y < ref->height; ++y)
        for (int x = 0; x < ref->width; ++x) {
            if (masked(mask, x, y)) continue;
            for (int c = 0; c < 3; ++c) {
                const double d = double(shot->pixel(x, y)[c]) - double(ref->pixel(x, y)[c]);
                sum += d * d;
            }
            count += 3;
        }
    const double mse = sum / count;
    const double psnr = mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
    std::printf("page %d: %.1f dB (at least %.1f)\n", page, psnr, minimum);
    return psnr >= minimum ? 0 : 1;
}

// The name field up to where the name ends: the caret, which blinks, is left out.
int compareName(const std::string& shotPath, const std::string& refPath, int end, double minimum) {
    const auto shot = sh::loadPictureFile(shotPath);
    const auto ref = sh::loadPictureFile(refPath);
    if (!shot || !ref || shot->width != ref->width || shot->height != ref->height) return 2;
    double sum = 0, count = 0;
    for (int y = kNameField.top; y < kNameField.bottom; ++y)
        for (int x = kNameField.left; x < std::min(end, kNameField.right); ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(shot->pixel(x, y)[c]) - double(ref->pixel(x, y)[c]);
                sum += d * d;
                count += 1;
            }
    const double psnr = sum == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / (sum / count));
    std::printf("name field: %.1f dB (at least %.1f)\n", psnr, minimum);
    return psnr >= minimum ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: newcareer_flow_check render <gameDir> <outDir> <name>\n"
                 "       newcareer_flow_check compare <shot> <reference> <page> <dB>\n"
                 "       newcareer_flow_check name <gameDir> <out.jpg> <name>\n"
                 "       newcareer_flow_check name-box <shot> <reference> <end> <dB>\n"
                 "       newcareer_flow_check keys <letters>\n"
                 "       newcareer_flow_check bound <letters>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "render") return render(argv[2], argv[3], argv[4]);
    if (argc == 6 && std::string(argv[1]) == "compare")
        return compare(argv[2], argv[3], std::atoi(argv[4]), std::atof(argv[5]));
    if (argc == 5 && std::string(argv[1]) == "name") return renderName(argv[2], argv[3], argv[4]);
    if (argc == 6 && std::string(argv[1]) == "name-box")
        return compareName(argv[2], argv[3], std::atoi(argv[4]), std::atof(argv[5]));
    if (argc == 3 && std::string(argv[1]) == "keys") return sh::test::bindLatin1Keys(sh::utf8ToLatin1(argv[2])) ? 0 : 1;
    if (argc == 3 && std::string(argv[1]) == "bound")
        return sh::test::latin1KeysBound(sh::utf8ToLatin1(argv[2])) ? 0 : 1;
    return usage();
}
