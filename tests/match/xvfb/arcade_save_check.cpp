// Helper of the desktop arcade-save test: the eyes of the player.
//
//   arcade_save_check watch <gameDir> <windowId> <outDir> <seconds>
//       reads the game window from the X server every few milliseconds and prints one line a look:
//       "<ms> <what> <ballX> <ballY> <glovesX> <glovesY>" (centres in window pixels, -1 when not
//       seen), where <what> is elsewhere, match, intro, placing, flight, after, saved or conceded.
//       Each shot's pictures go to <outDir>: shot<k>-before.png (the last look at the match before
//       it), -intro.png, -flight-<n>.png, -landed.png and -result.png, with an event line each for
//       "landed <k> <distance>" (city-block distance of the ball's centre from the gloves' in the
//       first look after the flight, -1 when either is not seen) and "result <k> saved|conceded".
//   arcade_save_check read <gameDir> <before.png> <result.png> <distance>
//       what the result picture shows: "outcome saved|conceded", "score home|away|none" (the
//       counter that changed since the look before the shot) and "accuracy <n> <mean difference>",
//       the accuracy line matched against the headless game's drawings of the candidates round
//       100 - distance.
//
// Exit 0 when done, 1 when a picture cannot be read, 2 on bad input.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "art/regions.h"
#include "career/new_career.h"
#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "match/arcade_save.h"
#include "match/match_screen.h"
#include "match/match_state.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "support/x_window.h"
#include "world/world_data.h"

namespace {

using sh::Image;
using sh::regions::Region;

constexpr int kWidth = 640, kHeight = 480;

// Where the match screen puts the match picture's parts.
constexpr int kIntroX = 218, kIntroY = 149, kOutcomeX = 187, kOutcomeY = 129;
// Screen boxes, right and bottom exclusive.
constexpr Region kMatchTop{60, 2, 580, 12};       // the match background above the score line
constexpr Region kPanelTop{124, 101, 516, 107};   // the save panel above its first text line
constexpr Region kIntroTop{220, 150, 424, 160};   // the introduction picture above the shot's
constexpr Region kOutcome{190, 145, 452, 280};    // the outcome picture between its texts
constexpr Region kLowerText{150, 134, 490, 142};  // the second text line of placing and flight
constexpr Region kField{122, 145, 518, 378};      // where ball and gloves are looked for
constexpr Region kAccuracyLine{190, 134, 452, 150};
constexpr Region kHomeScore{2, 16, 40, 40}, kAwayScore{600, 16, 638, 40};
constexpr double kSameMean = 10.0;  // mean channel difference of a part drawn as in the picture

const std::uint8_t* at(const Image& image, int x, int y) { return image.pixel(x, y); }

// Mean channel difference of the screen box against the sheet, whose part starts at `from` for
// the screen point `origin`.
double meanDiff(const Image& shown, const Image& sheet, const Region& box, int fromX, int fromY, int originX,
                int originY) {
    double sum = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t* a = at(shown, x, y);
            const std::uint8_t* b = at(sheet, x - originX + fromX, y - originY + fromY);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a[c]) - int(b[c]));
        }
    return sum / (3.0 * box.width() * box.height());
}

double meanDiff(const Image& a, const Image& b, const Region& box) { return meanDiff(a, b, box, 0, 0, 0, 0); }

struct Sheet {
    Image match;

    double panelDiff(const Image& shown, const Region& box) const {
        return meanDiff(shown, match, box, sh::regions::X_PANEL.left, sh::regions::X_PANEL.top, sh::kSavePanelX,
                        sh::kSavePanelY);
    }
    double outcomeDiff(const Image& shown, const Region& picture) const {
        return meanDiff(shown, match, kOutcome, picture.left, picture.top, kOutcomeX, kOutcomeY);
    }
    const std::uint8_t* panelAt(int x, int y) const {
        return at(match, x - sh::kSavePanelX + sh::regions::X_PANEL.left,
                  y - sh::kSavePanelY + sh::regions::X_PANEL.top);
    }
};

std::optional<Sheet> loadSheet(const std::string& gameDir) {
    auto picture = sh::loadPictureFile(gameDir + "/gfx/match.jpg");
    if (!picture) return std::nullopt;
    return Sheet{std::move(*picture)};
}

enum class Seen { Elsewhere, Match, Intro, Placing, Flight, After, Saved, Conceded };
constexpr const char* kSeenNames[] = {"elsewhere", "match", "intro", "placing", "flight", "after", "saved", "conceded"};

std::optional<Seen> outcomeOf(const Sheet& sheet, const Image& shown) {
    const double saved = sheet.outcomeDiff(shown, sh::regions::X_OUTS);
    const double conceded = sheet.outcomeDiff(shown, sh::regions::X_OUTG);
    if (saved < kSameMean && saved < conceded) return Seen::Saved;
    if (conceded < kSameMean) return Seen::Conceded;
    return std::nullopt;
}

struct Spot {
    int x = -1, y = -1;
    bool seen() const { return x >= 0; }
};

// The gloves are lime with golden cuffs, where the panel is not.
bool glovesPixel(const std::uint8_t* shown, const std::uint8_t* panel) {
    const int r = shown[0], g = shown[1], b = shown[2];
    const int change = std::abs(r - panel[0]) + std::abs(g - panel[1]) + std::abs(b - panel[2]);
    const bool lime = g >= 140 && g - b >= 90 && r >= 70 && g > r;
    const bool gold = r >= 140 && r - b >= 80 && g >= 110 && r > g;
    return change >= 60 && (lime || gold);
}

// The ball is white with dark patches over a field of greens and dark blues: where it lies, even
// faint, a pixel turns bluer and redder than the panel beneath it, the blue at least half as much
// as the red (a golden cuff turns red and hardly blue), and bluer than anything of the gloves (whose
// dark blue seams do the same over the panel's dark bands). Seen from the fourth step of the
// flight on; its centre is the middle of those pixels.
bool ballPixel(const std::uint8_t* shown, const std::uint8_t* panel) {
    const int red = shown[0] - panel[0], blue = shown[2] - panel[2];
    return shown[2] >= 90 && blue >= 25 && red >= 20 && 2 * blue >= red && !glovesPixel(shown, panel);
}

struct Look {
    Seen what = Seen::Elsewhere;
    Spot ball, gloves;
};

void findBallAndGloves(const Sheet& sheet, const Image& shown, Look& look) {
    long bx = 0, by = 0, ballCount = 0;
    int left = kWidth, right = -1, top = kHeight, bottom = -1, glovesCount = 0;
    for (int y = kField.top; y < kField.bottom; ++y)
        for (int x = kField.left; x < kField.right; ++x) {
            const std::uint8_t* p = at(shown, x, y);
            const std::uint8_t* q = sheet.panelAt(x, y);
            if (ballPixel(p, q)) bx += x, by += y, ++ballCount;
            if (glovesPixel(p, q)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++glovesCount;
            }
        }
    if (ballCount >= 12) look.ball = {int(bx / ballCount), int(by / ballCount)};
    if (glovesCount >= 30) look.gloves = {(left + right + 1) / 2, (top + bottom + 1) / 2};
}

int inkIn(const Sheet& sheet, const Image& shown, const Region& box) {
    int ink = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t* p = at(shown, x, y);
            const std::uint8_t* q = sheet.panelAt(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 120) ++ink;
        }
    return ink;
}

Look lookAt(const Sheet& sheet, const Image& shown) {
    Look look;
    if (meanDiff(shown, sheet.match, kMatchTop) > kSameMean) return look;
    look.what = Seen::Match;
    if (sheet.panelDiff(shown, kPanelTop) > kSameMean) return look;
    if (meanDiff(shown, sheet.match, kIntroTop, sh::regions::X_INTRO.left, sh::regions::X_INTRO.top, kIntroX, kIntroY) <
        kSameMean) {
        look.what = Seen::Intro;
        return look;
    }
    if (const auto outcome = outcomeOf(sheet, shown)) {
        look.what = *outcome;
        return look;
    }
    findBallAndGloves(sheet, shown, look);
    if (inkIn(sheet, shown, kLowerText) > 20)
        look.what = look.ball.seen() ? Seen::Flight : Seen::Placing;
    else
        look.what = Seen::After;
    return look;
}

int distance(const Look& look) {
    if (!look.ball.seen() || !look.gloves.seen()) return -1;
    return std::abs(look.ball.x - look.gloves.x) + std::abs(look.ball.y - look.gloves.y);
}

// What one shot leaves behind as it is watched.
class ShotLog {
public:
    explicit ShotLog(std::string outDir) : outDir_(std::move(outDir)) {}

    void see(const Look& look, const Image& shown) {
        const Seen before = last_;
        last_ = look.what;
        if (look.what == Seen::Elsewhere) {
            if (before != Seen::Elsewhere) {
                keepAs(shown, "elsewhere.png");
                elsewhereLooks_ = 0;
            } else if (++elsewhereLooks_ % kElsewhereEvery == 0) {
                keepAs(shown, "elsewhere-last.png");  // where a run that never comes back is held
            }
        }
        if (look.what == Seen::Match) lastMatch_ = shown;
        // A click during the introduction may start the save before the introduction is seen.
        if (inShot(look.what) && !inShot(before)) {
            ++shot_, flightLooks_ = 0, resultLooks_ = 0;
            flight_.clear();
            if (!lastMatch_.empty()) keep(lastMatch_, "before");
            if (look.what == Seen::Intro) keep(shown, "intro");
        }
        if (shot_ == 0) return;
        // Kept in memory during the flight: writing a picture takes longer than a frame.
        if (look.what == Seen::Flight && flightLooks_++ % kFlightEvery == 0 && flight_.size() < kMaxFlight)
            flight_.push_back(shown);
        if (look.what == Seen::After && (before == Seen::Flight || before == Seen::Placing)) {
            std::printf("landed %d %d\n", shot_, distance(look));
            std::fflush(stdout);
            keep(shown, "landed");
            for (std::size_t i = 0; i < flight_.size(); ++i) keep(flight_[i], "flight-" + twoDigits(int(i) + 1));
            flight_.clear();
        }
        const bool result = look.what == Seen::Saved || look.what == Seen::Conceded;
        // The third look of the result: the whole outcome has been drawn by then.
        if (result && ++resultLooks_ == 3) {
            keep(shown, "result");
            std::printf("result %d %s\n", shot_, kSeenNames[int(look.what)]);
        }
    }

private:
    static bool inShot(Seen what) { return what >= Seen::Intro && what <= Seen::After; }

    static constexpr int kFlightEvery = 3;
    static constexpr int kElsewhereEvery = 100;  // a few seconds of looks
    static constexpr std::size_t kMaxFlight = 30;

    static std::string twoDigits(int n) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", n);
        return text;
    }

    void keep(const Image& shown, const std::string& part) const {
        keepAs(shown, "shot" + std::to_string(shot_) + "-" + part + ".png");
    }

    void keepAs(const Image& shown, const std::string& name) const {
        const std::string path = outDir_ + "/" + name;
        if (!sh::writePictureFile(shown, path, sh::ScreenshotFormat::Png))
            std::fprintf(stderr, "arcade_save_check: cannot write %s\n", path.c_str());
    }

    std::string outDir_;
    Seen last_ = Seen::Match;  // so that a first look elsewhere is kept
    int shot_ = 0, flightLooks_ = 0, resultLooks_ = 0, elsewhereLooks_ = 0;
    std::vector<Image> flight_;
    Image lastMatch_;
};

int watch(const std::string& gameDir, unsigned long window, const std::string& outDir, double seconds) {
    const auto sheet = loadSheet(gameDir);
    if (!sheet) return 1;
    ShotLog log(outDir);
    const auto start = std::chrono::steady_clock::now();
    int missing = 0;
    for (;;) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > seconds) break;
        const Image shown = sh::test::readWindowById(window, kWidth, kHeight);
        if (shown.empty()) {
            if (++missing > 200) return 1;  // the window has gone
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        missing = 0;
        const Look look = lookAt(*sheet, shown);
        std::printf("%d %s %d %d %d %d\n", int(elapsed * 1000), kSeenNames[int(look.what)], look.ball.x, look.ball.y,
                    look.gloves.x, look.gloves.y);
        log.see(look, shown);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    return 0;
}

// The headless game on the match screen with the result of an arcade save shown.
struct ResultScreen {
    sh::HeadlessKit kit;
    std::unique_ptr<sh::World> world = std::make_unique<sh::World>();
    sh::Rng rng;
    std::unique_ptr<sh::Game> game = std::make_unique<sh::Game>(kit, *world, rng);

    explicit ResultScreen(const std::string& dir) : kit(dir) {
        sh::startUp(*game, [&dir](sh::World& w) { sh::loadWorldData(w, dir); });
        game->shell.prefs.windowed = 1;
        game->shell.prefs.tutorialSeen = 1;
        game->shell.prefs.arcadeMode = 1;
    }

    bool open() {
        if (!sh::openGameWindow(*game)) return false;
        sh::startNewCareer(*world, rng, game->session);
        sh::chooseNationality(*world, 3);
        sh::startCareerAtTeam(*world, world->orderList[0]);
        sh::goToScreen(*game, sh::ScreenId::CareerMain);
        sh::goToScreen(*game, sh::ScreenId::Match);
        return true;
    }

    const Image& draw(int missDistance, bool conceded) {
        sh::MatchState& m = game->session.match;
        m.speed = sh::SpeedPaused;
        m.shotKind = sh::CounterAttack;
        m.savePhase = sh::ArcadeResult;
        m.missDistance = static_cast<sh::i16>(missDistance);
        m.lastShotWasGoal = conceded;
        sh::mainFrame(*game);
        return kit.lastFrame();
    }
};

const char* changedScore(const Image& before, const Image& after) {
    const bool home = meanDiff(before, after, kHomeScore) > 2.0, away = meanDiff(before, after, kAwayScore) > 2.0;
    if (home && away) return "both";
    return home ? "home" : away ? "away" : "none";
}

int read(const std::string& gameDir, const std::string& beforePath, const std::string& resultPath, int measured) {
    const auto sheet = loadSheet(gameDir);
    const auto before = sh::loadPictureFile(beforePath);
    const auto result = sh::loadPictureFile(resultPath);
    if (!sheet || !before || !result || result->width != kWidth || result->height != kHeight ||
        before->width != kWidth || before->height != kHeight)
        return 1;
    const auto outcome = outcomeOf(*sheet, *result);
    if (!outcome) {
        std::printf("outcome none\n");
        return 0;
    }
    const bool conceded = *outcome == Seen::Conceded;
    std::printf("outcome %s\nscore %s\n", kSeenNames[int(*outcome)], changedScore(*before, *result));
    ResultScreen screen(gameDir);
    if (!screen.open()) return 1;
    constexpr int kSpread = 40;
    int best = -1;
    double bestDiff = 1e9;
    for (int d = std::max(0, measured - kSpread); d <= measured + kSpread; ++d) {
        const double diff = meanDiff(*result, screen.draw(d, conceded), kAccuracyLine);
        if (diff < bestDiff) bestDiff = diff, best = d;
    }
    screen.draw(best, conceded);
    std::printf("accuracy %d %.2f\n", sh::arcadeAccuracy(screen.game->session.match), bestDiff);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: arcade_save_check watch <gameDir> <windowId> <outDir> <seconds>\n"
                 "       arcade_save_check read <gameDir> <before.png> <result.png> <distance>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 6 && command == "watch")
        return watch(argv[2], std::strtoul(argv[3], nullptr, 0), argv[4], std::atof(argv[5]));
    if (argc == 6 && command == "read") return read(argv[2], argv[3], argv[4], std::atoi(argv[5]));
    return usage();
}
