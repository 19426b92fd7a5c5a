// The training screen: five numbered slots filled from the list of six trainings, the cost of
// the plan in training points, its planned changes in the Mod. column, and Done, which applies
// it. The plan is the career's (trainingState), so it stays when the screen is left.

#include "career/training_screen.h"

#include <algorithm>

#include "career/training.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"
#include "shell/text_entry.h"

namespace sh {

// Indexed by list row, so the order must match trainingOfRow: Rest first, then the codes 1 to 5.
// The costs in the descriptions are plain text, while the list's cost column comes from
// trainingCost, so a changed cost has to be edited in both places. The extern declaration in the
// header is what lets other files link to this const array.
const TrainingTexts kTrainingTexts[kTrainingRows] = {
    {"Rest Description\nLet your goalkeeper rest to get back lost physical condition due to a serious injury or simply "
     "because he's fatigued.\n \nCost: 0 Training Points",
     "Rest Effects\nIt increases by a great amount the physical conditions, but slightly lower all the other skills "
     "(except Charisma) because your goalkeeper doesn't train on them."},
    {"Shooting Practice Description\nSpend some time practicing making saves against your team mates from multiple "
     "angles and positions.\n \nCost: 7 Training Points",
     "Shooting Practice Effect\nIncreases you Reflex skill which is essential for stopping shots from close range."},
    {"Running Description\nRun the obstacle course on the playing field to increase your Jumping skill.\n \nCost: 7 "
     "Training Points",
     "Running Effects\nAn increase to your Jumping skill whhich is essential for getting back into position and making "
     "those hard to reach saves."},
    {"Weights Description\nBuild your muscles with weight training and gymnastics in the arena.\n \nCost: 7 Training "
     "Points",
     "Weights Effects\nThis training will strengthen your arm muscles, giving you a solid grip and will greatly "
     "improve your Handling skill."},
    {"Team Talk Description\nSpend some time with your teammates talking about the next match, game tactics or simply "
     "having fun.\n \nCost: 5 Training Points",
     "Team Talk Effects\nYour charisma increases as well as your social standing among your teammates.\nYou'll also be "
     "able to incite your teammates during matches and make them play better."},
    {"Friendly Match Description\nPlay a friendly training match with the reserve squad. Provides good all-around "
     "training.\n \nCost: 15 Training Points",
     "Friendly Match Effects\nThis training improves all your skills: Handling, Reflexes and Jumping by a moderate "
     "amount.  It also affects Charisma by a small amount."},
};

namespace {

// Item numbers double as indices into layout.items. The highest is 4, so the count below is 5;
// index 0 is counted too, but this screen sets nothing there and takes no press for it.
constexpr int kBack = 1, kDone = 2, kReset = 3, kClearSlot = 4;
constexpr int kItemCount = 5;
// Shared opacity: the Back button's picture and the white veil over the selected slot both use it,
// so changing it alters both.
constexpr float kFaded = 0.3f;
constexpr std::uint32_t kBlinkMs = 500;

// Where a press picks a slot and where it picks a training (both edges included).
constexpr Region kSlotChoice{27, 167, 272, 214};
// The bottom edge keeps the row in range: at y 331, (331 - 218) / 19 is 5.9, cut to row 5. One
// pixel lower would give row 6, past the end of the text table.
constexpr Region kListChoice{20, 218, 248, 331};
// The hovered training's picture.
constexpr int kPictureX = 25, kPictureY = 335;
// The skill bars: a strip of the sheet one pixel wider than the value.
constexpr int kBarX = 410, kBarY = 348;

bool pointerIn(const Shell& s, const Region& r) {
    return pointInRect(s.pointerX, s.pointerY, static_cast<float>(r.left), static_cast<float>(r.top),
                       static_cast<float>(r.right), static_cast<float>(r.bottom));
}

// The list row under the pointer, -1 for none.
int hoveredRow(const Shell& s) {
    // The result indexes kTrainingTexts directly, so callers have to rule out -1 first. For
    // example y 260 gives 42 / 19, cut to row 2, which is Running.
    return pointerIn(s, kListChoice) ? (s.pointerY - kTrainingListTop) / kTrainingRowPitch : -1;
}

void setTrainingItems(Layout& layout) {
    setRegionItem(layout, kBack, regions::M_BACK, kBackButtonX, kBackButtonY, 1, 1, kMainSheet);
    setRegionItem(layout, kDone, regions::M_DONE, 161, 133, 1, 1, kMainSheet);
    setRegionItem(layout, kReset, regions::M_RESET, 41, 133, 1, 1, kMainSheet);
    setRegionItem(layout, kClearSlot, regions::M_CLEAR, 250, 220, 1, 1, kMainSheet);
    layout.itemCount = kItemCount;
}

// Runs on every entry: the selection goes back to slot 0, while the planned trainings stay, since
// they live in the saved trainingState and not in TrainingState.
void enterTraining(Game& game) {
    setTrainingItems(game.shell.layout);
    game.states.reset<TrainingState>();
}

// Indexed by training code, not by list row, so Rest comes last here although it is first in the
// list. Entry 0 is an empty region that only keeps the codes aligned. The index is not checked, so
// the caller must pass 0 to 6.
const Region& slotIcon(int kind) {
    static constexpr Region kIcons[kTrainingKindCount] = {
        {}, regions::M_IC1, regions::M_IC2, regions::M_IC3, regions::M_IC4, regions::M_IC5, regions::M_IC6};
    return kIcons[kind];
}

void drawSlots(Game& game) {
    Kit& kit = game.kit;
    const Picture& sheet = game.pictures[kMainSheet].picture;
    for (int slot = 0; slot < kPlanSlots; ++slot) {
        const int kind = game.world.saved.trainingState[slot];
        const Region box = slotBox(slot);
        // The slot's word comes straight from the saved data, so it is range-checked before it
        // indexes the icon table. An empty slot or an unknown code shows just its number.
        if (kind > NoTraining && kind < kTrainingKindCount) blitRegion(kit, sheet, slotIcon(kind), box.left, box.top);
        TextPlace shadow = slotNumberPlace(slot);
        shadow.left += 2, shadow.y += 2;
        const std::string number = std::to_string(slot + 1);
        // The black copy, two pixels lower right, goes down first so that the white number covers
        // it; both come after the icon to stay readable on top of it.
        kit.setTint(0, 0, 0, 1);
        drawInPlace(kit, game.fonts, shadow, number);
        kit.setTint(1, 1, 1, 1);
        drawInPlace(kit, game.fonts, slotNumberPlace(slot), number);
    }
}

// Each cost in yellow when the points left alone pay for it.
void drawList(Game& game, int pointsLeft) {
    Kit& kit = game.kit;
    for (int row = 0; row < kTrainingRows; ++row) {
        drawInPlace(kit, game.fonts, listNamePlace(row), trainingRowName(row));
        const int cost = trainingCost(trainingOfRow(row));
        // The selected slot's refund is not counted here. With 5 points left and a 7-point
        // training in that slot, another 7-point training is not yellow, yet chooseTraining
        // accepts it because 5 + 7 covers the cost.
        if (cost <= pointsLeft) kit.setTint(1, 1, 0, 1);
        drawInPlace(kit, game.fonts, listCostPlace(row), std::to_string(cost));
        // The tint stays set on the kit, so it goes back to white before the next row's name is
        // drawn.
        kit.setTint(1, 1, 1, 1);
    }
}

void drawHoveredTraining(Game& game) {
    const int row = hoveredRow(game.shell);
    // Without this return, -1 would index the text table out of bounds whenever the pointer is off
    // the list.
    if (row < 0) return;
    Kit& kit = game.kit;
    drawInPlace(kit, game.fonts, kDescriptionPlace, kTrainingTexts[row].description);
    drawInPlace(kit, game.fonts, kEffectsPlace, kTrainingTexts[row].effects);
    const Picture& sheet = game.pictures[kMainSheet].picture;
    static constexpr Region kScenes[] = {regions::M_TP1, regions::M_TP2, regions::M_TP3, regions::M_TP4};
    // Rows 1 to 4 map to scenes 0 to 3. Rest, row 0, has texts but no picture.
    if (row >= 1 && row <= 4) blitRegion(kit, sheet, kScenes[row - 1], kPictureX, kPictureY);
    // The friendly match picture is stored as two pieces on the sheet; the second starts where the
    // first one's width ends, so they join without a gap.
    if (row == 5) {
        blitRegion(kit, sheet, regions::M_TP5A, kPictureX, kPictureY);
        blitRegion(kit, sheet, regions::M_TP5B, kPictureX + regions::M_TP5A.width(), kPictureY);
    }
}

// Borrows the shell's text entry caret as its timer: updateBlink has to run on each draw, before
// caretVisible is read, or the veil would stop blinking.
void drawSelectedSlotBlink(Game& game) {
    TextEntry& blink = game.shell.text;
    updateBlink(blink, game.kit.nowMs(), kBlinkMs);
    if (!blink.caretVisible) return;
    const Region box = slotBox(game.state<TrainingState>().selectedSlot);
    game.kit.fillRect(static_cast<float>(box.left + 1), static_cast<float>(box.top), static_cast<float>(box.right),
                      static_cast<float>(box.bottom), 1, 1, 1, kFaded);
}

// The value's bar is value + 1 pixels of the strip, which holds values up to 105.
void drawSkillBar(Game& game, int row, int value) {
    if (value < 0) return;
    Region bar = regions::M_SKBAR;
    // A value of 0 still shows one pixel. The strip's right edge caps the bar, so a larger value
    // cannot copy neighbouring parts of the sheet.
    bar.right = std::min(bar.left + value + 1, regions::M_SKBAR.right);
    blitRegion(game.kit, game.pictures[kMainSheet].picture, bar, kBarX, kBarY + kSkillRowPitch * row);
}

// The change cut toward zero: white when none, green with its plus sign, red with its minus.
void drawChange(Game& game, int row, float change) {
    Kit& kit = game.kit;
    // Colour and sign follow the cut number, not the raw change: 0.9 shows as a white 0 and -1.7
    // as a red -1, which is what Done would apply.
    const int shown = shownChange(change);
    if (shown > 0) kit.setTint(0, 1, 0, 1);
    if (shown < 0) kit.setTint(1, 0, 0, 1);
    drawInPlace(kit, game.fonts, skillChangePlace(row), (shown > 0 ? "+" : "") + std::to_string(shown));
    kit.setTint(1, 1, 1, 1);
}

// One row index reads the label, the current value and the change, so kSkillLabels, trainedValue
// and TrainedValue must keep the same order. The bar and number show the value before the plan;
// only the Mod. column reflects the plan.
void drawSkills(Game& game, const TrainingModifiers& modifiers) {
    Kit& kit = game.kit;
    drawInPlace(kit, game.fonts, kSkillNameHeaderPlace, "Skill name");
    drawInPlace(kit, game.fonts, kValueHeaderPlace, "Value");
    drawInPlace(kit, game.fonts, kModHeaderPlace, "Mod.");
    for (int row = 0; row < kTrainedValues; ++row) {
        const int value = trainedValue(game.world.career, row);
        drawInPlace(kit, game.fonts, skillLabelPlace(row), kSkillLabels[row]);
        drawSkillBar(game, row, value);
        drawInPlace(kit, game.fonts, skillValuePlace(row), std::to_string(value));
        drawChange(game, row, modifiers.change[row]);
    }
}

// Draws back to front: the background first because the rest lies on it, the blink after the slot
// icons it veils, the quick help last.
void drawTraining(Game& game) {
    Kit& kit = game.kit;
    const Picture& sheet = game.pictures[kMainSheet].picture;
    blitRegion(kit, game.pictures[kSecondSheet].picture, regions::N_TRBG, 0, 0);
    const LayoutItem& back = game.shell.layout.items[kBack];
    kit.blitEx(sheet, back.srcX, back.srcY, static_cast<float>(back.srcX + back.width),
               static_cast<float>(back.srcY + back.height), back.x, back.y, 0, 1, kFaded);
    // Worked out afresh from the slots on each draw and shared by the list, the help lines and the
    // skills table, so they agree with each other and a changed slot shows on the next draw.
    const TrainingPlan plan = planOf(game.world);
    drawList(game, plan.pointsLeft);
    drawSlots(game);
    blitRegion(kit, sheet, regions::M_TTRN, 115, 26);
    drawInPlace(kit, game.fonts, kTrainingHelpPlace, withNumber(kTrainingHelpText, plan.pointsLeft));
    drawInPlace(kit, game.fonts, kTrainingPointsLeftPlace, withNumber(kTrainingPointsLeftText, plan.pointsLeft));
    drawHoveredTraining(game);
    drawSelectedSlotBlink(game);
    drawSkills(game, plan.modifiers);
    drawHoverHighlight(game);
    drawQuickHelp(game);
}

// A training from the list goes into the selected slot, and the next slot is selected; when
// the points do not pay for it the slot keeps what it held and the message window says why.
void chooseFromList(Game& game) {
    TrainingState& state = game.state<TrainingState>();
    const TrainingKind kind = trainingOfRow(hoveredRow(game.shell));
    if (chooseTraining(game.world, state.selectedSlot, kind)) {
        acceptClick(game);
        // The selection wraps from slot 4 to slot 0, so after five accepted picks from slot 0 a
        // sixth replaces the first training. A refused pick leaves the selection where it was.
        state.selectedSlot = static_cast<i16>(nextSlot(state.selectedSlot));
        return;
    }
    game.shell.popupId = PopupId::NotEnoughTraining;
    acceptClick(game);
}

void pressItem(Game& game, int item) {
    TrainingState& state = game.state<TrainingState>();
    acceptClick(game);
    switch (item) {
        case kBack: goToScreen(game, ScreenId::CareerMain); break;
        // Done stays on this screen and empties the plan, so the next draw shows the new values
        // with free slots. Like Reset and Clear, it leaves the selected slot unchanged.
        case kDone: applyTrainingPlan(game.world); break;
        case kReset: resetTrainingPlan(game.world); break;
        case kClearSlot: clearTrainingSlot(game.world, state.selectedSlot); break;
        default: break;
    }
}

void trainingInput(Game& game) {
    Shell& s = game.shell;
    if (!s.buttonDown) {
        s.layout.repeatDelay = 300;
        return;
    }
    if (pointerIn(s, kSlotChoice)) {
        acceptClick(game);
        // The right edge keeps the slot within 0 to 4: at x 272, 245 / 50 is cut to 4. At x 130,
        // 103 / 50 gives slot 2. The two-pixel gap between boxes counts towards the box on its
        // left.
        game.state<TrainingState>().selectedSlot = static_cast<i16>((s.pointerX - kSlotChoice.left) / kSlotPitch);
        return;
    }
    // The list ends at x 248 and the Clear button starts at 250, so returning here does not
    // swallow a press on that button.
    if (pointerIn(s, kListChoice)) {
        chooseFromList(game);
        return;
    }
    const int item = s.layout.hoveredItem;
    if (item >= kBack && item <= kClearSlot) pressItem(game, item);
}

void trainingQuickHelp(const Game& game, QuickHelpRules& r) {
    // Slots count from 0 in the data but are labelled 1 to 5 on screen, so the help texts need one
    // more than the index.
    const int slotNumber = game.state<TrainingState>().selectedSlot + 1;
    r.area(24, 165, 274, 214, "Click here to change the active training slot, then select from the list below.");
    r.when(r.inArea(20, 220, 246, 331),
           withNumber("Click here to select the training for the current active slot (number %d)", slotNumber));
    r.area(308, 156, 623, 231, "Here you see a brief description of selected training.");
    r.area(308, 236, 623, 318, "Here you see the effects of the selected training.");
    r.area(308, 323, 572, 467, "Look at your current skills level here.");
    r.area(576, 323, 626, 467, "Modification shows the possible change to that skills.");
    r.item(kBack, "Click here to go back.");
    r.item(kDone, "Click here to apply the training and use Traning Points (no Undo available)");
    r.item(kReset, "Click here to reset all training slot.");
    r.itemNumbered(kClearSlot, "Click here to delete the current slot (number %d).", slotNumber);
}

constexpr ScreenPicture kPictures[] = {kMainSheetPicture, {kSecondSheet, "gfx/main2.jpg"}};

// Initialising this constant is what registers the screen; its value is not used here. Input,
// drawing and entry are reached through these pointers, not by direct calls.
const bool registered = registerScreen(ScreenId::Training, {.draw = drawTraining,
                                                            .input = trainingInput,
                                                            .enter = enterTraining,
                                                            .pictures = kPictures,
                                                            .helpPopup = PopupId::TrainingHelp,
                                                            .quickHelp = trainingQuickHelp});

}  // namespace

}  // namespace sh
