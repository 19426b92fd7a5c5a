#pragma once
// The table of screen handlers by ScreenId. The shell fills in its own screens (launcher, title
// menu, the click-to-leave inputs); every other screen file registers its handlers at start-up
// with a line such as
//
//     const bool registered = sh::registerScreen(sh::ScreenId::Options, {drawOptions, optionsInput, enterOptions});
//
// so a new screen plugs in without the shell knowing it. A screen without handlers draws nothing
// and ignores input.

#include "shell/screen_id.h"

namespace sh {

struct Game;

using ScreenFn = void (*)(Game&);

struct ScreenHandlers {
    ScreenFn draw = nullptr;
    ScreenFn input = nullptr;
    ScreenFn enter = nullptr;  // the screen's own entry steps, run after the shell's
    // True while the screen draws its own pointer (the gloves of an arcade save).
    bool (*ownsPointer)(const Game&) = nullptr;
};

constexpr int kTitleStates = 3;  // 0 the menu, 1 and 2 the new-career pages

struct ScreenTable {
    ScreenHandlers screens[kScreenIdCount];
    ScreenHandlers titlePages[kTitleStates];  // drawn and read by titleState on the title screen

    ScreenHandlers& operator[](ScreenId id) { return screens[screenIndex(id)]; }
    const ScreenHandlers& operator[](ScreenId id) const { return screens[screenIndex(id)]; }
};

// The handlers of a screen; nullptr for a value that is no screen.
const ScreenHandlers* handlersFor(const ScreenTable& table, ScreenId id);

// Registration, usable from namespace-scope initialisers. A registered handler replaces the
// shell's own; fields left empty keep it. Each returns true.
bool registerScreen(ScreenId id, ScreenHandlers handlers);
bool registerTitlePage(int titleState, ScreenHandlers handlers);

// The shell's screens with every registration applied on top.
ScreenTable buildScreenTable();

// Applies `extra` over `base`, field by field.
void mergeHandlers(ScreenHandlers& base, const ScreenHandlers& extra);

}  // namespace sh
