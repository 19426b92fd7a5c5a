#include "career/career_main.h"

#include "season/fixtures.h"
#include "season/orderings.h"
#include "world/int16.h"

namespace sh {

namespace {

constexpr int kFitCondition = 50;
constexpr int kSelectedOpinion = 5;

bool validUserTeam(const World& world) { return world.career.team > 0 && world.career.team < world.teamCount; }

// Straight after a match the user may have been hurt: age in 700 for an injury, 3 in 8 of those
// serious.
void drawInjury(World& world, Rng& rng, EntryPopup& popup) {
    Career& c = world.career;
    if (rng.below(700) >= c.age) return;
    if (rng.below(8) > 4) {
        c.condition = static_cast<i16>(30 + rng.below(10));
        popup.raise(PopupSeriousInjury);
    } else {
        c.condition = static_cast<i16>(40 + rng.below(10));
        popup.raise(PopupSlightInjury);
    }
}

}  // namespace

void enterCareerMain(World& world, Rng& rng, MainEntryContext& context, CareerSession& session) {
    rankGoalkeepers(world);
    EntryPopup popup{context.popupId, false};
    if (!context.tutorialSeen) popup.raise(PopupTutorial);
    if (world.career.condition < kFitCondition) popup.raise(PopupBadCondition);
    retirementNotices(world, context.returnScreen, popup, session);
    const int day = world.saved.leagueDay;
    if (!popup.raised && context.returnScreen == kReturnFromMatch && day >= 2 && day <= 28)
        drawInjury(world, rng, popup);
    context.popupId = popup.id;
    context.returnScreen = 0;
}

bool userSitsOutToday(const World& world, const DayState& day) {
    const Career& c = world.career;
    return (c.coachOpinion < kSelectedOpinion && day.notSelectedShown) || c.condition < kFitCondition;
}

NextScreen sitOutMatchDay(World& world, Rng& rng, DayState& day, int difficulty) {
    DayOptions options;
    options.userSitsOut = true;
    options.difficulty = difficulty;
    advanceMatchDay(world, rng, options, day);
    const NextScreen next = seasonOver(world) ? nextScreenAfterSeason(world) : NextScreen::MatchReport;
    world.players[0].squadStatus = Starting;
    if (validUserTeam(world)) world.players[world.teams[world.career.team].squad[1]].squadStatus = Substitute;
    return next;
}

NextMatchOutcome pressNextMatch(World& world, Rng& rng, DayState& day, int difficulty) {
    const Career& c = world.career;
    const bool over = seasonOver(world);
    if (inFinalSeason(world) && over) return {NextScreen::CareerEnd, 0};
    if (!over && c.trainingPoints >= 100 && !day.trainingReminderShown) {
        day.trainingReminderShown = true;
        return {NextScreen::Stay, PopupUnusedTraining};
    }
    if (!over && c.coachOpinion < kSelectedOpinion && !day.notSelectedShown) {
        day.notSelectedShown = true;
        return {NextScreen::Stay, PopupNotSelected};
    }
    if (!over && userSitsOutToday(world, day)) return {sitOutMatchDay(world, rng, day, difficulty), 0};
    return {over ? NextScreen::SeasonEnd : NextScreen::Match, 0};
}

}  // namespace sh
