#pragma once
// Save slots: save/slot0 .. save/slot9 in the game folder. A slot is a byte dump of the career,
// the nation table, the player table, the team table (entries 0..173) and the small saved values,
// 603 219 bytes, little-endian, no header.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "world/world.h"

namespace sh {

constexpr int kSlotCount = 10;
constexpr int kSavedTeamCount = kTeamCount;  // entries 0..173; team 174 lives only in the data file
constexpr std::size_t kSlotFileSize = sizeof(Career) + sizeof(Nation) * kNationCount + sizeof(Player) * kPlayerCount +
                                      sizeof(Team) * kSavedTeamCount + 2 + 2 + 1 + 2 + 2 + 2 + 2 * kTrainingSlots;
static_assert(kSlotFileSize == 603219);

constexpr int kSlotLabelMaxLength = 254;

enum class SlotLoad { Loaded, Missing, Refused };

struct SlotLoadResult {
    SlotLoad status = SlotLoad::Missing;
    std::string reason;  // why the slot was refused; empty otherwise

    bool loaded() const { return status == SlotLoad::Loaded; }
};

// "<gameDir>/save/slot<n>", and the file a save is written to before it replaces the slot.
std::string slotPath(const std::string& gameDir, int slot);
std::string slotTempPath(const std::string& gameDir, int slot);

// The slot's bytes for the current world; the second form writes them over `bytes`.
std::vector<unsigned char> encodeSlot(const World& world);
void encodeSlot(const World& world, std::vector<unsigned char>& bytes);

// Writes the slot. Does nothing and returns false when no game is in progress, the slot number is
// not 0..9 or the file cannot be written; the previous contents of the slot survive any failure.
// Why a write failed is printed on stderr and, when `whyNot` is given, kept there.
bool saveSlot(const World& world, const std::string& gameDir, int slot, bool gameInProgress,
              std::string* whyNot = nullptr);

// Reads a slot into the world. A slot that is missing, no regular file, of the wrong size (told
// before it is read) or holds references outside the tables leaves the world untouched; a
// refusal prints one line on stderr.
SlotLoadResult loadSlot(World& world, const std::string& gameDir, int slot);

// The same from bytes already in memory (the file reader and the fuzzer use it). Prints nothing.
SlotLoadResult loadSlotFromBytes(World& world, const unsigned char* bytes, std::size_t size);

// What loadSlot would do with the slot, without touching any world: Loaded for a slot it would
// load, Missing, or Refused with the reason. Prints nothing.
SlotLoadResult checkSlot(const std::string& gameDir, int slot);

// The label stored in a slot (at most 254 characters), read from the slot's first 632 bytes;
// nothing when the slot is missing or no regular file.
std::optional<std::string> readSlotLabel(const std::string& gameDir, int slot);

// Removes the temporary files that saves cut short (a crash, a kill) left beside the slots, one
// line on standard error for each; the slots themselves are untouched.
void removeInterruptedSaves(const std::string& gameDir);

// "<gameDir>/save/slot<n>.bak": where a deleted slot goes.
std::string slotBackupPath(const std::string& gameDir, int slot);

// Deletes the slot by renaming its file to slot<n>.bak (replacing an older one), so a misclick
// can be undone by hand. True when no slot file is left; otherwise the reason is printed on
// stderr and, when `whyNot` is given, kept there.
bool deleteSlot(const std::string& gameDir, int slot, std::string* whyNot = nullptr);

}  // namespace sh
