// The training screen: the week's training slots and their cost in training points. Today it
// holds its hints and its help window; the slots and their rules come with the training screen.

#include "career/training_screen.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

constexpr int kBack = 1, kApply = 2, kReset = 3, kDeleteSlot = 4;

void trainingQuickHelp(const Game& game, QuickHelpRules& r) {
    const int slotNumber = game.state<TrainingState>().activeSlot + 1;
    r.area(24, 165, 274, 214, "Click here to change the active training slot, then select from the list below.");
    r.when(r.inArea(20, 220, 246, 331),
           withNumber("Click here to select the training for the current active slot (number %d)", slotNumber));
    r.area(308, 156, 623, 231, "Here you see a brief description of selected training.");
    r.area(308, 236, 623, 318, "Here you see the effects of the selected training.");
    r.area(308, 323, 572, 467, "Look at your current skills level here.");
    r.area(576, 323, 626, 467, "Modification shows the possible change to that skills.");
    r.item(kBack, "Click here to go back.");
    r.item(kApply, "Click here to apply the training and use Traning Points (no Undo available)");
    r.item(kReset, "Click here to reset all training slot.");
    r.itemNumbered(kDeleteSlot, "Click here to delete the current slot (number %d).", slotNumber);
}

const bool registered =
    registerScreen(ScreenId::Training, {.helpPopup = PopupId::TrainingHelp, .quickHelp = trainingQuickHelp});

}  // namespace

}  // namespace sh
