/*
 * Runs the steps a frame shares between screens: the current screen's draw handler and the popup
 * over it, then the input step that feeds the screen's input handler. Both find the handlers
 * through the shell's currentScreen. The input step stores button, pointer and hovered item in the
 * shell, where handlers and the next frame's highlight read them.
 */
#include "shell/input.h"

#include <cstdio>

#include "shell/notices.h"
#include "shell/popups.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

constexpr std::uint32_t kPumpStepMs = 2;

const ScreenHandlers* handlersOf(const Game& game) { return handlersFor(game.screens, game.shell.currentScreen); }

}  // namespace

void saveScreenshot(Game& game, const char* name, ScreenshotFormat format, int width, int height) {
    const std::string path = screenshotPath(game.folders, name);
    if (!game.kit.saveScreenshot(path, format, width, height))
        std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
}

void drawScreen(Game& game) {
    if (const ScreenHandlers* h = handlersOf(game); h && h->draw) h->draw(game);
    const Shell& s = game.shell;
    if (isNotice(s.popupId))
        drawPopup(game.kit, game.pictures, game.fonts, noticeText(s.notices, game.fonts.small));
    else if (s.popupId != PopupId::None)
        drawPopup(game.kit, game.pictures, game.fonts, s.popupId, game.world.career);
}

void handleInput(Game& game) {
    Kit& kit = game.kit;
    Shell& s = game.shell;
    s.buttonDown = kit.isLeftButtonDown();
    s.pointerX = static_cast<std::int16_t>(kit.readPointerX());
    s.pointerY = static_cast<std::int16_t>(kit.readPointerY());
    if (s.popupId != PopupId::None && kit.isLeftButtonDown()) {
        // The press is used up here; if it were still down in the next frame, it would act on the
        // screen under the popup.
        waitButtonRelease(game);
        // A notice about the game's files is no game window: the tutorial has still to be seen.
        if (isNotice(s.popupId)) {
            closeNotice(game);
            return;
        }
        s.prefs.tutorialSeen = 1;
        s.popupId = PopupId::None;
        return;
    }
    // Runs before the screen's handler, which reads hoveredItem to know what was clicked.
    if (hoverStep(s.layout, s.pointerX, s.pointerY)) game.play(Effect::Over);
    // Nothing is drawn while F12 is held, so one picture is as good as one per pass.
    if (kit.isKeyDown(key::F12)) {
        saveScreenshot(game, "screenshot.jpg", ScreenshotFormat::Jpeg, 0, 0);
        kit.waitKeyUp(key::F12);
    }
    if (const ScreenHandlers* h = handlersOf(game); h && h->input) h->input(game);
}

void waitButtonRelease(Game& game) {
    while (game.kit.isLeftButtonDown()) game.kit.waitMs(kPumpStepMs, true);
}

void acceptClick(Game& game) {
    game.play(Effect::Click);
    waitButtonRelease(game);
}

void drawHoverHighlight(Game& game) {
    Shell& s = game.shell;
    // Reads the button afresh, so buttonDown is current even when this runs in the draw step,
    // before handleInput.
    s.buttonDown = game.kit.isLeftButtonDown();
    const int hovered = s.layout.hoveredItem;
    if (hovered <= 0 || hovered >= kLayoutItemCapacity) return;
    const LayoutItem& it = s.layout.items[hovered];
    // Only an active item marked for highlighting is lit, and the slot number is checked because
    // it indexes the picture table.
    if (it.state <= -1 || it.highlight != 1 || it.picture < 0 || it.picture >= kPictureSlotCount) return;
    game.kit.blit(game.pictures[it.picture].picture, it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                  static_cast<float>(it.srcY + it.height), it.x, it.y);
}

void drawQuickHelp(Game& game) { drawInPlace(game.kit, game.fonts, kQuickHelpPlace, quickHelpText(game)); }

// Relies on buttonDown as last stored in the shell. The release is awaited before the change of
// screen, so the same press cannot act on the next one.
void leaveOnClick(Game& game, ScreenId next) {
    if (!game.shell.buttonDown) return;
    acceptClick(game);
    goToScreen(game, next);
}

}  // namespace sh
