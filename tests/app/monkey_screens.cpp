#include "app/monkey_screens.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "season/season_end.h"
#include "shell/screen_entry.h"

namespace sh::monkey {

namespace {

constexpr ScreenLine kScreens[] = {
    {ScreenId::Launcher, "launcher", Door::None},        {ScreenId::Title, "title", Door::None},
    {ScreenId::CareerMain, "career main", Door::None},   {ScreenId::Options, "options", Door::None},
    {ScreenId::Training, "training", Door::CareerMain},  {ScreenId::Statistics, "statistics", Door::CareerMain},
    {ScreenId::Contract, "contract", Door::CareerMain},  {ScreenId::Match, "match", Door::None},
    {ScreenId::MatchReport, "match report", Door::None}, {ScreenId::SeasonEnd, "season end", Door::SeasonDecided},
    {ScreenId::CareerEnd, "career end", Door::None},
};

// The terms of offer `row` as a click on it shows them, then staying or taking that offer.
bool decide(Game& game, bool stay, int row) {
    World& w = game.world;
    SeasonEndState& state = game.session.seasonEnd;
    state.selectedRow = static_cast<i16>(row);
    offerTerms(w, game.rng, state, row);
    return stay ? stayWithTeam(w, game.rng) : acceptOffer(w, game.rng, state, row);
}

// Choice 0 stays, 1..5 take offer row 0..4; when that is refused, staying, then offer 0.
bool decideSeason(Game& game, int choice) {
    openOffersPage(game.world, game.session.seasonEnd);
    const bool stay = choice == 0;
    const int row = stay ? 0 : choice - 1;
    if (!decide(game, stay, row) && !decide(game, true, 0) && !decide(game, false, 0)) return false;
    game.shell.popupId = PopupId::NewSeason;
    goToScreen(game, ScreenId::CareerMain);
    return true;
}

// The screen that opened this one; the title when the shell holds none.
ScreenId backScreen(const Game& game) {
    const ScreenId back = game.shell.returnScreen;
    return isGameScreen(game, back) && back != ScreenId::Launcher ? back : ScreenId::Title;
}

}  // namespace

std::span<const ScreenLine> screenLines() { return kScreens; }

const ScreenLine* lineOf(ScreenId id) {
    const auto it =
        std::find_if(std::begin(kScreens), std::end(kScreens), [id](const ScreenLine& l) { return l.id == id; });
    return it == std::end(kScreens) ? nullptr : &*it;
}

const char* screenName(ScreenId id) {
    if (const ScreenLine* line = lineOf(id)) return line->name;
    static thread_local std::string unnamed;
    unnamed = "screen " + std::to_string(screenIndex(id));
    return unnamed.c_str();
}

bool isGameScreen(const Game& game, ScreenId id) {
    const ScreenHandlers* h = handlersFor(game.screens, id);
    return h && (h->draw || h->input || h->enter || h->leave || !h->pictures.empty() || h->helpPopup != PopupId::None ||
                 h->quickHelp);
}

bool goThroughDoor(Game& game, Door door, int choice) {
    switch (door) {
        case Door::None: return false;
        case Door::Back: goToScreen(game, backScreen(game)); return true;
        case Door::CareerMain: goToScreen(game, ScreenId::CareerMain); return true;
        case Door::SeasonDecided: return decideSeason(game, choice);
    }
    return false;
}

}  // namespace sh::monkey
