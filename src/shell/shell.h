#pragma once
// The shell's state for the whole run: which screen is shown, the pointer as read by the last
// input step, the popup, the shared text buffer, the layout and the preferences. A screen's own
// page values live in its typed state (screen_state.h).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/layout.h"
#include "shell/popup_id.h"
#include "shell/preferences.h"
#include "shell/screen_id.h"

namespace sh {

// The text entry field and the caret blink shared by every blinking prompt.
struct TextEntry {
    std::string typed;            // Latin-1 characters in the order typed, queued by the window
                                  // callback and taken by editText (8 Backspace, 13 Return)
    std::int16_t textLength = 0;  // characters typed; 0: the next one starts a new text
    bool caretVisible = false;
    std::uint32_t caretBlinkTime = 0;
};

// Problems with the game's files the player is told about in a message window (notices.h).
struct Notices {
    std::vector<std::string> waiting;  // "gfx/select.jpg: reason", not shown yet
    std::vector<std::string> shown;    // what the open notice window lists
    std::set<std::string> told;        // every line shown once: a file refused again is not told again
    bool stopping = false;             // the game cannot go on: the window's click ends it
};

struct Shell {
    ScreenId currentScreen = ScreenId::Launcher;
    ScreenId returnScreen = ScreenId::Launcher;
    bool quitRequested = true;  // cleared when the launcher starts the game
    bool launcherDone = false;
    std::int16_t pointerX = 0, pointerY = 0;
    bool buttonDown = false;
    std::uint32_t tickStamp = 0;      // shared timer stamp of several screens
    PopupId popupId = PopupId::None;  // the message window shown
    char messageText[512] = {};
    bool gameInProgress = false;         // a career is loaded or running; saving needs it
    bool stoppedByProblem = false;       // the game ended on a problem it could not go on with
    int windowScale = 0;                 // the player's window scale (F11), 0 while he chose none
    std::optional<bool> windowedOption;  // --windowed / --fullscreen, set over the preferences read
    Notices notices;

    Layout layout;
    TextEntry text;
    Preferences prefs;
};

}  // namespace sh
