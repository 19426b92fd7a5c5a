#pragma once
// What other files see of the options screen: its own values and where its texts go.

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "shell/text_place.h"
#include "world/records.h"
#include "world/save_slot.h"

namespace sh {

// The slot list: ten rows 34 pixels high from y 79, the labels between x 145 and 410.
inline constexpr int kSlotRowTop = 79, kSlotRowHeight = 34;
inline constexpr int kSlotRowLeft = 137, kSlotRowRight = 415;
inline constexpr int kSlotLabelLeft = 145, kSlotLabelRight = 410, kSlotLabelGap = 4;

inline constexpr const char* kSlotPrompt = "Select a savegame slot below";
inline constexpr TextPlace kSlotPromptPlace = lineBetween({100, 23, 452, 78}, 117, 434, 40);

// The label of row `row` (0..9), wrapped and centred inside the row below its separator line.
constexpr TextPlace slotLabelPlace(int row) {
    const int top = kSlotRowTop + kSlotRowHeight * row;
    return wrappedIn({kSlotRowLeft, top + 1, kSlotRowRight, top + kSlotRowHeight}, kSlotLabelLeft, kSlotLabelRight,
                     top + 3, kSlotLabelGap, Align::Centre);
}

// The row under the pointer, -1 for none.
int slotRowAt(int x, int y);

// A slot's text as its row shows it: its first two lines, each cut to the row's width, so that
// no label runs into the next row; a " (damaged)" at its end stays whole.
std::string fittedSlotLabel(const Fonts& fonts, std::string_view text);

// The options screen's own values, reset on every entry.
struct OptionsState {
    i16 selectedSlot = -1;                            // -1: no save slot selected
    i16 hoverSlot = -1;                               // the row under the pointer, -1: none
    std::array<std::string, kSlotCount> slotLabels;   // what each slot holds (slotListLabel)
    std::array<std::string, kSlotCount> shownLabels;  // the same fitted to the rows
    std::tm labelTime{};                              // when the screen was entered: the time a save's label shows
    bool blinkOn = false;                             // the selected row's box, switched every 500 ms
    std::uint32_t blinkStamp = 0;
};

}  // namespace sh
