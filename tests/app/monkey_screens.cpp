/*
 * Keeps the fixed list of screens the monkey knows, finds a screen's line by scanning that list
 * for its id, and moves the game off a screen through a given door. A screen without a line still
 * gets a printable name, built from its number. The Back door takes the shell's return screen, but
 * only after the game's handler table confirms it is a screen that can be shown.
 */
#include "app/monkey_screens.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "shell/screen_entry.h"

namespace sh::monkey {

namespace {

constexpr ScreenLine kScreens[] = {
    {ScreenId::Launcher, "launcher", Door::None},        {ScreenId::Title, "title", Door::None},
    {ScreenId::CareerMain, "career main", Door::None},   {ScreenId::Options, "options", Door::None},
    {ScreenId::Training, "training", Door::None},        {ScreenId::Statistics, "statistics", Door::None},
    {ScreenId::Contract, "contract", Door::None},        {ScreenId::Match, "match", Door::None},
    {ScreenId::MatchReport, "match report", Door::None}, {ScreenId::SeasonEnd, "season end", Door::None},
    {ScreenId::CareerEnd, "career end", Door::None},
};

// The screen that opened this one; the title when the shell holds none.
ScreenId backScreen(const Game& game) {
    const ScreenId back = game.shell.returnScreen;
    // The launcher is refused even when it has handlers, so Back then leads to the title.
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
    // One buffer per thread, rewritten by the next unnamed lookup: copy the text before asking for
    // another such name.
    static thread_local std::string unnamed;
    unnamed = "screen " + std::to_string(screenIndex(id));
    return unnamed.c_str();
}

bool isGameScreen(const Game& game, ScreenId id) {
    const ScreenHandlers* h = handlersFor(game.screens, id);
    return h && (h->draw || h->input || h->enter || h->leave || !h->pictures.empty() || h->helpPopup != PopupId::None ||
                 h->quickHelp);
}

bool goThroughDoor(Game& game, Door door) {
    switch (door) {
        case Door::None: return false;
        case Door::Back: goToScreen(game, backScreen(game)); return true;
        case Door::CareerMain: goToScreen(game, ScreenId::CareerMain); return true;
    }
    return false;
}

}  // namespace sh::monkey
