#include "tool/match_play.h"

#include "career/career_main.h"
#include "match/match_flow.h"
#include "match/match_input.h"
#include "match/match_report.h"
#include "match/saves.h"
#include "season/fixtures.h"
#include "tool/args.h"

namespace sh::sim {

namespace {

constexpr int kFastArrow = SpeedFast;

// The draw handler's match steps: the clock, then the save screen of the shot in progress (the
// strategic set-up or, at Instant, the instant rule). True when a whistle ended the frame.
ClockStep drawFrame(Session& s, MatchNews& news, std::uint32_t now, std::uint32_t& tickStamp) {
    MatchState& m = s.career().match;
    const ClockStep step = runClock(s.world(), s.rng(), m, news, now, tickStamp);
    if (step == ClockStep::HalfTime || step == ClockStep::FullTime) return step;
    if (m.shotKind != NoShot && m.half != MatchFinished) {
        if (m.speed == SpeedInstant)
            resolveInstantSave(s.world(), s.rng(), m, news, s.difficulty());
        else if (m.savePhase == SaveSetUp)
            setUpStrategicSave(s.world(), s.rng(), m);
    }
    return step;
}

// The one click the script makes in a frame, if any.
MatchClick scriptedClick(const MatchState& m, const MatchScript& script, bool speedClickDue) {
    MatchClick click;
    const bool strategic = script.saves == SavePolicy::Strategic;
    if (speedClickDue) {
        click.pressed = true;
        click.hoveredItem = strategic ? kFastArrow : kInstantButton;
    } else if (strategic && m.shotKind != NoShot && m.savePhase == SaveChoosing) {
        click.pressed = true;
        click.pointerX = (kOptionsLeft + kOptionsRight) / 2;
        click.pointerY = optionRowMiddleY(script.option);
    } else if (strategic && m.shotKind != NoShot && m.savePhase == SaveResult) {
        click.pressed = true;
    } else if (m.half == MatchFinished) {
        click.pressed = true;
        click.hoveredItem = kPauseButton;  // the finish button
    }
    return click;
}

}  // namespace

MatchScript parseSaves(const std::string& option, const std::string& text) {
    if (text == "instant") return {SavePolicy::Instant, 1};
    const std::string prefix = "strategic:";
    if (text.rfind(prefix, 0) == 0)
        return {SavePolicy::Strategic, static_cast<int>(parseNumber(option, text.substr(prefix.size()), 1, 3))};
    throw ToolError{option + " must be instant or strategic:1, strategic:2 or strategic:3"};
}

bool userPlaysToday(const World& world) { return !seasonOver(world) && !userWillSitOut(world); }

void playUserMatch(Session& s, const MatchScript& script) {
    MatchState& m = s.career().match;
    MatchNews news;
    const std::uint32_t start = s.now();
    std::uint32_t tickStamp = start;
    setUpMatch(s.world(), s.rng(), m, news);
    bool speedClickDue = true;
    for (std::uint32_t frame = 1;; ++frame) {
        const std::uint32_t now = start + kFrameMs * frame;
        s.setNow(now);
        const ClockStep step = drawFrame(s, news, now, tickStamp);
        if (step == ClockStep::HalfTime || step == ClockStep::FullTime) {
            speedClickDue = step == ClockStep::HalfTime;
            continue;
        }
        const MatchIntent intent = decideClick(m, false, scriptedClick(m, script, speedClickDue));
        speedClickDue = false;
        if (intent.kind == MatchIntent::Leave) break;
        applyClick(s.world(), s.rng(), m, news, intent, s.difficulty(), now, tickStamp);
    }
    leaveMatch(s.world(), s.rng(), m, s.career(), s.difficulty());
    s.enterMatchReport();
    s.enterCareerMainAfterMatch();
}

}  // namespace sh::sim
