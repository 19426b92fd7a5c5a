/*
 * Runs the game from start-up to exit: preferences are read, the launcher window loops over its
 * frames, and if the player chose to start, the game window opens and loops until closed or told
 * to quit. Each frame handles window keys, draws the screen, runs its input, then adds the pointer
 * and presents. The loops and screens talk through flags in the shell, chiefly launcherDone and
 * quitRequested. Pictures and fonts belong to a window, so they are made after it opens and freed
 * before it is destroyed.
 */
#include "shell/main_loop.h"

#include <cstdio>

#include "engine/refusals.h"
#include "shell/input.h"
#include "shell/notices.h"
#include "shell/screen_entry.h"
#include "shell/text_entry.h"
#include "shell/window_scale.h"
#include "world/durable_file.h"
#include "world/save_slot.h"

namespace sh {

namespace {

constexpr const char* kPrefsFile = "prefs";
constexpr const char* kIconFile = "gfx/icon.png";
constexpr std::uint32_t kBetweenWindowsMs = 100;
constexpr int kScaleKey = key::function(11);

// The system cursor only shows outside the window's inner area, where our pointer is not drawn.
void applyCursorRule(Kit& kit, int x, int y, int width, int height) {
    // The border itself counts as outside: x of 0 or of the full width shows the system cursor.
    if (0 < x && x < width && 0 < y && y < height)
        kit.hideSystemCursor();
    else
        kit.showSystemCursor();
}

// The callback holds a reference into the game's shell, so the game must outlive it. closeWindow
// removes it, which is why each new window installs it again.
void installEventCallback(Game& game) {
    TextEntry& entry = game.shell.text;
    game.kit.setEventCallback([&entry](const WindowEvent& e) { return onWindowEvent(entry, &e); });
}

void freeFonts(Game& game) {
    freeFont(game.kit, game.fonts.small);
    freeFont(game.kit, game.fonts.large);
}

void closeWindow(Game& game) {
    game.kit.requestClose();
    game.kit.destroyWindow();
    game.kit.setEventCallback(nullptr);
}

// A write the game was killed in left its temporary file; the file it was to replace is intact.
void removeInterruptedWrites(const UserFolders& folders) {
    removeInterruptedSaves(folders.user);
    const std::string prefs = userFilePath(folders, kPrefsFile);
    if (removeStaleTemp(prefs))
        std::fprintf(stderr, "prefs: removed %s, left by an interrupted write\n", durableTempPath(prefs).c_str());
}

// Alt+Enter switches full screen and F11 steps the window's scale; the preferences follow.
void changeWindow(Game& game) {
    Kit& kit = game.kit;
    if (kit.takeFullScreenToggle()) {
        kit.setFullScreen(!kit.isFullScreen());
        // Read back from the kit after the switch, so the preference records the mode the window
        // is really in.
        game.shell.prefs.windowed = kit.isFullScreen() ? 0 : 1;
    }
    if (kit.isKeyDown(kScaleKey)) {
        stepWindowScale(game);
        // Waiting for the release makes one press one step; otherwise a held key would step the
        // scale every frame.
        kit.waitKeyUp(kScaleKey);
    }
}

bool pointerOwnedByScreen(const Game& game) {
    const ScreenHandlers* h = handlersFor(game.screens, game.shell.currentScreen);
    return h && h->ownsPointer && h->ownsPointer(game);
}

}  // namespace

// Screenshots are taken from the finished frame just before it is shown: once a frame has been
// presented, some drivers cannot read it back.

std::string windowTitle(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char title[64];
    // tm_year counts from 1900, so 100 gives the title the year 2000.
    std::snprintf(title, sizeof title, "Safe Hands %d", local.tm_year + 1900);
    return title;
}

void prepareStartUp(Game& game) {
    Kit& kit = game.kit;
    Shell& s = game.shell;
    takeFileRefusals();  // what the kit refused before this game began belongs to no window of it
    s.tickStamp = kit.nowMs();
    // Defaults go in before the preferences are read, so that stored values can replace them.
    s.prefs.difficulty = 1;
    s.prefs.arcadeMode = 1;
    removeInterruptedWrites(game.folders);
    readPreferences(userFilePath(game.folders, kPrefsFile), s.prefs);
    // Applied after the file so that the command line wins. It changes the preference itself, so
    // shutDown writes the choice out unless it is switched again during the run.
    if (s.windowedOption) s.prefs.windowed = *s.windowedOption ? 1 : 0;
    s.windowScale = readWindowScale(userFilePath(game.folders, kWindowScaleFile));
    kit.hideSystemCursor();
    // The generator keeps a reference to the kit, which must therefore live as long as the
    // generator asks for the time.
    game.rng.setClock([&kit] { return kit.nowMs(); });
    game.rng.seed(kit.nowMs());
}

void loadGameData(Game& game, const WorldLoader& loadWorld) {
    // An empty loader is allowed and leaves the world as it is.
    if (loadWorld) loadWorld(game.world);
    loadSoundEffects(game.kit, game.sounds, game.shell.prefs);
}

// Both halves in one call; runGame calls them separately to show a launcher frame in between.
void startUp(Game& game, const WorldLoader& loadWorld) {
    prepareStartUp(game);
    loadGameData(game, loadWorld);
}

bool openLauncher(Game& game) {
    Kit& kit = game.kit;
    applyWindowScale(game);
    if (!kit.createWindow(400, 300, -1, true, windowTitle(std::time(nullptr)))) {
        std::fprintf(stderr, "safehands: cannot open the start-up window\n");
        return false;
    }
    kit.setWindowIcon(kit.programPath(kIconFile));
    goToScreen(game, ScreenId::Launcher);
    createFonts(kit, game.fonts);
    loadPointerPictures(kit, game.pointers);
    installEventCallback(game);
    return true;
}

// False ends the launcher without telling why: closed window, Escape or the start button.
// closeLauncher tells them apart by quitRequested.
bool launcherFrame(Game& game) {
    Kit& kit = game.kit;
    Shell& s = game.shell;
    if (kit.windowClosed()) return false;
    kit.resetView();
    const int x = kit.readPointerX(), y = kit.readPointerY();
    applyCursorRule(kit, x, y, 400, 300);
    // Sampled before handleInput, which waits for F12 to come up and would leave nothing to see
    // afterwards.
    const bool shot = kit.isKeyDown(key::F12);
    if (kit.isKeyDown(key::Escape)) {
        kit.waitKeyUp(key::Escape);
        return false;
    }
    if (s.launcherDone) return false;
    // The launcher's own window does not switch; openGameWindow reads the preference when it
    // creates the next one.
    if (kit.takeFullScreenToggle()) s.prefs.windowed = s.prefs.windowed ? 0 : 1;  // as the box does
    // Comes before drawing, so a notice raised here is part of this same frame.
    showRefusedFiles(game);
    kit.beginFrame(0, 0, 0, 1, true);
    drawScreen(game);
    handleInput(game);
    drawPointer(kit, game.pointers, x, y, s.layout.hoveredItem > 0);
    if (shot) saveScreenshot(game, "screenshot.tga", ScreenshotFormat::Tga, 0, 0);
    kit.presentFrame(true, true);
    return true;
}

// Frees what was made for this window before destroying it. True means the start button was used
// and the game window should follow.
bool closeLauncher(Game& game) {
    freePointerPictures(game.kit, game.pointers);
    freeFonts(game);
    closeWindow(game);
    game.kit.waitMs(kBetweenWindowsMs, false);
    return !game.shell.quitRequested;
}

bool openGameWindow(Game& game) {
    Kit& kit = game.kit;
    Shell& s = game.shell;
    // Cleared again because mainFrame ends the loop as soon as it finds the flag set.
    s.quitRequested = false;
    applyWindowScale(game);
    if (!kit.createWindow(640, 480, 16, s.prefs.windowed != 0, windowTitle(std::time(nullptr)))) {
        std::fprintf(stderr, "safehands: cannot open the game window\n");
        return false;
    }
    kit.setWindowIcon(kit.programPath(kIconFile));
    goToScreen(game, ScreenId::Title);
    loadPointerPictures(kit, game.pointers);
    kit.hideSystemCursor();
    installEventCallback(game);
    createFonts(kit, game.fonts);
    return true;
}

bool mainFrame(Game& game) {
    Kit& kit = game.kit;
    Shell& s = game.shell;
    if (kit.windowClosed()) return false;
    kit.resetView();
    applyCursorRule(kit, kit.readPointerX(), kit.readPointerY(), 640, 480);
    const bool shot = kit.isKeyDown(key::F12);
    // With the key already up, handleInput does not take a second picture for the same press; this
    // frame's picture is saved at the end.
    if (shot) kit.waitKeyUp(key::F12);
    if (kit.isKeyDown(key::F1)) {
        kit.waitKeyUp(key::F1);
        const ScreenHandlers* h = handlersFor(game.screens, s.currentScreen);
        if (h && h->helpPopup != PopupId::None) s.popupId = h->helpPopup;
    }
    if (kit.isKeyDown(key::F4)) {
        const ScreenHandlers* h = handlersFor(game.screens, s.currentScreen);
        // A screen without handlers is entered again too; one with handlers decides through its
        // own flag.
        if (!h || h->f4EntersAgain) enterScreen(game);
        kit.waitKeyUp(key::F4);
    }
    changeWindow(game);
    // A handler's request to quit is noticed here on the next pass, so the frame in which it was
    // made is still finished and presented.
    if (s.quitRequested) return false;
    showRefusedFiles(game);
    kit.beginFrame(0, 0, 0, 1, true);
    drawScreen(game);
    handleInput(game);
    // Read again because handleInput may have waited for a button's release while the pointer
    // moved on.
    const int x = kit.readPointerX(), y = kit.readPointerY();
    applyCursorRule(kit, x, y, 640, 480);
    if (!pointerOwnedByScreen(game)) drawPointer(kit, game.pointers, x, y, s.layout.hoveredItem > 0);
    // Taken after the pointer is drawn, so the picture includes it.
    if (shot) saveScreenshot(game, "screenshot.jpg", ScreenshotFormat::Jpeg, 640, 480);
    kit.presentFrame(true, true);
    return true;
}

// Writes the settings and frees everything while the window still exists; closeWindow has to stay
// last. The early exits of runGame do not come through here and so write neither file.
void shutDown(Game& game) {
    Kit& kit = game.kit;
    freeFonts(game);
    writePreferences(userFilePath(game.folders, kPrefsFile), game.shell.prefs);
    // A scale of 0 or less is not written, which leaves any stored value in place.
    if (game.shell.windowScale > 0)
        writeWindowScale(userFilePath(game.folders, kWindowScaleFile), game.shell.windowScale);
    freePointerPictures(kit, game.pointers);
    freeSoundEffects(game.sounds);
    freePictureSlots(kit, game.pictures, 0, kPictureSlotCount - 1);
    closeWindow(game);
}

// For exits with no window open: fonts and pointer pictures were freed by closeLauncher or not
// made yet, which leaves the sounds and the picture slots.
void releaseEarly(Game& game) {
    freeSoundEffects(game.sounds);
    freePictureSlots(game.kit, game.pictures, 0, kPictureSlotCount - 1);
}

// The launcher shows first; the sounds and the world load behind its first frame, before the
// second, which shows what they refused and plays the first click.
int runGame(Game& game, const WorldLoader& loadWorld) {
    prepareStartUp(game);
    if (!openLauncher(game)) {
        releaseEarly(game);
        return 1;
    }
    const bool more = launcherFrame(game);
    loadGameData(game, loadWorld);
    // The first frame's result is kept across the loading, so a launcher that has already ended
    // does not get another frame.
    while (more && launcherFrame(game)) {}
    if (!closeLauncher(game)) {
        releaseEarly(game);
        // Leaving from the launcher is a normal end with code 0, unless a problem stopped the
        // game; a window that cannot be opened gives 1.
        return game.shell.stoppedByProblem ? 1 : 0;
    }
    if (!openGameWindow(game)) {
        releaseEarly(game);
        return 1;
    }
    while (mainFrame(game)) {}
    shutDown(game);
    return game.shell.stoppedByProblem ? 1 : 0;
}

}  // namespace sh
