/*
 * Runs the title screen as one registered screen with three pages, the current one being held in
 * TitleState. Drawing and input both switch on that page, so the new-career pages take over as
 * soon as openNewCareer changes it. Entering the screen goes back to the menu, loads its layout
 * and resets the page values, which the new-career pages rely on for a full skill pool.
 */
#include "career/title_screen.h"

#include <cstdio>

#include "career/new_career.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/screen_entry.h"
#include "shell/sound.h"

namespace sh {

namespace {

constexpr int kNewCareer = 1, kLoad = 2, kQuit = 3;
constexpr int kMenuItems = 4;

}  // namespace

// Wider in all than the plate, so the box cuts it at the line feeds and centres each line.
const char* const kCreditsText =
    "Safe Hands - a goalkeeper's career\n"
    "Made by the Safe Hands team\n"
    "Thanks for playing!";

namespace {

void drawTitleMenu(Game& game) {
    Kit& kit = game.kit;
    drawPictureSlot(kit, game.pictures, kTitleSheet, 0, 0, 1);
    drawHoverHighlight(game);
    blitRegion(kit, game.pictures[kTitleSheet].picture, regions::T_CRED, kCreditsPlateX, kCreditsPlateY);
    // Set after the plate is drawn, so black applies to the credits text and not to the picture.
    kit.setTint(0, 0, 0, 1);
    drawInPlace(kit, game.fonts, kCreditsPlace, kCreditsText);
}

void titleMenuInput(Game& game) {
    Shell& s = game.shell;
    const int item = s.layout.hoveredItem;
    // Item 0 and anything outside the three buttons is ignored before the click is accepted.
    if (!s.buttonDown || item < kNewCareer || item > kQuit) return;
    acceptClick(game);
    switch (item) {
        case kNewCareer: openNewCareer(game); break;
        case kLoad:
            // The career and world are started afresh before the options screen opens, and
            // returnScreen names this screen as the one to come back to.
            startNewCareer(game.world, game.rng, game.session);
            s.returnScreen = ScreenId::Title;
            goToScreen(game, ScreenId::Options);
            break;
        case kQuit: s.quitRequested = true; break;
        default: break;
    }
}

void drawTitle(Game& game) {
    switch (game.state<TitleState>().page) {
        case TitlePage::Menu: drawTitleMenu(game); break;
        case TitlePage::KeeperCreation: drawCreationPage(game); break;
        case TitlePage::NameAndClub: drawSelectionPage(game); break;
    }
}

void titleInput(Game& game) {
    switch (game.state<TitleState>().page) {
        case TitlePage::Menu: titleMenuInput(game); break;
        case TitlePage::KeeperCreation: creationInput(game); break;
        case TitlePage::NameAndClub: selectionInput(game); break;
    }
}

// Every title entry starts from the menu with a fresh creation page behind it.
void enterTitleScreen(Game& game) {
    Shell& s = game.shell;
    s.gameInProgress = false;
    startTitleMusic(game.kit, game.sounds);
    char path[32];
    std::snprintf(path, sizeof path, "data\\GUI%da", 2);
    loadScreenLayout(game, path, kMenuItems);
    // Replaces the whole state: page Menu, no hovered club, no help panel and 30 points in the
    // pool.
    game.states.reset<TitleState>();
    enterTitle(game.session);
}

constexpr ScreenPicture kPictures[] = {{kTitleSheet, "gfx/select.jpg"}};

// Initialising this constant makes the registration call, so the screen is known without any
// function here being called first.
const bool registered = registerScreen(ScreenId::Title, {.draw = drawTitle,
                                                         .input = titleInput,
                                                         .enter = enterTitleScreen,
                                                         .pictures = kPictures,
                                                         .freesAllPictures = true});

}  // namespace

}  // namespace sh
