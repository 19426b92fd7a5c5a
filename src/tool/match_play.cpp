#include "tool/match_play.h"

#include "career/career_main.h"
#include "match/arcade_save.h"
#include "match/match_flow.h"
#include "match/match_input.h"
#include "match/match_report.h"
#include "match/saves.h"
#include "season/fixtures.h"
#include "tool/args.h"

namespace sh::sim {

namespace {

constexpr int kFastArrow = SpeedFast;

bool arcade(const MatchScript& script) {
    return script.saves == SavePolicy::ArcadeStill || script.saves == SavePolicy::ArcadeFollow;
}

// Where the mouse is: the shell's pointer is what the last input step read of it.
struct Mouse {
    int x = kGlovesRestX, y = kGlovesRestY;
};

// The draw handler's match steps: the clock, then the save screen of the shot in progress (the
// instant rule at Instant, else the mouse game or the strategic set-up).
ClockStep drawFrame(Session& s, const MatchScript& script, MatchNews& news, const Mouse& pointer, std::uint32_t now,
                    std::uint32_t& tickStamp) {
    MatchState& m = s.career().match;
    const ClockStep step = runClock(s.world(), s.rng(), m, news, now, tickStamp);
    if (step == ClockStep::HalfTime || step == ClockStep::FullTime) return step;
    if (m.shotKind != NoShot && m.half != MatchFinished) {
        if (m.speed == SpeedInstant)
            resolveInstantSave(s.world(), s.rng(), m, news, s.difficulty());
        else if (arcade(script))
            arcadeFrame(s.world(), s.rng(), m, news, pointer.x, pointer.y, now, tickStamp, s.difficulty());
        else if (m.savePhase == SaveSetUp)
            setUpStrategicSave(s.world(), s.rng(), m);
    }
    return step;
}

// The speed the script clicks: Instant for instant saves, the fast arrow otherwise.
int speedButton(const MatchScript& script) { return script.saves == SavePolicy::Instant ? kInstantButton : SpeedFast; }

// Where the script puts the mouse before a frame: on the button it will click, else where the
// policy says (never over an item).
Mouse mouseFor(const MatchState& m, const MatchScript& script, bool speedClickDue) {
    if (speedClickDue) {
        const ItemBox& b = kSpeedButtons[speedButton(script) - 1];
        return {b.centreX(), b.centreY()};
    }
    if (m.half == MatchFinished) return {kFinishButton.centreX(), kFinishButton.centreY()};
    if (script.saves == SavePolicy::ArcadeFollow) return {m.ballX + kBallReachX, m.ballY + kBallReachY};
    return {};
}

// The one click the script makes in a frame, if any, with the mouse where it was put.
MatchClick scriptedClick(const MatchState& m, const MatchScript& script, bool speedClickDue, const Mouse& mouse) {
    MatchClick click;
    click.pointerX = mouse.x;
    click.pointerY = mouse.y;
    const bool shot = m.shotKind != NoShot;
    if (speedClickDue) {
        click.pressed = true;
        click.hoveredItem = speedButton(script);
    } else if (m.half == MatchFinished) {
        click.pressed = true;
        click.hoveredItem = kPauseButton;  // the finish button
    } else if (arcade(script)) {
        click.pressed = shot && (m.savePhase == ArcadeIntro || m.savePhase == ArcadeResult);
    } else if (script.saves == SavePolicy::Strategic && shot && m.savePhase == SaveChoosing) {
        click.pressed = true;  // on the middle of option row O
        click.pointerX = (kOptionsLeft + kOptionsRight) / 2;
        click.pointerY = optionRowMiddleY(script.option);
    } else if (script.saves == SavePolicy::Strategic) {
        click.pressed = shot && m.savePhase == SaveResult;
    }
    return click;
}

// frame minute half speed homeGoals awayGoals shotKind savePhase saveDifficulty shooter ballX ballY
// glovesX glovesY missDistance flightCounter prestige generator-state
void traceLine(std::FILE* trace, std::uint32_t frame, const MatchState& m, const World& world, const Rng& rng) {
    std::fprintf(trace, "%u %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %u\n", frame, m.minute, m.half, m.speed,
                 m.homeGoals, m.awayGoals, m.shotKind, m.savePhase, m.saveDifficulty, m.shooter, m.ballX, m.ballY,
                 m.glovesX, m.glovesY, m.missDistance, m.flightCounter, world.career.prestigePoints, rng.state());
}

}  // namespace

MatchScript parseSaves(const std::string& option, const std::string& text) {
    if (text == "instant") return {SavePolicy::Instant, 1};
    if (text == "arcade:still") return {SavePolicy::ArcadeStill, 1};
    if (text == "arcade:follow") return {SavePolicy::ArcadeFollow, 1};
    const std::string prefix = "strategic:";
    if (text.rfind(prefix, 0) == 0)
        return {SavePolicy::Strategic, static_cast<int>(parseNumber(option, text.substr(prefix.size()), 1, 3))};
    throw ToolError{option + " must be instant, strategic:1, strategic:2, strategic:3, arcade:still or arcade:follow"};
}

bool userPlaysToday(const World& world) { return !seasonOver(world) && !userWillSitOut(world); }

void playUserMatch(Session& s, const MatchScript& script, std::FILE* trace) {
    MatchState& m = s.career().match;
    MatchNews news;
    const std::uint32_t start = s.now();
    std::uint32_t tickStamp = start;
    setUpMatch(s.world(), s.rng(), m, news);
    bool speedClickDue = true;
    Mouse pointer;
    for (std::uint32_t frame = 1;; ++frame) {
        const std::uint32_t now = start + kFrameMs * frame;
        s.setNow(now);
        const Mouse mouse = mouseFor(m, script, speedClickDue);
        const ClockStep step = drawFrame(s, script, news, pointer, now, tickStamp);
        pointer = mouse;  // the input step reads the mouse
        if (step == ClockStep::HalfTime || step == ClockStep::FullTime) {
            speedClickDue = step == ClockStep::HalfTime;
            if (trace) traceLine(trace, frame, m, s.world(), s.rng());
            continue;
        }
        const MatchIntent intent = decideClick(m, arcade(script), scriptedClick(m, script, speedClickDue, mouse));
        speedClickDue = false;
        if (intent.kind == MatchIntent::Leave) break;
        applyClick(s.world(), s.rng(), m, news, intent, s.difficulty(), now, tickStamp);
        if (trace) traceLine(trace, frame, m, s.world(), s.rng());
    }
    leaveMatch(s.world(), s.rng(), m, s.career(), s.difficulty());
    s.enterMatchReport();
    s.enterCareerMainAfterMatch();
}

}  // namespace sh::sim
