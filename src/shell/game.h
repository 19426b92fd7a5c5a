#pragma once
// Everything a screen works with, handed to every handler by reference: the kit, the world, the
// random generator, the career session, the shell's state and its pictures, fonts and sounds,
// and each screen's own UI state.

#include <ctime>

#include "career/career_session.h"
#include "engine/kit.h"
#include "shell/font.h"
#include "shell/pictures.h"
#include "shell/screen_state.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/sound.h"
#include "shell/user_folders.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

// The local calendar time where a screen notes the date (the options screen's save labels).
using CalendarClock = std::tm (*)();

inline std::tm localCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

struct Game {
    Game(Kit& k, World& w, Rng& r)
        : kit(k), world(w), rng(r), folders(besideGame(k.gameFolder())), screens(buildScreenTable()) {}

    Kit& kit;
    World& world;
    Rng& rng;
    UserFolders folders;  // where saves, preferences and screenshots go

    Shell shell;
    PictureSlots pictures;
    PointerPictures pointers;
    Fonts fonts;
    SoundEffects sounds;
    ScreenTable screens;
    CareerSession session;  // the running career's values that are not saved
    ScreenStates states;
    CalendarClock calendar = localCalendarTime;  // tests pin it

    void play(Effect e) const { sounds.play(e); }
    template <class T>
    T& state() {
        return states.state<T>();
    }
    template <class T>
    const T& state() const {
        return states.state<T>();
    }
};

}  // namespace sh
