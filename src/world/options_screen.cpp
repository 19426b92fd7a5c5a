// The options screen: the ten save slots (load, save, delete), difficulty, windowed or full
// screen, arcade or strategic saves and the two volumes. Today it holds its entry, its items and
// its hints; the slots and settings come with the save-slot screen.

#include "world/options_screen.h"
#include "shell/input.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

constexpr int kLoad = 1, kSave = 2, kDelete = 3, kBack = 4, kExit = 5, kWindowed = 6, kArcade = 7;
constexpr int kEasy = 8, kMedium = 9, kHard = 10;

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

const bool registered = registerScreen(ScreenId::Options, {.enter = enterOptions,
                                                           .pictures = kPictures,
                                                           .helpPopup = PopupId::OptionsHelp,
                                                           .quickHelp = optionsQuickHelp});

}  // namespace

}  // namespace sh
