#pragma once
// Everything a screen works with, handed to every handler by reference: the kit, the world, the
// random generator, the shell's state and its pictures, fonts and sounds.

#include "engine/kit.h"
#include "season/career_end.h"
#include "season/match_day.h"
#include "shell/font.h"
#include "shell/pictures.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/sound.h"
#include "world/keeper_creation.h"
#include "world/rng.h"
#include "world/world.h"

namespace sh {

struct Game {
    Game(Kit& k, World& w, Rng& r) : kit(k), world(w), rng(r), screens(buildScreenTable()) {}

    Kit& kit;
    World& world;
    Rng& rng;

    Shell shell;
    PictureSlots pictures;
    PointerPictures pointers;
    Fonts fonts;
    SoundEffects sounds;
    ScreenTable screens;
    CareerSession session;  // the running career's values that are not saved
    DayState day;  // the current league day: its reminders and the user's fixture
    KeeperCreation creation;  // the new-career pages' skill points and help panel

    void play(Effect e) const { sounds.play(e); }
};

}  // namespace sh
