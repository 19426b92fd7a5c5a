#include "shell/screens.h"

#include "shell/launcher.h"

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

bool registerScreen(ScreenId id, const ScreenHandlers& handlers) {
    if (validScreen(id)) registered()[id] = handlers;
    return true;
}

ScreenTable buildScreenTable() {
    ScreenTable table = registered();
    table[ScreenId::Launcher] = launcherScreen();
    return table;
}

}  // namespace sh
