/*
 * Moves the game from one screen to another. goToScreen runs the old screen's leave step while
 * currentScreen still names it, then changes the id and calls enterScreen, which looks the new
 * screen up from there. loadScreenLayout fills the same layout that enterScreen resets, so it has
 * to run after that reset, as it does from an enter step.
 */
#include "shell/screen_entry.h"

#include "shell/notices.h"

namespace sh {

namespace {

bool freedBy(const ScreenPicture& picture, ScreenId entered) {
    for (ScreenId id : picture.freedOn)
        if (id == entered) return true;
    return false;
}

// Every screen's list says which entries free its slots; they are freed in screen order.
void freePicturesOnEntry(Game& game, ScreenId entered) {
    for (const ScreenHandlers& screen : game.screens.screens)
        for (const ScreenPicture& picture : screen.pictures)
            if (freedBy(picture, entered)) freePictureSlot(game.kit, game.pictures, picture.slot);
}

void loadPictures(Game& game, const ScreenHandlers& screen) {
    for (const ScreenPicture& picture : screen.pictures) {
        loadPictureSlot(game.kit, game.pictures, picture.slot, picture.file);
        // A width of 0 keeps whatever frame size loadPictureSlot left in the slot.
        if (picture.frameWidth > 0) {
            game.pictures[picture.slot].frameWidth = picture.frameWidth;
            game.pictures[picture.slot].frameHeight = picture.frameHeight;
        }
    }
}

}  // namespace

void enterScreen(Game& game) {
    Shell& s = game.shell;
    s.layout.hoveredItem = 0;
    s.layout.lastHoveredItem = -1;
    const ScreenHandlers* screen = handlersFor(game.screens, s.currentScreen);
    if (screen && screen->freesAllPictures) freePictureSlots(game.kit, game.pictures, 0, kPictureSlotCount - 1);
    s.layout.resetForEntry();
    game.kit.setSmoothing(false);
    // An id outside the table's screens, such as None, stops here: hover, layout and smoothing are
    // reset, but no picture is touched.
    if (!screen) return;
    // Freeing comes first, so a slot this entry both frees and fills ends up with the new picture.
    freePicturesOnEntry(game, s.currentScreen);
    loadPictures(game, *screen);
    if (screen->enter) screen->enter(game);
}

void goToScreen(Game& game, ScreenId screen) {
    if (const ScreenHandlers* h = handlersFor(game.screens, game.shell.currentScreen); h && h->leave) h->leave(game);
    game.shell.currentScreen = screen;
    enterScreen(game);
}

void loadScreenLayout(Game& game, const char* file, int itemCount) {
    Layout& layout = game.shell.layout;
    layout.itemCount = static_cast<std::int16_t>(itemCount);
    const std::string path = game.kit.programPath(file);
    std::string reason;
    if (loadLayout(path, layout, &reason) == 0) stopGame(game, gamePathOf(game.kit, path) + ": " + reason + ".");
}

}  // namespace sh
