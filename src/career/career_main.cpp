/*
 * Decides which notice greets the user on the career main screen and where the next-match button
 * leads. Entry refreshes the keeper ranking, then gathers popups and perhaps an injury. A press
 * shows a pending reminder, plays the day without the user or names the next screen; flags in
 * session.day let a repeated press get past a reminder.
 */
#include "career/career_main.h"

#include "season/career_end.h"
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
        // Serious gives 30 to 39 and slight 40 to 49, both under kFitCondition, so either injury
        // makes the user sit out.
        c.condition = static_cast<i16>(30 + rng.below(10));
        popup.raise(PopupId::SeriousInjury);
    } else {
        c.condition = static_cast<i16>(40 + rng.below(10));
        popup.raise(PopupId::SlightInjury);
    }
}

}  // namespace

void enterCareerMain(World& world, Rng& rng, MainEntryContext& context, CareerSession& session) {
    rankGoalkeepers(world);
    EntryPopup popup{context.popupId, false};
    if (!context.tutorialSeen) popup.raise(PopupId::Tutorial);
    if (world.career.condition < kFitCondition) popup.raise(PopupId::BadCondition);
    retirementNotices(world, context.returnScreen, popup, session.retirementNoticeShown);
    const int day = world.saved.leagueDay;
    // An injury is drawn only if this entry raised no other popup, so a user already in bad
    // condition is not hurt again.
    if (!popup.raised && context.returnScreen == ScreenId::Match && day >= 2 && day <= 28)
        drawInjury(world, rng, popup);
    context.popupId = popup.id;
    // Cleared only after the checks above have read it, so coming back without a new match draws
    // no second injury.
    context.returnScreen = ScreenId::None;
}

// Unlike userWillSitOut, a low opinion counts here only once the notice was shown: opinion 4 with
// condition 80 gives false before it and true after.
bool userSitsOutToday(const World& world, const CareerSession& session) {
    const Career& c = world.career;
    return (c.coachOpinion < kSelectedOpinion && session.day.notSelectedShown) || c.condition < kFitCondition;
}

bool userWillSitOut(const World& world) {
    const Career& c = world.career;
    return c.coachOpinion < kSelectedOpinion || c.condition < kFitCondition;
}

ScreenId sitOutMatchDay(World& world, Rng& rng, CareerSession& session, int difficulty) {
    DayOptions options;
    options.userSitsOut = true;
    options.difficulty = difficulty;
    options.workers = session.workers;
    advanceMatchDay(world, rng, options, session.day);
    // Asked after the day has been played, since that day may be the season's last.
    const ScreenId next = seasonOver(world) ? nextScreenAfterSeason(world) : ScreenId::MatchReport;
    world.players[0].squadStatus = Starting;
    if (validUserTeam(world)) world.players[world.teams[world.career.team].squad[1]].squadStatus = Substitute;
    return next;
}

// One press gives at most one notice. With 120 training points and opinion 3, the first press
// shows the training reminder, the second NotSelected, and the third sits the day out.
NextMatchOutcome pressNextMatch(World& world, Rng& rng, CareerSession& session, int difficulty) {
    DayState& day = session.day;
    const Career& c = world.career;
    const bool over = seasonOver(world);
    if (inFinalSeason(world) && over) return {ScreenId::CareerEnd, PopupId::None};
    if (!over && c.trainingPoints >= 100 && !day.trainingReminderShown) {
        day.trainingReminderShown = true;
        return {ScreenId::None, PopupId::UnusedTraining};
    }
    if (!over && c.coachOpinion < kSelectedOpinion && !day.notSelectedShown) {
        day.notSelectedShown = true;
        return {ScreenId::None, PopupId::NotSelected};
    }
    if (!over && userSitsOutToday(world, session))
        return {sitOutMatchDay(world, rng, session, difficulty), PopupId::None};
    return {over ? ScreenId::SeasonEnd : ScreenId::Match, PopupId::None};
}

}  // namespace sh
