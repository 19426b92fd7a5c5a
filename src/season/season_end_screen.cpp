// The season-end screen in the manager's office: the summary page with the season's verdict,
// figures and ranking, then the offers page where the user stays or moves. The season closes once,
// as the screen opens; leaving it starts the next season on the career main screen.

#include "season/season_end_screen.h"

#include <cstdio>

#include "season/season_end.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

// The season closes as the screen opens; the verdict waits in the shared text buffer.
void enterSeasonEnd(Game& game) {
    game.states.reset<SeasonEndScreenState>();
    std::string verdict;
    closeSeason(game.world, game.rng, game.session.seasonEnd, verdict);
    setFieldText(game.shell.messageText, sizeof game.shell.messageText, verdict);
}

void setOffersPageItems(Layout& layout) {
    setRegionItem(layout, kStayButton, regions::O_STAY, regions::O_STAY_SITE.left, regions::O_STAY_SITE.top, 1, 1,
                  kOfficePicture);
    setRegionItem(layout, kAcceptButton, regions::O_ACC, regions::O_ACC_SITE.left, regions::O_ACC_SITE.top, 1, 1,
                  kOfficePicture);
    layout.itemCount = kOffersPageItemCount;
}

// Any press opens the offers page, and the same press picks the offer row under the pointer.
void summaryInput(Game& game) {
    Shell& s = game.shell;
    if (!s.buttonDown) return;
    waitButtonRelease(game);
    game.play(Effect::Click);
    setOffersPageItems(s.layout);
    game.state<SeasonEndScreenState>().hoveredRow =
        leaveSummaryPage(game.world, game.rng, game.session.seasonEnd, s.pointerX, s.pointerY);
}

// The next season starts on the career main screen with its greeting.
void startNextSeason(Game& game) {
    game.shell.popupId = PopupId::NewSeason;
    goToScreen(game, ScreenId::CareerMain);
}

void offersInput(Game& game) {
    Shell& s = game.shell;
    SeasonEndScreenState& screen = game.state<SeasonEndScreenState>();
    SeasonEndState& state = game.session.seasonEnd;
    screen.hoveredRow = offerRowAt(s.pointerX, s.pointerY, screen.hoveredRow);
    if (!s.buttonDown) return;
    waitButtonRelease(game);
    const int item = s.layout.hoveredItem;
    if (item == kStayButton || item == kAcceptButton) {
        game.play(Effect::Click);
        const bool decided = item == kStayButton ? stayWithTeam(game.world, game.rng)
                                                 : acceptOffer(game.world, game.rng, state, state.selectedRow);
        if (decided) startNextSeason(game);
        return;
    }
    selectOffer(game.world, game.rng, state, screen.hoveredRow);
}

void seasonEndInput(Game& game) {
    if (game.session.seasonEnd.page == 0)
        summaryInput(game);
    else
        offersInput(game);
}

void drawSeasonEnd(Game& game) {
    if (game.session.seasonEnd.page == 0)
        drawSeasonSummary(game);
    else
        drawSeasonOffers(game);
}

void seasonEndQuickHelp(const Game&, QuickHelpRules& r) {
    r.area(19, 178, 332, 230, "Those are the statistics for the season that just ended.");
}

constexpr ScreenPicture kPictures[] = {{kOfficePicture, "gfx/office.jpg"}};

// F4 must not close the season a second time (contracts shortened again, a second relegation,
// new offers): on this screen it only redraws.
const bool registered = registerScreen(ScreenId::SeasonEnd, {.draw = drawSeasonEnd,
                                                             .input = seasonEndInput,
                                                             .enter = enterSeasonEnd,
                                                             .pictures = kPictures,
                                                             .quickHelp = seasonEndQuickHelp,
                                                             .f4EntersAgain = false});

}  // namespace

std::string withName(const char* format, const std::string& name) {
    char text[128];
    std::snprintf(text, sizeof text, format, name.c_str());
    return text;
}

}  // namespace sh
