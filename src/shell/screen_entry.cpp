#include "shell/screen_entry.h"

#include <cstdio>

#include "shell/launcher.h"
#include "shell/picture_regions.h"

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

// The back button sits at the same place on the options and the contract screens.
constexpr int kBackX = 5, kBackY = 29;

}  // namespace

void setOptionsItems(Layout& layout) {
    layout.itemCount = 15;
    using namespace regions;
    setRegionItem(layout, 1, M_LOAD, 460, 26, 1, 1, 3);
    setRegionItem(layout, 2, M_SAVE, 460, 76, 1, 1, 3);
    setRegionItem(layout, 3, M_DEL, 460, 126, 1, 1, 3);
    setRegionItem(layout, 4, M_BACK, kBackX, kBackY, 1, 1, 3);
    setRegionItem(layout, 5, M_EXIT, 3, 349, 1, 1, 3);
    setRegionItem(layout, 6, M_MKFS, 466, 299, 1, 0, 3);
    setRegionItem(layout, 7, M_MKARC, 466, 329, 1, 0, 3);
    setRegionItem(layout, 8, M_MKEASY, 473, 392, 1, 0, 3);
    setRegionItem(layout, 9, M_MKMED, 528, 392, 1, 0, 3);
    setRegionItem(layout, 10, M_MKHARD, 581, 392, 1, 0, 3);
    setRegionItem(layout, 11, M_MUSDN, 466, 229, 1, 1, 3);
    setRegionItem(layout, 12, M_MUSUP, 586, 229, 1, 1, 3);
    setRegionItem(layout, 13, M_SFXDN, 466, 269, 1, 1, 3);
    setRegionItem(layout, 14, M_SFXUP, 586, 269, 1, 1, 3);
}

void setContractItems(Layout& layout) {
    layout.itemCount = 4;
    setRegionItem(layout, 1, regions::M_BACK, kBackX, kBackY, 1, 1, 3);
    setRegionItem(layout, 2, regions::N_CBTN, 387, 383, 1, 1, 5);
    setRegionItem(layout, 3, regions::N_COACH, 527, 383, 1, 1, 5);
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
