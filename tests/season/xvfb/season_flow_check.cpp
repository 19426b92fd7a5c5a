// Helper of the desktop season test. It draws the season end's two pages and the career main
// screen on the headless kit, and compares the real game's screenshots with them inside the areas
// that are the same in every career (the newspaper of the summary page, the office of the offers
// page, the buttons of the main screen, a message window's frame, the report's TV).
//
//   season_flow_check render <gameDir> <outDir>
//   season_flow_check compare <shot> <reference> (summary | offers | main | window | report) <minimum PSNR>
//
// compare exits 0 when the pictures agree, 1 when not, 2 on bad input.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "career/new_career.h"
#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "season/fixtures.h"
#include "season/season_end.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "world/world_data.h"

namespace {

struct Box {
    int left, top, right, bottom;
};

struct Page {
    std::vector<Box> areas;
    int parkX, parkY;  // where the pointer waits for the screenshot
};

const std::map<std::string, Page> kPages = {
    {"summary", {{{345, 22, 640, 480}}, 100, 200}},
    {"offers", {{{0, 22, 340, 295}}, 600, 300}},
    {"main", {{{340, 160, 530, 480}, {0, 22, 130, 130}}, 60, 200}},
    // A message window's frame, whatever it says; the TV of the report.
    {"window", {{{160, 180, 480, 186}, {160, 294, 480, 300}}, 60, 200}},
    {"report", {{{64, 40, 576, 300}}, 60, 200}},
};

constexpr int kNetherland = 5;

bool save(sh::HeadlessKit& kit, sh::Game& game, const Page& page, const std::string& path) {
    kit.atTime(kit.nowMs() + 1, sh::input::move(page.parkX, page.parkY));
    for (int i = 0; i < 4; ++i) sh::mainFrame(game);
    return sh::writePictureFile(kit.lastFrame(), path, sh::ScreenshotFormat::Jpeg);
}

int render(const std::string& dir, const std::string& out) {
    sh::HeadlessKit kit(dir);
    auto world = std::make_unique<sh::World>();
    sh::Rng rng;
    auto game = std::make_unique<sh::Game>(kit, *world, rng);
    sh::startUp(*game, [&dir](sh::World& w) { sh::loadWorldData(w, dir); });
    game->shell.prefs.windowed = 1;
    game->shell.prefs.tutorialSeen = 1;
    if (!sh::openGameWindow(*game)) return 2;
    sh::startNewCareer(*world, rng, game->session);
    sh::chooseNationality(*world, kNetherland);
    sh::startCareerAtTeam(*world, world->orderList[0]);
    sh::goToScreen(*game, sh::ScreenId::CareerMain);
    bool ok = save(kit, *game, kPages.at("main"), out + "/ref-main.jpg");
    game->shell.popupId = sh::PopupId::NotSelected;
    ok = ok && save(kit, *game, kPages.at("window"), out + "/ref-window.jpg");
    game->shell.popupId = sh::PopupId::None;
    sh::goToScreen(*game, sh::ScreenId::MatchReport);
    ok = ok && save(kit, *game, kPages.at("report"), out + "/ref-report.jpg");
    world->saved.leagueDay = static_cast<sh::i16>(sh::lastLeagueDay(*world, world->career.leagueNation) + 1);
    sh::goToScreen(*game, sh::ScreenId::SeasonEnd);
    ok = ok && save(kit, *game, kPages.at("summary"), out + "/ref-summary.jpg");
    sh::leaveSummaryPage(*world, rng, game->session.seasonEnd, 0, 0);
    ok = ok && save(kit, *game, kPages.at("offers"), out + "/ref-offers.jpg");
    return ok ? 0 : 2;
}

int compare(const std::string& shotPath, const std::string& refPath, const Page& page, const std::string& what,
            double minimum) {
    const auto shot = sh::loadPictureFile(shotPath);
    const auto ref = sh::loadPictureFile(refPath);
    if (!shot || !ref || shot->width != ref->width || shot->height != ref->height) return 2;
    double sum = 0, count = 0;
    for (const Box& b : page.areas)
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double d = double(shot->pixel(x, y)[c]) - double(ref->pixel(x, y)[c]);
                    sum += d * d;
                    count += 1;
                }
    const double mse = sum / count;
    const double psnr = mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
    std::printf("%s: %.1f dB (at least %.1f)\n", what.c_str(), psnr, minimum);
    return psnr >= minimum ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: season_flow_check render <gameDir> <outDir>\n"
                 "       season_flow_check compare <shot> <reference> (summary | offers | main | window | report) <dB>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "render") return render(argv[2], argv[3]);
    if (argc == 6 && std::string(argv[1]) == "compare") {
        const auto page = kPages.find(argv[4]);
        if (page == kPages.end()) return usage();
        return compare(argv[2], argv[3], page->second, page->first, std::atof(argv[5]));
    }
    return usage();
}
