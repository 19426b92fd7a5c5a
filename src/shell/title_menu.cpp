/*
 * Sends drawing and input to the page that shell.subState selects from game.screens.titlePages,
 * and implements the menu page itself. Both dispatchers look the page up on each call, so a
 * handler that changes subState switches pages from the next call on. A new career does this by
 * loading another layout, while the other two choices move to another screen or ask the shell to
 * quit.
 */
#include "shell/title_menu.h"

#include <cstdio>

#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/screen_entry.h"
#include "world/new_career.h"

namespace sh {

namespace {

constexpr int kNewCareer = 1, kLoad = 2, kQuit = 3;
constexpr int kCreationItems = 17;

const ScreenHandlers* currentPage(const Game& game) {
    const int state = game.shell.subState;
    // A subState outside the table gives null, and a page may lack a handler; the callers test for
    // both, so nothing is drawn or read then.
    if (state < 0 || state >= kTitleStates) return nullptr;
    return &game.screens.titlePages[state];
}

void openKeeperCreation(Game& game) {
    Shell& s = game.shell;
    char path[32];
    std::snprintf(path, sizeof path, "data\\GUI%db", 2);
    s.layout.itemCount = kCreationItems;
    loadLayout(game.kit.programPath(path), s.layout);
    s.subState = 1;
}

}  // namespace

// Wider in all than the plate, so the box cuts it at the line feeds and centres each line.
const char* const kCreditsText =
    "Safe Hands - a goalkeeper's career\n"
    "Made by the Safe Hands team\n"
    "Thanks for playing!";

void drawTitle(Game& game) {
    if (const ScreenHandlers* page = currentPage(game); page && page->draw) page->draw(game);
}

void titleInput(Game& game) {
    if (const ScreenHandlers* page = currentPage(game); page && page->input) page->input(game);
}

void drawTitleMenu(Game& game) {
    Kit& kit = game.kit;
    drawPictureSlot(kit, game.pictures, 2, 0, 0, 1);
    drawHoverHighlight(game);
    blitRegion(kit, game.pictures[2].picture, regions::T_CRED, 261, 390);
    kit.setTint(0, 0, 0, 1);
    drawTextBox(kit, game.fonts.small, kCreditsText, 270, 630, 412, 2, 0, 4);
}

void titleMenuInput(Game& game) {
    Shell& s = game.shell;
    const int item = s.layout.hoveredItem;
    // Only items 1..3 act; a press over anything else is ignored.
    if (!s.buttonDown || item < kNewCareer || item > kQuit) return;
    game.play(Effect::Click);
    // Waits for the release so that one press cannot also count on the page or screen opened next.
    waitButtonRelease(game);
    switch (item) {
        case kNewCareer:
            startNewCareer(game.world, game.rng, game.session);
            openKeeperCreation(game);
            break;
        case kLoad:
            startNewCareer(game.world, game.rng, game.session);
            // Set before the switch so that the value is in place when Options is entered.
            s.returnScreen = ScreenId::Title;
            goToScreen(game, ScreenId::Options);
            break;
        case kQuit: s.quitRequested = true; break;
        default: break;
    }
}

}  // namespace sh
