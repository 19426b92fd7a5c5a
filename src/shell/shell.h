#pragma once
// The shell's state for the whole run: which screen is shown, the pointer as read by the last
// input step, the shared page values and text buffer, the layout and the preferences.

#include <cstdint>

#include "shell/layout.h"
#include "shell/preferences.h"
#include "shell/screen_id.h"

namespace sh {

// The text entry field and the caret blink shared by every blinking prompt.
struct TextEntry {
    int pendingChar = 0;           // set by the window callback, taken by editText
    std::int16_t textLength = 0;   // characters typed; 0: the next one starts a new text
    bool caretVisible = false;
    std::uint32_t caretBlinkTime = 0;
};

struct Shell {
    ScreenId currentScreen = ScreenId::Launcher;
    ScreenId returnScreen = ScreenId::Launcher;
    bool quitRequested = true;      // cleared when the launcher starts the game
    bool launcherDone = false;
    std::int16_t pointerX = 0, pointerY = 0;
    bool buttonDown = false;
    std::uint32_t tickStamp = 0;    // shared timer stamp of several screens
    std::int16_t popupId = 0;       // 0: none; 1..20 the popup shown
    char messageText[512] = {};
    std::int16_t subPage = 0, subState = 0;
    bool gameInProgress = false;    // a career is loaded or running; saving needs it

    Layout layout;
    TextEntry text;
    Preferences prefs;
};

}  // namespace sh
