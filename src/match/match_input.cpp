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
    if (!arcadeMode && match.savePhase == SaveChoosing && insideOptions(click.pointerX, click.pointerY))
        return (click.pointerY - kOptionsTop) / kOptionRowHeight + kFirstStyleIcon;
    return click.hoveredItem;
}

MatchAction matchInput(World& world, Rng& rng, MatchState& match, MatchNews& news, const MatchClick& click,
                       bool arcadeMode, int difficulty, std::uint32_t& tickStamp) {
    if (!click.pressed) return MatchAction::None;
    if (arcadeMode && shotInProgress(match)) {
        if (match.savePhase == SaveSetUp) {
            tickStamp = click.now;
            match.savePhase = kArcadeFlight;
            return MatchAction::None;
        }
        if (match.savePhase == kArcadeDone) {
            match.shotKind = NoShot;
            return MatchAction::None;
        }
    }
    const int hovered = matchHoveredItem(match, arcadeMode, click);
    if (!arcadeMode && shotInProgress(match)) {
        if (match.savePhase == SaveResult) {
            match.shotKind = NoShot;
            return MatchAction::None;
        }
        if (match.savePhase == SaveChoosing && hovered >= kFirstStyleIcon) {
            resolveStrategicSave(world, rng, match, news, hovered - kFirstStyleIcon + 1, difficulty);
            return MatchAction::None;
        }
    }
    if (hovered == kPauseButton && match.half == MatchFinished) return MatchAction::Leave;
    if (hovered >= kPauseButton && hovered < matchItemCount(match, arcadeMode) && hovered <= kInstantButton)
        match.speed = static_cast<i16>(hovered);
    return MatchAction::None;
}

}  // namespace sh
