/*
 * Shows the start-up window's two tick boxes and start button and turns clicks on them into
 * preferences. Entering the screen fills the shell's layout, the shared input step finds the
 * hovered item in it, and the draw and input handlers both go by that item number. The start
 * button only sets flags in the shell; the frame loop acts on them and closes the window.
 */
#include "shell/launcher.h"

#include "shell/input.h"
#include "shell/picture_regions.h"

namespace sh {

namespace {

// Item numbers as placed by setLauncherItems; drawing, clicks and hints depend on them, so they
// must change together.
constexpr int kDepthBox = 1, kFullScreenBox = 3, kStartButton = 5;

void drawFaded(Game& game, const LayoutItem& it) {
    game.kit.blitEx(game.pictures[kLauncherPicture].picture, it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                    static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, 0.7f);
}

// The tick is larger than a plain overlay of the box needs: it starts 2 left of and 8 above the
// box, so a box at 30, 195 gets its tick at 28, 187.
void drawTick(Game& game, const LayoutItem& box) {
    using regions::L_TICK;
    game.kit.blitBlended(game.pictures[kLauncherPicture].picture, L_TICK.left, L_TICK.top, L_TICK.right, L_TICK.bottom,
                         box.x - 2, box.y - 8);
}

void setLauncherItems(Layout& layout) {
    // The count includes item 0, which the hover step skips, so 6 makes items 1 to 5 reachable.
    // Items 2 and 4 have state -1 and are neither hovered nor lit.
    layout.itemCount = 6;
    setRegionItem(layout, 1, regions::L_BOX, 30, 195, 1, 1, kLauncherPicture);
    setRegionItem(layout, 2, regions::L_BOX, 30, 225, -1, -1, kLauncherPicture);
    setRegionItem(layout, 3, regions::L_BOX, 210, 195, 1, 1, kLauncherPicture);
    setRegionItem(layout, 4, regions::L_BOX, 210, 225, -1, -1, kLauncherPicture);
    setRegionItem(layout, 5, regions::L_START, 149, 257, 1, 1, kLauncherPicture);
}

void drawLauncher(Game& game) {
    Kit& kit = game.kit;
    const Layout& layout = game.shell.layout;
    drawPictureSlot(kit, game.pictures, kLauncherPicture, 0, 0, 1);
    for (int item : {kDepthBox, kFullScreenBox, kStartButton}) drawFaded(game, layout.items[item]);
    drawHoverHighlight(game);
    drawInPlace(kit, game.fonts, kDepthLabelPlace, kDepthLabel);
    drawInPlace(kit, game.fonts, kFullScreenLabelPlace, kFullScreenLabel);
    drawInPlace(kit, game.fonts, kLauncherNotePlace, kLauncherNote);
    drawInPlace(kit, game.fonts, kLauncherHintPlace, launcherHint(layout.hoveredItem));
    drawHoverHighlight(game);
    const Preferences& prefs = game.shell.prefs;
    // Ticks come last, or the lit copy of a hovered box would cover them.
    if (prefs.displayDepthOption == 1) drawTick(game, layout.items[kDepthBox]);
    // The box says full screen while the preference says windowed, so the tick stands for 0.
    if (prefs.windowed == 0) drawTick(game, layout.items[kFullScreenBox]);
}

void launcherInput(Game& game) {
    Shell& s = game.shell;
    const int hovered = s.layout.hoveredItem;
    if (!s.buttonDown || hovered < 1 || hovered > kStartButton) return;
    acceptClick(game);
    if (hovered == kStartButton) {
        s.launcherDone = true;
        // closeLauncher takes a cleared quitRequested as the wish to go on to the game window;
        // launcherDone ends the frame loop on its next pass.
        s.quitRequested = false;
    } else if (hovered == kDepthBox) {
        s.prefs.displayDepthOption = s.prefs.displayDepthOption ? 0 : 1;
    } else if (hovered == kFullScreenBox) {
        s.prefs.windowed = s.prefs.windowed ? 0 : 1;
    }
}

void enterLauncher(Game& game) {
    game.kit.setClearColour(0, 0, 0, 1);
    game.shell.tickStamp = game.kit.nowMs();
    setLauncherItems(game.shell.layout);
}

constexpr ScreenPicture kPictures[] = {{kLauncherPicture, "gfx/launcher.png", {ScreenId::Title}}};

}  // namespace

const char* launcherHint(int hovered) {
    switch (hovered) {
        case kDepthBox: return "Change display depth when game starts";
        case kFullScreenBox: return "Start the game in fullscreen";
        case kStartButton: return "Save options and start the game";
        default: return "Startup Game Options";
    }
}

const ScreenHandlers& launcherScreen() {
    // Static, so the returned reference stays valid for the whole run.
    static constexpr ScreenHandlers screen{.draw = drawLauncher,
                                           .input = launcherInput,
                                           .enter = enterLauncher,
                                           .pictures = kPictures,
                                           .freesAllPictures = true};
    return screen;
}

}  // namespace sh
