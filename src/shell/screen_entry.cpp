#include "shell/screen_entry.h"

#include <cstdio>

#include "shell/launcher.h"

namespace sh {

namespace {

void enterTitle(Game& game) {
    Shell& s = game.shell;
    s.gameInProgress = false;
    startTitleMusic(game.kit, game.sounds);
    loadPictureSlot(game.kit, game.pictures, 2, "gfx/select.jpg");
    char path[32];
    std::snprintf(path, sizeof path, "data\\GUI%da", 2);
    s.layout.itemCount = 4;
    loadLayout(game.kit.programPath(path), s.layout);
    s.subState = 0;  // titleState: the menu
}

void enterCareerMain(Game& game) {
    Kit& kit = game.kit;
    game.shell.gameInProgress = true;
    stopMusic(game.sounds);
    freePictureSlot(kit, game.pictures, 6);
    freePictureSlot(kit, game.pictures, 9);
    loadPictureSlot(kit, game.pictures, 3, "gfx/main.jpg");
    loadPictureSlot(kit, game.pictures, 5, "gfx/main2.jpg");
    const int face = game.world.career.face;
    if (face > 0) {
        char path[32];
        std::snprintf(path, sizeof path, "gfx\\gface%d.jpg", face);
        path[15] = 0;  // the name is at most 15 characters
        loadPictureSlot(kit, game.pictures, 4, path);
    }
}

void enterMatch(Game& game) {
    Kit& kit = game.kit;
    game.shell.returnScreen = ScreenId::Match;
    playMusicFile(kit, game.sounds, "snd/match.ogg", true);
    freePictureSlot(kit, game.pictures, 3);
    loadPictureSlot(kit, game.pictures, 6, "gfx/match.jpg");
    loadPictureSlot(kit, game.pictures, 7, "gfx/gloves.png");
    loadPictureSlot(kit, game.pictures, 8, "gfx/ball.png");
    game.pictures[8].frameWidth = 20;
    game.pictures[8].frameHeight = 20;
}

// The shell's own steps of each screen's entry.
void enterShellSteps(Game& game) {
    Kit& kit = game.kit;
    Shell& s = game.shell;
    switch (s.currentScreen) {
        case ScreenId::Launcher:
            kit.setClearColour(0, 0, 0, 1);
            s.tickStamp = kit.nowMs();
            loadPictureSlot(kit, game.pictures, 0, "gfx/launcher.png");
            setLauncherItems(s.layout);
            break;
        case ScreenId::Title: enterTitle(game); break;
        case ScreenId::CareerMain: enterCareerMain(game); break;
        case ScreenId::Options:
            loadPictureSlot(kit, game.pictures, 3, "gfx/main.jpg");
            setOptionsItems(s.layout);
            s.subPage = -1;  // no save slot selected
            break;
        case ScreenId::Statistics:
            s.subPage = 1;
            s.subState = 0;
            break;
        case ScreenId::Contract:
            setContractItems(s.layout);
            s.subState = 0;  // contract page
            break;
        case ScreenId::Match: enterMatch(game); break;
        case ScreenId::MatchReport:
            loadPictureSlot(kit, game.pictures, 9, "gfx/tv.jpg");
            game.world.saved.relegated = 0;
            break;
        case ScreenId::SeasonEnd:
            freePictureSlot(kit, game.pictures, 3);
            loadPictureSlot(kit, game.pictures, 10, "gfx/office.jpg");
            break;
        case ScreenId::CareerEnd: loadPictureSlot(kit, game.pictures, 12, "gfx/endofcareer.jpg"); break;
        default: break;
    }
}

}  // namespace

void setOptionsItems(Layout& layout) {
    layout.itemCount = 15;
    layout.setItem(1, 728, 189, 160, 32, 460, 26, 1, 1, 3);
    layout.setItem(2, 728, 239, 160, 32, 460, 76, 1, 1, 3);
    layout.setItem(3, 728, 289, 160, 32, 460, 126, 1, 1, 3);
    layout.setItem(4, 818, 99, 92, 90, 5, 29, 1, 1, 3);
    layout.setItem(5, 911, 98, 96, 97, 3, 349, 1, 1, 3);
    layout.setItem(6, 983, 691, 26, 28, 466, 299, 1, 0, 3);
    layout.setItem(7, 983, 719, 26, 28, 466, 329, 1, 0, 3);
    layout.setItem(8, 983, 747, 26, 28, 473, 392, 1, 0, 3);
    layout.setItem(9, 983, 775, 26, 28, 528, 392, 1, 0, 3);
    layout.setItem(10, 983, 803, 26, 28, 581, 392, 1, 0, 3);
    layout.setItem(11, 983, 831, 26, 28, 466, 229, 1, 1, 3);
    layout.setItem(12, 983, 859, 26, 28, 586, 229, 1, 1, 3);
    layout.setItem(13, 983, 887, 26, 28, 466, 269, 1, 1, 3);
    layout.setItem(14, 983, 915, 26, 28, 586, 269, 1, 1, 3);
}

void setContractItems(Layout& layout) {
    layout.itemCount = 4;
    layout.setItem(1, 818, 99, 92, 90, 5, 29, 1, 1, 3);
    layout.setItem(2, 90, 922, 90, 90, 387, 383, 1, 1, 5);
    layout.setItem(3, 180, 832, 90, 90, 527, 383, 1, 1, 5);
}

void enterScreen(Game& game) {
    Shell& s = game.shell;
    s.layout.hoveredItem = 0;
    s.layout.lastHoveredItem = -1;
    if (s.currentScreen == ScreenId::Launcher || s.currentScreen == ScreenId::Title)
        freePictureSlots(game.kit, game.pictures, 0, kPictureSlotCount - 1);
    s.layout.resetForEntry();
    game.kit.setSmoothing(false);
    enterShellSteps(game);
    if (const ScreenHandlers* h = handlersFor(game.screens, s.currentScreen); h && h->enter) h->enter(game);
}

void goToScreen(Game& game, ScreenId screen) {
    game.shell.currentScreen = screen;
    enterScreen(game);
}

}  // namespace sh
