// The options screen: the ten save slots (load, save, delete), difficulty, windowed or full
// screen, arcade or strategic saves and the two volumes. Today it holds its entry, its items and
// its hints; the slots and settings come with the save-slot screen.

#include "world/options_screen.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

constexpr int kLoad = 1, kSave = 2, kDelete = 3, kBack = 4, kExit = 5, kWindowed = 6, kArcade = 7;
constexpr int kEasy = 8, kMedium = 9, kHard = 10, kMusicDown = 11, kMusicUp = 12, kEffectsDown = 13, kEffectsUp = 14;

void setOptionsItems(Layout& layout) {
    using namespace regions;
    layout.itemCount = 15;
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

void enterOptions(Game& game) {
    setOptionsItems(game.shell.layout);
    game.states.reset<OptionsState>();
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

const bool registered = registerScreen(
    ScreenId::Options,
    {.enter = enterOptions, .pictures = kPictures, .helpPopup = PopupId::OptionsHelp, .quickHelp = optionsQuickHelp});

}  // namespace

}  // namespace sh
