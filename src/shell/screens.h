#pragma once
// The table of screen handlers by ScreenId. The launcher is the shell's own; every other screen
// file registers its handlers at start-up with a line such as
//
//     const bool registered = registerScreen(ScreenId::Options, {.draw = drawOptions, .enter = enterOptions});
//
// so a new screen plugs in without the shell knowing it. A screen without handlers draws nothing
// and ignores input.

#include <span>

#include "shell/picture_slots.h"
#include "shell/popup_id.h"
#include "shell/screen_id.h"

namespace sh {

struct Game;
class QuickHelpRules;

using ScreenFn = void (*)(Game&);

struct ScreenHandlers {
    ScreenFn draw = nullptr;
    ScreenFn input = nullptr;
    ScreenFn enter = nullptr;  // the screen's own entry steps, run after its pictures are loaded
    ScreenFn leave = nullptr;  // run when another screen is entered (not on F4)
    std::span<const ScreenPicture> pictures = {};
    bool freesAllPictures = false;                              // the launcher and the title start from empty slots
    PopupId helpPopup = PopupId::None;                          // the F1 window
    void (*quickHelp)(const Game&, QuickHelpRules&) = nullptr;  // the hint line's rules
    bool (*ownsPointer)(const Game&) = nullptr;                 // true while the screen draws its own pointer
    bool f4EntersAgain = true;  // F4 runs the entry again; a screen whose entry must run once says no
};

struct ScreenTable {
    ScreenHandlers screens[kScreenIdCount];

    ScreenHandlers& operator[](ScreenId id) { return screens[screenIndex(id)]; }
    const ScreenHandlers& operator[](ScreenId id) const { return screens[screenIndex(id)]; }
};

// The handlers of a screen; nullptr for a value that is no screen.
const ScreenHandlers* handlersFor(const ScreenTable& table, ScreenId id);

// Registration, usable from namespace-scope initialisers. Returns true.
bool registerScreen(ScreenId id, const ScreenHandlers& handlers);

// The launcher with every registered screen.
ScreenTable buildScreenTable();

}  // namespace sh
