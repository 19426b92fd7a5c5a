// Helper of the desktop training and contract test. It plays the same presses as the desktop run
// on the headless kit and writes the reference picture of every screenshot the run takes; then it
// compares the real game's screenshots with them outside the areas that depend on the randomly
// generated world (the club's name, the ranking) and the parked pointer.
//
//   career_screens_check render <gameDir> <outDir> <name>
//   career_screens_check compare <shot> <reference> [<second reference>] <minimum PSNR in dB>
//
// The training screen's selected slot blinks, so its pictures have a second reference with the
// blink lit; a shot agrees when it agrees with either. compare exits 0 when the pictures agree,
// 1 when not, 2 on bad input.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "shell/game.h"
#include "support/scripted_game.h"

namespace {

struct Box {
    int left, top, right, bottom;
};

constexpr int kParkX = 630, kParkY = 300;  // where the pointer waits for each screenshot

// The parked pointer, the club's line of the main screen and of the contract page, the ranking.
const std::vector<Box> kMask = {
    {kParkX - 2, kParkY - 2, 640, kParkY + 34}, {8, 326, 322, 352}, {8, 412, 322, 440}, {10, 170, 340, 188}};

struct Player : sh::test::ScriptedGame {
    explicit Player(const std::string& dir) : ScriptedGame(dir, {.tutorialSeen = true, .framesAfterInput = 2}) {}

    // The frame with the pointer parked; with `blink` the blink of the selected slot set first.
    bool save(const std::string& path, std::optional<bool> blink = std::nullopt) {
        kit().atTime(kit().nowMs() + 1, sh::input::move(kParkX, kParkY));
        play();
        if (blink) {
            game().shell.text.caretVisible = *blink;
            game().shell.text.caretBlinkTime = kit().nowMs();
            frames(1);
        }
        return sh::writePictureFile(kit().lastFrame(), path, sh::ScreenshotFormat::Jpeg);
    }
    bool saveBoth(const std::string& out, const std::string& name) {
        return save(out + "/ref-" + name + ".jpg", false) && save(out + "/ref-" + name + "-lit.jpg", true);
    }
};

// The same presses as the desktop run (desktop_screens_test.py).
int render(const std::string& dir, const std::string& out, const std::string& name) {
    Player p(dir);
    if (!p.open()) return 2;
    p.frames(3);
    p.press(444, 172);        // NEW CAREER
    p.press(588, 298, 6000);  // charisma + held: 105, 9 points left
    p.press(588, 244, 4000);  // reflexes + held: 45, none left
    p.press(544, 425);        // NEXT
    p.type(name);
    p.press(371, 180);  // ENGLAND
    p.press(511, 200);  // the first club
    p.press(340, 356);  // START
    bool ok = p.save(out + "/ref-main.jpg");
    p.press(481, 208);  // TRAINING
    p.press(100, 246);  // Shoot Practice into slot 1
    p.press(100, 284);  // Weights into slot 2
    ok = ok && p.saveBoth(out, "training-plan");
    p.press(211, 145);  // DONE
    ok = ok && p.saveBoth(out, "training-done");
    p.press(51, 74);  // back
    ok = ok && p.save(out + "/ref-main-trained.jpg");
    p.press(402, 417);  // CONTRACT
    ok = ok && p.save(out + "/ref-contract.jpg");
    p.press(170, 353);  // "I am pleased to stay here"
    ok = ok && p.save(out + "/ref-contract-attitude.jpg");
    p.press(572, 428);  // COACH TALK
    ok = ok && p.save(out + "/ref-coach.jpg");
    p.press(170, 275);  // the small talk, free at charisma 105
    ok = ok && p.save(out + "/ref-coach-talk.jpg");
    p.press(51, 74);  // back
    ok = ok && p.save(out + "/ref-main-end.jpg");
    const sh::Career& c = p.game().world.career;
    if (c.charisma != 105 || c.reflexes != 46 || c.handling != 1 || c.trainingPoints != 36 || c.attitude != 1 ||
        c.coachOpinion != 8 || p.game().shell.currentScreen != sh::ScreenId::CareerMain) {
        std::fprintf(stderr, "the headless run did not reach the expected career\n");
        return 2;
    }
    return ok ? 0 : 2;
}

bool masked(int x, int y) {
    for (const Box& b : kMask)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    return false;
}

// Peak signal to noise over the unmasked pixels; nothing when a picture does not load.
std::optional<double> psnr(const sh::Image& shot, const std::string& refPath) {
    const auto ref = sh::loadPictureFile(refPath);
    if (!ref || shot.width != ref->width || shot.height != ref->height) return std::nullopt;
    double sum = 0, count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            if (masked(x, y)) continue;
            for (int c = 0; c < 3; ++c) {
                const double d = double(shot.pixel(x, y)[c]) - double(ref->pixel(x, y)[c]);
                sum += d * d;
                count += 1;
            }
        }
    const double mse = sum / count;
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

int compare(const std::string& shotPath, const std::vector<std::string>& refs, double minimum) {
    const auto shot = sh::loadPictureFile(shotPath);
    if (!shot) return 2;
    double best = 0;
    for (const std::string& ref : refs) {
        const std::optional<double> p = psnr(*shot, ref);
        if (!p) return 2;
        best = std::max(best, *p);
    }
    std::printf("%s: %.1f dB (at least %.1f)\n", shotPath.c_str(), best, minimum);
    return best >= minimum ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: career_screens_check render <gameDir> <outDir> <name>\n"
                 "       career_screens_check compare <shot> <reference> [<second reference>] <dB>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "render") return render(argv[2], argv[3], argv[4]);
    if ((argc == 5 || argc == 6) && std::string(argv[1]) == "compare") {
        std::vector<std::string> refs(argv + 3, argv + argc - 1);
        return compare(argv[2], refs, std::atof(argv[argc - 1]));
    }
    return usage();
}
