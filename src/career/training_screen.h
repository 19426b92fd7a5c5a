#pragma once
// The training screen's own values and its texts with the places they go, shared by the screen
// and the text-fit test.

#include "shell/text_place.h"
#include "world/records.h"

namespace sh {

// The training screen's own values, reset on every entry.
struct TrainingState {
    i16 selectedSlot = 0;  // the slot the list fills next, 0..4
};

// The help line under the title strip, with the points left.
inline constexpr const char* kTrainingHelpText =
    "You have %d Training Points to distribute. First click on one of the numbered boxes, then on the training you "
    "wish to apply. \nCheck the right panel for description and effects, and click Done to finalize the training.";
inline constexpr Region kTrainingHelpFrame{116, 62, 634, 131};
inline constexpr TextPlace kTrainingHelpPlace = wrappedIn(kTrainingHelpFrame, 120, 630, 65, 3);

inline constexpr const char* kTrainingPointsLeftText = "Training Points Left: %d";
inline constexpr TextPlace kTrainingPointsLeftPlace = lineBetween({264, 132, 636, 160}, 300, 620, 138);

// The five slot boxes: the icon, the slot number in the large font (its shadow 2 pixels lower
// right), the blink.
constexpr int kSlotLeft = 26, kSlotTop = 167, kSlotPitch = 50, kSlotSize = 48;
constexpr Region slotBox(int slot) {
    return {kSlotLeft + kSlotPitch * slot, kSlotTop, kSlotLeft + kSlotPitch * slot + kSlotSize, kSlotTop + kSlotSize};
}
constexpr TextPlace slotNumberPlace(int slot) {
    const Region box = slotBox(slot);
    return lineBetween(box, box.left + 4, box.right, 170, Align::Left, FontSize::Large);
}

// The training list: the cost, then the name, one row every 19 pixels.
constexpr int kTrainingListTop = 218, kTrainingRowPitch = 19;
// Two pixels above the row guides' middle, so the last row's descenders stay inside the list.
constexpr int listRowY(int row) { return kTrainingListTop + 4 + kTrainingRowPitch * row; }
constexpr TextPlace listCostPlace(int row) { return lineBetween(regions::N_TLIST, 30, 50, listRowY(row)); }
constexpr TextPlace listNamePlace(int row) {
    return lineBetween(regions::N_TLIST, 55, regions::N_TLIST.right, listRowY(row), Align::Left);
}

// The hovered training's description and effects.
// A description is six lines with its blank one: they fit the box only without a gap.
inline constexpr TextPlace kDescriptionPlace = wrappedIn(regions::N_TDESC, 310, 620, 159, 0);
inline constexpr TextPlace kEffectsPlace = wrappedIn(regions::N_TEFF, 310, 620, 240, 1);

struct TrainingTexts {
    const char* description;
    const char* effects;
};
// By list row, Rest first.
extern const TrainingTexts kTrainingTexts[6];

// The skills table: headers, then a row every 25 pixels with the label, the bar, the value and
// the planned change.
inline constexpr const char* kSkillLabels[5] = {"Handling", "Reflexes", "Jumping", "Charisma", "Conditions"};
constexpr int kSkillRowPitch = 25;
constexpr int skillRowY(int row) { return 349 + kSkillRowPitch * row; }
inline constexpr TextPlace kSkillNameHeaderPlace = lineBetween(regions::N_TSKILLS, 320, 520, 327, Align::Left);
inline constexpr TextPlace kValueHeaderPlace = lineBetween(regions::N_TSKILLS, 532, 580, 327, Align::Left);
inline constexpr TextPlace kModHeaderPlace = lineBetween(regions::N_TSKILLS, 582, 626, 327, Align::Left);
constexpr TextPlace skillLabelPlace(int row) {
    return lineBetween(regions::N_TSKILLS, 320, 408, 350 + kSkillRowPitch * row, Align::Left);
}
constexpr TextPlace skillValuePlace(int row) {
    return lineBetween(regions::N_TSKILLS, 520, 570, skillRowY(row), Align::Right);
}
constexpr TextPlace skillChangePlace(int row) { return lineBetween(regions::N_TSKILLS, 582, 620, skillRowY(row)); }

}  // namespace sh
