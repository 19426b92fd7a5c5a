/*
 * Turns a click on the match screen into an intent and then carries it out. decideClick only reads
 * the match, so its answer can be held back until applyClick changes the state. An open shot is
 * looked at before the speed buttons, because a click then may start, answer or end a save.
 */
#include "match/match_input.h"

#include "match/saves.h"

namespace sh {

namespace {

constexpr i16 kArcadeFlight = 1, kArcadeDone = 4;

bool insideOptions(int x, int y) {
    return x >= kOptionsLeft && x <= kOptionsRight && y >= kOptionsTop && y <= kOptionsBottom;
}

bool shotInProgress(const MatchState& m) { return m.shotKind != NoShot; }

}  // namespace

int matchItemCount(const MatchState& match, bool arcadeMode) {
    if (match.half == MatchFinished) return kPauseButton + 1;
    if (!arcadeMode && shotInProgress(match) && match.savePhase == SaveChoosing) return kLastStyleIcon + 1;
    return kInstantButton + 1;
}

int matchHoveredItem(const MatchState& match, bool arcadeMode, const MatchClick& click) {
    // Rows are 58 high from 160: a pointer at y 230 gives 70 / 58 = 1, so item 7 and option 2. The
    // bottom edge, 328, still falls in the third row.
    if (!arcadeMode && match.savePhase == SaveChoosing && insideOptions(click.pointerX, click.pointerY))
        return (click.pointerY - kOptionsTop) / kOptionRowHeight + kFirstStyleIcon;
    return click.hoveredItem;
}

MatchIntent decideClick(const MatchState& match, bool arcadeMode, const MatchClick& click) {
    if (!click.pressed) return {};
    if (arcadeMode && shotInProgress(match)) {
        if (match.savePhase == SaveSetUp) return {MatchIntent::StartArcadeSave};
        if (match.savePhase == kArcadeDone) return {MatchIntent::EndSave};
    }
    const int hovered = matchHoveredItem(match, arcadeMode, click);
    if (!arcadeMode && shotInProgress(match)) {
        if (match.savePhase == SaveResult) return {MatchIntent::EndSave};
        if (match.savePhase == SaveChoosing && hovered >= kFirstStyleIcon)
            return {MatchIntent::ChooseOption, hovered - kFirstStyleIcon + 1};
    }
    // This has to precede the speed case, since item 1 is the pause button until the whistle.
    if (hovered == kPauseButton && match.half == MatchFinished) return {MatchIntent::Leave};
    if (hovered < kPauseButton || hovered >= matchItemCount(match, arcadeMode) || hovered > kInstantButton) return {};
    return {MatchIntent::SetSpeed, hovered};
}

void applyClick(World& world, Rng& rng, MatchState& match, MatchNews& news, const MatchIntent& intent, int difficulty,
                std::uint32_t now, std::uint32_t& tickStamp) {
    switch (intent.kind) {
        case MatchIntent::StartArcadeSave:
            tickStamp = now;
            match.savePhase = kArcadeFlight;
            break;
        // The speed is left alone, so runClock carries on at the pace set before the shot.
        case MatchIntent::EndSave: match.shotKind = NoShot; break;
        case MatchIntent::ChooseOption: resolveStrategicSave(world, rng, match, news, intent.value, difficulty); break;
        case MatchIntent::SetSpeed: match.speed = static_cast<i16>(intent.value); break;
        case MatchIntent::Nothing:
        // Leaving changes nothing here; the caller has to act on the intent.
        case MatchIntent::Leave: break;
    }
}

}  // namespace sh
