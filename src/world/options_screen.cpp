// The options screen: the ten save slots (load, save, delete), difficulty, windowed or full
// screen, arcade or strategic saves and the two volumes. Reached from the title menu and from the
// career main screen; its back button returns there.

#include "world/options_screen.h"

#include <algorithm>
#include <vector>

#include "shell/input.h"
#include "shell/notices.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"
#include "shell/sound.h"
#include "world/options.h"

namespace sh {

namespace {

// These numbers index layout.items. optionsInput accepts a click by the range kLoad..kEffectsUp,
// so the items must stay consecutive from 1; this screen gives index 0 no item, which is why
// kItemCount is 15.
constexpr int kLoad = 1, kSave = 2, kDelete = 3, kBack = 4, kExit = 5, kWindowed = 6, kArcade = 7;
// kEasy, kMedium and kHard must stay neighbours in this order, because a difficulty is stored as
// item - kEasy and its mark is drawn as kEasy + difficulty.
constexpr int kEasy = 8, kMedium = 9, kHard = 10, kMusicDown = 11, kMusicUp = 12, kEffectsDown = 13, kEffectsUp = 14;
constexpr int kItemCount = 15;
constexpr float kFaded = 0.3f;
constexpr std::uint32_t kBlinkMs = 500;
constexpr std::size_t kSlotLabelLines = 2;

// The volume bars: red, 6 pixels high, growing from x 495 by one pixel per 1.33 of volume.
constexpr int kBarLeft = 495, kBarHeight = 6, kMusicBarTop = 240, kEffectsBarTop = 280;
constexpr float kVolumePerPixel = 1.33f;

// The part of the pointer's range that picks a row (wider rows would reach the buttons).
constexpr int kPickLeft = 140, kPickRight = 410, kPickTop = 79, kPickBottom = 416;

void setOptionsItems(Layout& layout) {
    using namespace regions;
    layout.itemCount = kItemCount;
    setRegionItem(layout, kLoad, M_LOAD, 460, 26, 1, 1, kMainSheet);
    setRegionItem(layout, kSave, M_SAVE, 460, 76, 1, 1, kMainSheet);
    setRegionItem(layout, kDelete, M_DEL, 460, 126, 1, 1, kMainSheet);
    setRegionItem(layout, kBack, M_BACK, kBackButtonX, kBackButtonY, 1, 1, kMainSheet);
    setRegionItem(layout, kExit, M_EXIT, 3, 349, 1, 1, kMainSheet);
    setRegionItem(layout, kWindowed, M_MKFS, 466, 299, 1, 0, kMainSheet);
    setRegionItem(layout, kArcade, M_MKARC, 466, 329, 1, 0, kMainSheet);
    setRegionItem(layout, kEasy, M_MKEASY, 473, 392, 1, 0, kMainSheet);
    setRegionItem(layout, kMedium, M_MKMED, 528, 392, 1, 0, kMainSheet);
    setRegionItem(layout, kHard, M_MKHARD, 581, 392, 1, 0, kMainSheet);
    setRegionItem(layout, kMusicDown, M_MUSDN, 466, 229, 1, 1, kMainSheet);
    setRegionItem(layout, kMusicUp, M_MUSUP, 586, 229, 1, 1, kMainSheet);
    setRegionItem(layout, kEffectsDown, M_SFXDN, 466, 269, 1, 1, kMainSheet);
    setRegionItem(layout, kEffectsUp, M_SFXUP, 586, 269, 1, 1, kMainSheet);
}

void showSlotLabel(Game& game, OptionsState& state, int slot, std::string label) {
    // The fitted text is made first, because the next line moves label away. Setting both arrays
    // here keeps a slot's full text and its drawn text in step.
    state.shownLabels[slot] = fittedSlotLabel(game.fonts, label);
    state.slotLabels[slot] = std::move(label);
}

// What the slot's file holds now.
void readSlotLabel(Game& game, OptionsState& state, int slot) {
    showSlotLabel(game, state, slot, slotListLabel(inspectSlotFile(game.folders.user, slot)));
}

void enterOptions(Game& game) {
    setOptionsItems(game.shell.layout);
    OptionsState& state = game.states.reset<OptionsState>();
    // Drawing uses these kept labels and never touches the files. Later a row is read again only
    // after a load or save that failed, or after a delete.
    for (int slot = 0; slot < kSlotCount; ++slot) readSlotLabel(game, state, slot);
    state.labelTime = game.calendar();
}

// ---- drawing ----------------------------------------------------------------------------------

void drawItem(Game& game, int number, float alpha) {
    const LayoutItem& it = game.shell.layout.items[number];
    const Picture& sheet = game.pictures[kMainSheet].picture;
    const float right = static_cast<float>(it.srcX + it.width), bottom = static_cast<float>(it.srcY + it.height);
    if (alpha < 1)
        game.kit.blitEx(sheet, it.srcX, it.srcY, right, bottom, it.x, it.y, 0, 1, alpha);
    else
        game.kit.blit(sheet, it.srcX, it.srcY, right, bottom, it.x, it.y);
}

// The buttons faded; of the marks only those of the options in force.
void drawItemsAndMarks(Game& game) {
    const Preferences& prefs = game.shell.prefs;
    for (int item : {kLoad, kSave, kDelete, kBack, kExit, kMusicDown, kMusicUp, kEffectsDown, kEffectsUp})
        drawItem(game, item, kFaded);
    if (!prefs.windowed) drawItem(game, kWindowed, 1);
    if (prefs.arcadeMode) drawItem(game, kArcade, 1);
    // The range test keeps a bad difficulty from picking another item: 3 would give item 11, which
    // is kMusicDown.
    if (prefs.difficulty >= 0 && prefs.difficulty <= 2) drawItem(game, kEasy + prefs.difficulty, 1);
}

void drawSlotRows(Game& game, const OptionsState& state) {
    Kit& kit = game.kit;
    for (int row = 0; row < kSlotCount; ++row) {
        const float top = static_cast<float>(kSlotRowTop + kSlotRowHeight * row);
        if (row > 0) kit.drawLine(kSlotRowLeft, top, kSlotRowRight, top, 0.5f, 0.5f, 0.5f, 1);
        kit.setTint(1, 1, row == state.hoverSlot ? 0 : 1, 1);
        drawInPlace(kit, game.fonts, slotLabelPlace(row), state.shownLabels[row]);
    }
    // The tint stays set in the kit, so without this line everything drawn after the list would be
    // yellow while the last row is hovered.
    kit.setTint(1, 1, 1, 1);
}

// The chosen row's box is switched on or off every 500 ms.
void drawSelection(Game& game, OptionsState& state) {
    if (state.selectedSlot < 0) return;
    const std::uint32_t now = game.kit.nowMs();
    // The unsigned difference stays right when the millisecond counter wraps: with the stamp 100
    // ms before the wrap and now at 401, it is 501 and the box switches.
    if (now - state.blinkStamp > kBlinkMs) {
        state.blinkOn = !state.blinkOn;
        state.blinkStamp = now;
    }
    if (!state.blinkOn) return;
    const float top = static_cast<float>(kSlotRowTop + kSlotRowHeight * state.selectedSlot);
    game.kit.fillRect(kSlotRowLeft, top, kSlotRowRight, top + kSlotRowHeight, 0, 0.7f, 0.7f, 0.3f);
}

// A volume of 0 still leaves a bar one pixel wide, from 495 to 496. A volume of 100 ends at 496 +
// 100 / 1.33, about 571.
void drawVolumeBar(Kit& kit, int volume, int top) {
    const float right = static_cast<float>(kBarLeft + 1) + static_cast<float>(volume) / kVolumePerPixel;
    kit.fillRect(kBarLeft, static_cast<float>(top), right, static_cast<float>(top + kBarHeight), 1, 0, 0, 1);
}

// Later calls cover earlier ones, so their order is the layering. The background comes first; the
// selection box follows the rows and lets the label show through; the hover highlight and the
// quick help come last to lie on top.
void drawOptions(Game& game) {
    Kit& kit = game.kit;
    OptionsState& state = game.state<OptionsState>();
    blitRegion(kit, game.pictures[kMainSheet].picture, regions::M_OPTBG, 0, 0);
    drawItemsAndMarks(game);
    drawInPlace(kit, game.fonts, kSlotPromptPlace, kSlotPrompt);
    drawSlotRows(game, state);
    drawSelection(game, state);
    drawVolumeBar(kit, game.shell.prefs.musicVolume, kMusicBarTop);
    drawVolumeBar(kit, game.shell.prefs.effectsVolume, kEffectsBarTop);
    drawHoverHighlight(game);
    drawQuickHelp(game);
}

// ---- input ------------------------------------------------------------------------------------

std::string slotFileName(const Game& game, int slot) { return gamePathOf(game.kit, slotPath(game.folders.user, slot)); }

// A refused slot leaves the world as it was; the player is told why, and its row says so.
void loadChosenSlot(Game& game, OptionsState& state) {
    const int slot = state.selectedSlot;
    const SlotLoadResult result = loadSlot(game.world, game.folders.user, slot);
    if (result.loaded()) {
        game.session.day = DayState{};  // the loaded day's reminders start afresh
        goToScreen(game, ScreenId::CareerMain);
        return;
    }
    // Only a refused file gets a message. When the file is gone, reading the row again is answer
    // enough, as it then shows the empty label.
    if (result.status == SlotLoad::Refused) tellProblem(game, slotFileName(game, slot) + ": " + result.reason + ".");
    readSlotLabel(game, state, slot);
}

void saveChosenSlot(Game& game, OptionsState& state) {
    if (!game.shell.gameInProgress) return;
    const int slot = state.selectedSlot;
    Career& career = game.world.career;
    const std::string label = saveLabel(game.world, state.labelTime);
    // The label must be in the career before saveSlot runs, since the career record goes into the
    // file byte for byte and the list later reads the label from there. Its 254 characters at most
    // leave room for an end in the 256-byte field.
    setFieldText(career.slotLabel, sizeof career.slotLabel, label);
    std::string whyNot;
    if (saveSlot(game.world, game.folders.user, slot, true, &whyNot)) {
        // The row takes the label just written without reading the file back. After a failure
        // readSlotLabel has to find out what the slot holds now.
        showSlotLabel(game, state, slot, label);
        game.shell.popupId = PopupId::GameSaved;
        return;
    }
    tellProblem(game, slotFileName(game, slot) + " could not be written: " + whyNot + ".");
    readSlotLabel(game, state, slot);
}

void deleteChosenSlot(Game& game, OptionsState& state) {
    const int slot = state.selectedSlot;
    std::string whyNot;
    // deleteSlot renames the file to a .bak beside it, and it also succeeds when there is no file,
    // so deleting an empty slot brings no message.
    if (!deleteSlot(game.folders.user, slot, &whyNot))
        tellProblem(game, slotFileName(game, slot) + " could not be deleted: " + whyNot + ".");
    readSlotLabel(game, state, slot);
}

// volume must refer to one of the two volume fields of prefs: setMasterVolumes reads both from
// there and so sees the value just stepped.
void changeVolume(Game& game, std::int16_t& volume, int by) {
    Preferences& prefs = game.shell.prefs;
    volume = stepVolume(volume, by);
    game.kit.setMasterVolumes(prefs.musicVolume, prefs.effectsVolume);
}

void toggleFullScreen(Game& game) {
    Preferences& prefs = game.shell.prefs;
    prefs.windowed = prefs.windowed ? 0 : 1;
    game.kit.setFullScreen(prefs.windowed == 0);
}

// Where back leads: the screen that opened this one (the title or the career main screen).
ScreenId backScreen(const Shell& s) {
    if (s.returnScreen == ScreenId::Title || s.returnScreen == ScreenId::CareerMain) return s.returnScreen;
    return s.gameInProgress ? ScreenId::CareerMain : ScreenId::Title;
}

// The load, save and delete actions use selectedSlot without testing it for -1, so they may only
// be run through this guard.
void slotButton(Game& game, void (*act)(Game&, OptionsState&)) {
    OptionsState& state = game.state<OptionsState>();
    if (state.selectedSlot >= 0) act(game, state);
}

void itemClicked(Game& game, int item) {
    Preferences& prefs = game.shell.prefs;
    switch (item) {
        case kLoad: slotButton(game, loadChosenSlot); break;
        case kSave: slotButton(game, saveChosenSlot); break;
        case kDelete: slotButton(game, deleteChosenSlot); break;
        case kBack: goToScreen(game, backScreen(game.shell)); break;
        case kExit: game.shell.quitRequested = true; break;
        case kWindowed: toggleFullScreen(game); break;
        case kArcade: prefs.arcadeMode = prefs.arcadeMode ? 0 : 1; break;
        case kEasy:
        case kMedium:
        case kHard: prefs.difficulty = static_cast<std::int16_t>(item - kEasy); break;
        case kMusicDown: changeVolume(game, prefs.musicVolume, -kVolumeStep); break;
        case kMusicUp: changeVolume(game, prefs.musicVolume, kVolumeStep); break;
        case kEffectsDown: changeVolume(game, prefs.effectsVolume, -kVolumeStep); break;
        case kEffectsUp: changeVolume(game, prefs.effectsVolume, kVolumeStep); break;
        default: break;
    }
}

void selectSlot(Game& game, OptionsState& state, int row) {
    state.selectedSlot = static_cast<i16>(row);
    state.blinkOn = true;  // shown at once, then blinking
    // A fresh stamp gives the box its full 500 ms before the first switch, whatever the phase of
    // the row chosen before.
    state.blinkStamp = game.kit.nowMs();
}

void optionsInput(Game& game) {
    Shell& s = game.shell;
    OptionsState& state = game.state<OptionsState>();
    state.hoverSlot = static_cast<i16>(slotRowAt(s.pointerX, s.pointerY));
    const int item = s.layout.hoveredItem;
    const int row = state.hoverSlot;
    // A click that hits neither a row nor one of this screen's items returns before acceptClick. A
    // row goes before an item when both are under the pointer.
    if (!s.buttonDown || (row < 0 && (item < kLoad || item > kEffectsUp))) return;
    acceptClick(game);
    if (row >= 0)
        selectSlot(game, state, row);
    else
        itemClicked(game, item);
}

void optionsQuickHelp(const Game&, QuickHelpRules& r) {
    r.area(137, 80, 413, 414, "Click here to select a savegame slot to use.");
    r.item(kLoad, "First click on a savegame slot on left then here to load the game");
    r.item(kSave, "First click on a savegame slot on left then here to save the game");
    r.item(kDelete, "First click on a savegame slot on left then here to delete the game");
    r.item(kBack, "Go back to main screen");
    r.item(kExit, "Are you sure you want to exit?");
    r.item(kWindowed, "Toggle windowed/fullscreen mode");
    r.item(kArcade, "Toggle arcade/strategy match mode");
    r.item(kEasy, "Easy game difficulty");
    r.item(kMedium, "Medium game difficulty");
    r.item(kHard, "Hard game difficulty");
}

constexpr ScreenPicture kPictures[] = {kMainSheetPicture};

// The initialiser does the work: it runs while the program starts and hands the screen's
// functions, picture and help to the registry under ScreenId::Options. No other code here calls
// the draw, input or enter functions.
const bool registered = registerScreen(ScreenId::Options, {.draw = drawOptions,
                                                           .input = optionsInput,
                                                           .enter = enterOptions,
                                                           .pictures = kPictures,
                                                           .helpPopup = PopupId::OptionsHelp,
                                                           .quickHelp = optionsQuickHelp});

}  // namespace

// The damaged mark is taken off, the rest is split into at most two lines that are each cut to the
// row's width, and the mark goes back on uncut. So "Ann (Rovers)\n Mon Mar  4 09:05:01 2024\n
// (damaged)" gives "Ann (Rovers)" and, below it, as much of the date as fits with the mark behind
// it.
std::string fittedSlotLabel(const Fonts& fonts, std::string_view text) {
    const std::string mark = std::string(" ") + kDamagedMark;
    const bool damaged = text.ends_with(mark);
    if (damaged) text.remove_suffix(mark.size());
    std::vector<std::string_view> lines;
    // Allowing start to equal text.size() gives an empty text one empty line, so lines always has
    // an entry and the calls to back() are valid. It also turns a closing line feed into an empty
    // last line.
    for (std::size_t start = 0; lines.size() < kSlotLabelLines && start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // the line feed a label ends in
    // Only the width matters here, and slotLabelPlace gives every row the same left and right, so
    // row 0 stands for all of them.
    TextPlace span = lineBetween(slotLabelPlace(0).frame, kSlotLabelLeft, kSlotLabelRight, 0);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        std::string_view line = lines[i];
        if (last && damaged) {  // the mark takes the room of the line's leading blank
            // The mark's width is set aside before the line is cut, so that both fit the row
            // together. The max keeps a negative width from widening the span.
            span.right -= std::max(0, textWidth(fonts.small, mark));
            while (line.starts_with(' ')) line.remove_prefix(1);
        }
        if (i > 0) out += '\n';
        out += fittingStart(fonts, span, line);
    }
    return damaged ? out + mark : out;
}

int slotRowAt(int x, int y) {
    // The bounds must be tested before the division, which truncates towards zero: y 50 would give
    // -27 / 34 = 0 and pick the first row, and y 417 would give 340 / 34 = 10, one past the last.
    if (x < kPickLeft || x > kPickRight || y < kPickTop || y > kPickBottom) return -1;
    // A row answers from two pixels above its top: row r for y 77 + 34r .. 110 + 34r.
    return (y - (kSlotRowTop - 2)) / kSlotRowHeight;
}

}  // namespace sh
