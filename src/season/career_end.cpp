/*
 * Compares the keeper's age with his retirement age to find his last season, and words his
 * farewell. That one test picks the screen after the last league day and gates both notices. The
 * notices keep no memory of their own: what was shown lives in the caller's variables. The
 * verdict's tone rests on the count of top-ten seasons alone.
 */
#include "season/career_end.h"

#include <cstdio>

#include "season/fixtures.h"

namespace sh {

bool inFinalSeason(const World& world) { return world.career.age == world.career.retirementAge; }

ScreenId nextScreenAfterSeason(const World& world) {
    return inFinalSeason(world) ? ScreenId::CareerEnd : ScreenId::SeasonEnd;
}

void retirementNotices(const World& world, ScreenId& returnScreen, EntryPopup& popup, bool& noticeShown) {
    if (returnScreen != ScreenId::Match) return;
    // Gives way to a window already raised in this entry; noticeShown then stays false, so a later
    // entry can still show it.
    if (!popup.raised && inFinalSeason(world) && !noticeShown) {
        popup.raise(PopupId::RetirementAhead);
        noticeShown = true;
        returnScreen = ScreenId::None;
    }
    // Tested again because the first notice clears returnScreen, so one entry raises at most one
    // of the two. This one replaces a window raised earlier.
    if (returnScreen == ScreenId::Match && inFinalSeason(world) && seasonOver(world)) {
        popup.raise(PopupId::LastSeasonOver);
        returnScreen = ScreenId::None;
    }
}

std::string careerEndVerdict(const World& world) {
    // Playing years count from age 18: retiring at 38 gives 20.
    const int years = world.career.age - 18;
    const int topTen = world.career.topTenSeasons;
    char text[256];
    if (topTen > 9) {
        std::snprintf(text, sizeof text,
                      "Your exceptional career is over. After %d years of playing, you decided to quit from "
                      "professional soccer. You will be remembered as one of the best goalkeeper of all times.",
                      years);
    } else if (topTen > 5) {
        const int team = world.career.team;
        const std::string teamName = team >= 0 && team < kTeamTableSize
                                         ? fieldText(world.teams[team].name, sizeof world.teams[team].name)
                                         : std::string();
        std::snprintf(text, sizeof text,
                      "Your great career is over. After %d years of playing, you decided to quit from professional "
                      "soccer. %s fans made a party in your honor! The world of soccer will miss you.",
                      years, teamName.c_str());
    } else if (topTen > 2) {
        std::snprintf(text, sizeof text,
                      "Your career is over. After %d years of playing, you decided to quit from professional soccer. "
                      "You'll be remembered as a good goalkeeper, after all.",
                      years);
    } else {
        std::snprintf(text, sizeof text,
                      "Your bad career is over. After %d years of playing, you decided to quit from professional "
                      "soccer. Not many will remember your name.",
                      years);
    }
    return text;
}

}  // namespace sh
