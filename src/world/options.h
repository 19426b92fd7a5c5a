#pragma once
// The rules of the options screen's slot list: the label a save writes into the career and the
// slot, and what the list shows for each slot.

#include <ctime>
#include <optional>
#include <string>

#include "world/world.h"

namespace sh {

inline constexpr const char* kEmptySlotLabel = "Empty Savegame Slot";
inline constexpr const char* kDamagedSlotLabel = "Damaged Savegame Slot";
inline constexpr const char* kDamagedMark = "(damaged)";

// The fixed 24-character calendar text of a local time, in English whatever the locale:
// "Mon Mar  4 09:05:01 2024" (the day right-aligned in two places). Fields out of range are
// brought into it, so the text always has 24 characters.
std::string calendarText(const std::tm& time);

// "Name (Team)\n Mon Mar  4 09:05:01 2024\n": the keeper's name, his team's name and the time the
// options screen was opened; at most 254 characters.
std::string saveLabel(const World& world, const std::tm& labelTime);

// What a slot's file holds as far as the list is concerned.
struct SlotFile {
    bool present = false;              // a file (or anything else) of the slot's name is there
    bool refused = false;              // loading it would be refused
    std::optional<std::string> label;  // the label read from its first 632 bytes
};

// The text of a slot's row: "Empty Savegame Slot" without a file; its label when it would load;
// when it would be refused, its label with " (damaged)" after it, or "Damaged Savegame Slot" when
// it holds no label.
std::string slotListLabel(const SlotFile& file);

// Reads what the list needs of slot `slot` in `folder` (the user folder that holds save/).
SlotFile inspectSlotFile(const std::string& folder, int slot);

}  // namespace sh
