#include "shell/screens.h"

#include "shell/input.h"
#include "shell/launcher.h"
#include "shell/title_menu.h"

namespace sh {

namespace {

// Filled before main() by the screen files' initialisers, read once when a game starts.
ScreenTable& registered() {
    static ScreenTable table;
    return table;
}

bool validScreen(ScreenId id) {
    const int i = screenIndex(id);
    return i > 0 && i < kScreenIdCount;
}

}  // namespace

const ScreenHandlers* handlersFor(const ScreenTable& table, ScreenId id) {
    return validScreen(id) ? &table[id] : nullptr;
}

void mergeHandlers(ScreenHandlers& base, const ScreenHandlers& extra) {
    if (extra.draw) base.draw = extra.draw;
    if (extra.input) base.input = extra.input;
    if (extra.enter) base.enter = extra.enter;
    if (extra.ownsPointer) base.ownsPointer = extra.ownsPointer;
}

bool registerScreen(ScreenId id, ScreenHandlers handlers) {
    if (validScreen(id)) mergeHandlers(registered()[id], handlers);
    return true;
}

bool registerTitlePage(int titleState, ScreenHandlers handlers) {
    if (titleState >= 0 && titleState < kTitleStates) mergeHandlers(registered().titlePages[titleState], handlers);
    return true;
}

ScreenTable buildScreenTable() {
    ScreenTable table;
    table[ScreenId::Launcher] = {drawLauncher, launcherInput, nullptr, nullptr};
    table[ScreenId::Title] = {drawTitle, titleInput, nullptr, nullptr};
    table.titlePages[0] = {drawTitleMenu, titleMenuInput, nullptr, nullptr};
    table[ScreenId::MatchReport].input = leaveForCareerMain;
    table[ScreenId::CareerEnd].input = leaveForTitle;

    const ScreenTable& extra = registered();
    for (int i = 0; i < kScreenIdCount; ++i) mergeHandlers(table.screens[i], extra.screens[i]);
    for (int i = 0; i < kTitleStates; ++i) mergeHandlers(table.titlePages[i], extra.titlePages[i]);
    return table;
}

}  // namespace sh
