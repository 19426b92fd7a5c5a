// Helper of the desktop season test. It draws the season end's two pages and the career main
// screen on the headless kit, compares the real game's screenshots with them inside the areas
// that are the same in every career (the newspaper of the summary page, the office of the offers
// page, the buttons of the main screen), and replays the real run's presses on the headless game
// to check the slot it saved.
//
//   season_flow_check render <gameDir> <outDir>
//   season_flow_check compare <shot> <reference> (summary | offers | main) <minimum PSNR>
//   season_flow_check replay <gameDir> <fromSlot> <savedFile> <next> <offer> <accept> <close>
//
// replay loads slot <fromSlot> through CONTINUE GAME and presses at <next> (NEXT MATCH), <offer>
// (the summary page left on an offer's row), <accept> and <close> (the new season's window), each
// given as X,Y. The offers the season end draws and the keeper's condition in the new season come
// from the generator, which the real game seeds from its clock: those are taken from <savedFile>.
// Every other byte of the world must be what the real game saved, but for the slot's label.
//
// compare and replay exit 0 when they agree, 1 when not, 2 on bad input.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "season/fixtures.h"
#include "season/season_end.h"
#include "shell/game.h"
#include "shell/screen_entry.h"
#include "support/picture_compare.h"
#include "support/reference_game.h"
#include "support/slot_player.h"
#include "world/save_slot.h"

namespace {

using Box = sh::test::PixelBox;

struct Page {
    std::vector<Box> areas;
    int parkX, parkY;  // where the pointer waits for the screenshot
};

const std::map<std::string, Page> kPages = {
    {"summary", {{{345, 22, 640, 480}}, 100, 200}},
    {"offers", {{{0, 22, 340, 295}}, 600, 300}},
    {"main", {{{340, 160, 530, 480}, {0, 22, 130, 130}}, 60, 200}},
};

constexpr int kNetherland = 5;


int render(const std::string& dir, const std::string& out) {
    sh::test::ReferenceGame ref(dir);
    if (!ref.open()) return 2;
    ref.startCareerIn(kNetherland);
    const auto save = [&](const char* page, const std::string& path) {
        return ref.save(path, kPages.at(page).parkX, kPages.at(page).parkY);
    };
    bool ok = save("main", out + "/ref-main.jpg");
    sh::World& world = *ref.world;
    world.saved.leagueDay = static_cast<sh::i16>(sh::lastLeagueDay(world, world.career.leagueNation) + 1);
    sh::goToScreen(*ref.game, sh::ScreenId::SeasonEnd);
    ok = ok && save("summary", out + "/ref-summary.jpg");
    sh::leaveSummaryPage(world, ref.rng, ref.game->session.seasonEnd, 0, 0);
    ok = ok && save("offers", out + "/ref-offers.jpg");
    return ok ? 0 : 2;
}

int compare(const std::string& shotPath, const std::string& refPath, const Page& page, const std::string& what,
            double minimum) {
    return sh::test::compareShotFiles(shotPath, refPath, page.areas, {}, what, minimum);
}

struct Point {
    int x = -1, y = -1;
};

bool parsePoint(const std::string& text, Point& p) {
    return std::sscanf(text.c_str(), "%d,%d", &p.x, &p.y) == 2 && p.x >= 0 && p.x < 640 && p.y >= 0 && p.y < 480;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool onScreen(sh::test::SlotPlayer& p, sh::ScreenId screen, const char* what) {
    if (p.game().shell.currentScreen == screen) return true;
    std::fprintf(stderr, "replay: %s\n", what);
    return false;
}

// The bytes of two slots outside the label: the index of the first difference, or the size.
std::size_t firstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    constexpr std::size_t labelBegin = offsetof(sh::Career, slotLabel);
    constexpr std::size_t labelEnd = labelBegin + sizeof(sh::Career::slotLabel);
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((i < labelBegin || i >= labelEnd) && a[i] != b[i]) return i;
    return a.size();
}

int replay(const std::string& dir, int fromSlot, const std::string& savedFile, const Point (&at)[4]) {
    const std::vector<unsigned char> saved = readFile(savedFile);
    auto real = std::make_unique<sh::World>();
    if (!sh::loadSlotFromBytes(*real, saved.data(), saved.size()).loaded()) {
        std::fprintf(stderr, "replay: %s is no slot\n", savedFile.c_str());
        return 2;
    }
    sh::test::SlotPlayer p(dir);
    if (!p.open()) return 2;
    p.continueWith(fromSlot);
    if (!onScreen(p, sh::ScreenId::CareerMain, "the slot did not load to the career main screen")) return 2;
    const int oldTeam = p.world().career.team;
    p.press(at[0].x, at[0].y);
    if (!onScreen(p, sh::ScreenId::SeasonEnd, "NEXT MATCH did not open the season end")) return 1;
    std::copy(std::begin(real->career.offers), std::end(real->career.offers), p.world().career.offers);
    p.press(at[1].x, at[1].y);
    const int row = p.game().session.seasonEnd.selectedRow;
    p.press(at[2].x, at[2].y);
    if (!onScreen(p, sh::ScreenId::CareerMain, "ACCEPT did not lead to the career main screen")) return 1;
    p.world().career.condition = real->career.condition;
    p.press(at[3].x, at[3].y);

    const sh::Career& c = real->career;
    std::printf("offer row %d: %s (team %d, was %d)\n", row, real->teams[c.offers[row]].name, c.offers[row], oldTeam);
    if (c.team != c.offers[row] || c.team == oldTeam) {
        std::printf("the saved career plays for team %d, not for the offer of row %d\n", c.team, row);
        return 1;
    }
    const std::vector<unsigned char> replayed = sh::encodeSlot(p.world());
    const std::size_t at1 = firstDifference(replayed, saved);
    if (at1 != saved.size()) {
        std::printf("the saved slot differs from the replay from byte %zu\n", at1);
        return 1;
    }
    std::printf("the saved slot is the replay's, byte for byte but for the label\n");
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: season_flow_check render <gameDir> <outDir>\n"
                 "       season_flow_check compare <shot> <reference> (summary | offers | main) <dB>\n"
                 "       season_flow_check replay <gameDir> <fromSlot> <savedFile> <next> <offer> <accept> <close>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 4 && command == "render") return render(argv[2], argv[3]);
    if (argc == 6 && command == "compare") {
        const auto page = kPages.find(argv[4]);
        if (page == kPages.end()) return usage();
        return compare(argv[2], argv[3], page->second, page->first, std::atof(argv[5]));
    }
    if (argc == 9 && command == "replay") {
        Point at[4];
        for (int i = 0; i < 4; ++i)
            if (!parsePoint(argv[5 + i], at[i])) return usage();
        const int slot = std::atoi(argv[3]);
        if (slot < 0 || slot > 9) return usage();
        return replay(argv[2], slot, argv[4], at);
    }
    return usage();
}
