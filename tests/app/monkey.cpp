#include "app/monkey.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/monkey_gestures.h"
#include "app/monkey_guard.h"
#include "app/monkey_habits.h"
#include "app/monkey_screens.h"
#include "career/career_main.h"
#include "engine/headless_kit.h"
#include "match/match_report.h"
#include "season/fixtures.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "support/play_fixture.h"
#include "support/world_invariants.h"
#include "world/save_slot.h"
#include "world/world_data.h"

namespace sh::monkey {

namespace {

constexpr int kSettleFrames = 1;                       // frames after a gesture's last input, so the game sees it
constexpr int kMostFramesAGesture = 5000;              // a gesture's inputs are all taken within these
constexpr int kRoundTripEvery = 50;                    // events between save-image round trips on one screen
constexpr int kFewestDaysLeft = 0, kMostDaysLeft = 2;  // days a skip leaves of the season
constexpr int kShortestStay = 1, kLongestStay = 6;     // events spent on a screen before its door
constexpr int kHabitPerMille = 30;                     // a new career on purpose, per event on the title menu
constexpr int kLeaveOptionsPerMille = 150;             // back out of the options screen, per event there

enum class Phase { Launcher, Main, Over };

// One start of the game: what the process would make in main().
struct Start {
    std::unique_ptr<World> world = std::make_unique<World>();
    Rng rng;
    std::unique_ptr<Game> game;
    Phase phase = Phase::Over;
};

std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) digest = (digest ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
    return digest;
}

class Monkey {
public:
    explicit Monkey(const Options& options) : options_(options), dice_(options.seed), watchdog_(options.frameLimit) {}

    Report run();

private:
    Game& game() { return *start_->game; }
    ScreenId screen() { return game().shell.currentScreen; }

    void startGame();
    void frame();
    std::optional<Gesture> nextGesture();
    void playGesture(const Gesture& g);
    bool canSkipDays();
    void skipDays();
    void takeDoor(Door door);
    void noteScreen(bool throughDoor);
    void checkWorld(bool roundTrip);
    void fail(const std::string& what);
    std::string where() const;

    const Options options_;
    Dice dice_;
    Watchdog watchdog_;
    test::GameFolder folder_;
    HeadlessKit kit_{folder_.path()};
    std::unique_ptr<Start> start_;
    Report report_;

    long event_ = 0;  // the gesture being played (or the next, for the monkey's own steps)
    std::string doing_;
    ScreenId shown_ = ScreenId::None;
    int shownStart_ = 0;
    long eventsOnScreen_ = 0;
    int stay_ = 0;  // events to spend on a screen with a door before taking it
    long sinceRoundTrip_ = 0;
    std::deque<HabitStep> habit_;
    ScreenId habitScreen_ = ScreenId::None;  // the screen the habit under way belongs to
    std::optional<WayOutSearch> search_;     // under way once random gestures stayed too long on a screen
};

std::string Monkey::where() const {
    return "monkey seed " + std::to_string(options_.seed) + ", event " + std::to_string(event_) + " (" +
           screenName(shown_) + ": " + doing_ + ")";
}

void Monkey::fail(const std::string& what) {
    if (!report_.failure.empty()) return;
    report_.failedAt = event_;
    report_.failure = where() + ": " + what + "\n  replay: " + replayCommand(options_.seed, event_);
}

void Monkey::startGame() {
    start_ = std::make_unique<Start>();
    start_->game = std::make_unique<Game>(kit_, *start_->world, start_->rng);
    if (options_.prepare) options_.prepare(game());
    for (ScreenId id = ScreenId::Launcher; screenIndex(id) < kScreenIdCount; id = ScreenId(screenIndex(id) + 1))
        if (isGameScreen(game(), id) && !lineOf(id))
            fail("screen " + std::to_string(screenIndex(id)) +
                 " has no line in the monkey's table (monkey_screens.cpp)");
    const std::string dir = folder_.path();
    // The options screen saves, deletes and overwrites slots: only ever in the monkey's own folder.
    if (game().folders.user != dir) return fail("the game keeps its saves outside the monkey's folder");
    watchdog_.watch([&] { startUp(game(), [&dir](World& w) { loadWorldData(w, dir); }); });
    if (!watchdog_.watch([&] { return openLauncher(game()); })) return fail("the start-up window did not open");
    start_->phase = Phase::Launcher;
    ++report_.starts;
}

void Monkey::frame() {
    Game& g = game();
    ++report_.frames;
    if (start_->phase == Phase::Launcher) {
        if (watchdog_.watch([&] { return launcherFrame(g); })) return;
        if (!watchdog_.watch([&] { return closeLauncher(g); })) {
            watchdog_.watch([&] { releaseEarly(g); });
            start_->phase = Phase::Over;
        } else if (!watchdog_.watch([&] { return openGameWindow(g); })) {
            fail("the game window did not open");
        } else {
            start_->phase = Phase::Main;
        }
        return;
    }
    if (start_->phase == Phase::Main && !watchdog_.watch([&] { return mainFrame(g); })) {
        watchdog_.watch([&] { shutDown(g); });
        start_->phase = Phase::Over;
    }
}

// The search for a way out, the next step of a habit under way, or a random gesture (which may
// start a habit); nothing once the search has tried everything.
std::optional<Gesture> Monkey::nextGesture() {
    if (search_) {
        std::optional<Gesture> g = searchStep(*search_, game());
        if (!g)
            fail("no way out of the screen: after " + std::to_string(options_.mostEventsOnAScreen) +
                 " events, F4 and a click on each of its items left it where it was");
        return g;
    }
    const bool playing = start_->phase == Phase::Main;
    if (!playing || screen() != habitScreen_) habit_.clear();
    if (habit_.empty() && playing && onTitleMenu(game()) && dice_.chance(kHabitPerMille)) {
        habit_ = newCareerOnPurpose(dice_);
        habitScreen_ = ScreenId::Title;
    } else if (habit_.empty() && playing && onOptions(game()) && dice_.chance(kLeaveOptionsPerMille)) {
        habit_ = leaveOptionsOnPurpose();
        habitScreen_ = ScreenId::Options;
    } else if (habit_.empty() && playing && onMatch(game()) && dice_.chance(kHabitPerMille)) {
        habit_ = finishMatchOnPurpose();
        habitScreen_ = ScreenId::Match;
    }
    if (habit_.empty()) return drawGesture(dice_, game(), canSkipDays());
    const Gesture g = aimStep(habit_.front(), game());
    habit_.pop_front();
    return g;
}

void Monkey::playGesture(const Gesture& g) {
    schedule(kit_, g);
    int frames = 0;
    while (report_.failure.empty() && !kit_.scriptFinished()) {
        if (start_->phase == Phase::Over) startGame();
        frame();
        if (++frames > kMostFramesAGesture) return fail("the game stopped taking its input");
    }
    for (int i = 0; i < kSettleFrames && report_.failure.empty(); ++i) {
        if (start_->phase == Phase::Over) startGame();
        frame();
    }
    kit_.clearSoundLog();
}

bool Monkey::canSkipDays() {
    if (start_->phase != Phase::Main || screen() != ScreenId::CareerMain || game().shell.popupId != PopupId::None)
        return false;
    const World& w = game().world;
    return !seasonOver(w) && w.saved.leagueDay < lastLeagueDay(w, w.career.leagueNation) - kMostDaysLeft;
}

// The days the user would sit out one by one (next match, report, career main), through the same
// world steps as safehands-sim advance; then the career main screen entered again, or, when the
// season's last day went too, the screen the next-match button opens after it.
void Monkey::skipDays() {
    Game& g = game();
    World& w = g.world;
    const int stop = lastLeagueDay(w, w.career.leagueNation) + 1 - dice_.between(kFewestDaysLeft, kMostDaysLeft);
    watchdog_.watch([&] {
        ScreenId next = ScreenId::MatchReport;
        while (w.saved.leagueDay < stop && next == ScreenId::MatchReport) {
            next = sitOutMatchDay(w, g.rng, g.session, g.shell.prefs.difficulty);
            if (next != ScreenId::MatchReport) break;
            enterMatchReport(w);
            MainEntryContext context;
            enterCareerMain(w, g.rng, context, g.session);
            checkWorld(false);
        }
        goToScreen(g, next == ScreenId::MatchReport ? ScreenId::CareerMain : next);
    });
}

void Monkey::takeDoor(Door door) {
    doing_ = std::string("the monkey's door out of ") + screenName(screen());
    setCrashNote(where());
    ++report_.steps;
    if (!watchdog_.watch([&] { return goThroughDoor(game(), door); })) return fail("the door found no way out");
    if (screen() == shown_) return fail("the door did not leave the screen");
    noteScreen(true);
}

// Follows the screen shown: counts visits, keeps the doors honest and finds screens with no way out.
void Monkey::noteScreen(bool throughDoor) {
    const ScreenId now = start_->phase == Phase::Over ? ScreenId::None : screen();
    const bool restarted = shownStart_ != report_.starts;
    if (now == shown_ && !restarted) {
        if (now == ScreenId::None) return;
        const ScreenLine* line = lineOf(now);
        ++eventsOnScreen_;
        if (line && line->door == Door::None && eventsOnScreen_ > options_.mostEventsOnAScreen && !search_) {
            search_.emplace();
            habit_.clear();
        }
        return;
    }
    const ScreenLine* left = lineOf(shown_);
    if (left && left->door != Door::None && !throughDoor && !restarted && now != ScreenId::None)
        fail(std::string(left->name) + " was left by its own input: take its door off the monkey's table");
    if (now == ScreenId::CareerMain && shown_ == ScreenId::Title) ++report_.careers;
    if (now == ScreenId::CareerEnd) ++report_.careerEnds;
    if (now == ScreenId::SeasonEnd) ++report_.seasonEnds;
    shown_ = now;
    shownStart_ = report_.starts;
    eventsOnScreen_ = 0;
    search_.reset();
    stay_ = dice_.between(kShortestStay, kLongestStay);
    if (now == ScreenId::None) return;
    ++report_.visits[screenIndex(now)];
    report_.digest = mix(mix(report_.digest, static_cast<std::uint64_t>(event_)), screenIndex(now));
    checkWorld(true);
}

void Monkey::checkWorld(bool roundTrip) {
    if (start_->phase != Phase::Main || !game().shell.gameInProgress) return;
    const World& w = game().world;
    std::vector<std::string> broken;
    test::checkSquads(w, broken);
    // The season-end screen shows the closed season: its divisions are already next season's,
    // with the promoted clubs' empty records, and the user may be relegated until he moves.
    if (screen() != ScreenId::SeasonEnd) {
        test::checkLeagueTables(w, broken);
        test::checkCalendarAndCareer(w, broken);
    }
    if (roundTrip || ++sinceRoundTrip_ >= kRoundTripEvery) {
        test::checkSaveRoundTrip(w, broken);
        sinceRoundTrip_ = 0;
    }
    if (broken.empty()) return;
    std::string what = "the world broke: " + broken.front();
    if (broken.size() > 1) what += " (and " + std::to_string(broken.size() - 1) + " more)";
    fail(what);
}

Report Monkey::run() {
    const auto began = std::chrono::steady_clock::now();
    startGame();
    noteScreen(false);
    for (event_ = 0; event_ < options_.events && report_.failure.empty(); ++event_) {
        const ScreenLine* line = lineOf(screen());
        // A message window takes the next click first, so a door waits until it is closed.
        if (start_->phase != Phase::Over && line && line->door != Door::None && eventsOnScreen_ >= stay_ &&
            game().shell.popupId == PopupId::None) {
            takeDoor(line->door);
            if (!report_.failure.empty()) break;
        }
        const std::optional<Gesture> next = nextGesture();
        if (!next) break;
        const Gesture& g = *next;
        doing_ = (search_ ? "looking for the way out: " : "") + describe(g);
        setCrashNote(where() + "\n  replay: " + replayCommand(options_.seed, event_));
        if (event_ >= options_.traceFrom && options_.traceFrom >= 0)
            std::fprintf(stderr, "event %ld on %s: %s\n", event_, screenName(shown_), doing_.c_str());
        if (g.kind == Gesture::SkipDays) {
            ++report_.steps;
            skipDays();
        } else {
            playGesture(g);
        }
        if (start_->phase == Phase::Over && report_.failure.empty()) startGame();
        noteScreen(false);
        checkWorld(false);
    }
    report_.events = report_.failedAt >= 0 ? report_.failedAt + 1 : event_;
    if (start_->phase == Phase::Main && report_.failure.empty())
        for (unsigned char b : encodeSlot(game().world)) report_.digest = mix(report_.digest, b);
    report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report_;
}

}  // namespace

std::vector<std::string> Report::unvisited() const {
    std::vector<std::string> names;
    for (const ScreenLine& line : screenLines())
        if (visits[screenIndex(line.id)] == 0) names.push_back(line.name);
    return names;
}

std::string Report::summary() const {
    char head[256];
    std::snprintf(head, sizeof head,
                  "%ld events (%ld monkey steps), %ld frames, %d starts, %d careers, %d season ends, %d career ends, "
                  "%.1f s\n",
                  events, steps, frames, starts, careers, seasonEnds, careerEnds, seconds);
    std::string text = head;
    for (const ScreenLine& line : screenLines())
        text += std::string("  ") + line.name + ": " + std::to_string(visits[screenIndex(line.id)]) + " visits\n";
    return text;
}

std::string replayCommand(std::uint64_t seed, long event) {
    constexpr long kTraceBefore = 30;
    return std::string(SH_MONKEY_PROGRAM) + " --seed " + std::to_string(seed) + " --events " +
           std::to_string(event + 1) + " --trace " + std::to_string(event > kTraceBefore ? event - kTraceBefore : 0);
}

Report run(const Options& options) { return Monkey(options).run(); }

}  // namespace sh::monkey
