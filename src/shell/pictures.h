#pragma once
// The 100 numbered picture slots the screens draw from, and the three pointer pictures.

#include <cstdint>
#include <string>

#include "engine/kit.h"

namespace sh {

struct PictureSlot {
    Picture picture;
    std::int16_t width = 0, height = 0;
    std::int16_t frameWidth = 0, frameHeight = 0;  // the cell drawPictureSlot draws
};

constexpr int kPictureSlotCount = 100;

struct PictureSlots {
    PictureSlot slots[kPictureSlotCount];

    PictureSlot& operator[](int slot) { return slots[slot]; }
    const PictureSlot& operator[](int slot) const { return slots[slot]; }
};

// Loads `path` (relative to the game folder, '\' allowed) into an empty slot; a slot that holds a
// picture is left alone. A picture that fails to load leaves the slot empty.
void loadPictureSlot(Kit& kit, PictureSlots& slots, int slot, const std::string& path);
void freePictureSlot(Kit& kit, PictureSlots& slots, int slot);
void freePictureSlots(Kit& kit, PictureSlots& slots, int first, int last);

// Draws the slot's cell at x, y: mode 1 opaque, 2 blended, 3 rotated/scaled/faded; other modes
// and empty slots draw nothing.
void drawPictureSlot(Kit& kit, const PictureSlots& slots, int slot, int x, int y, int mode, int angle = 0,
                     float scale = 1.0f, float alpha = 1.0f);

struct PointerPictures {
    Picture normal, over, shadow;
};

void loadPointerPictures(Kit& kit, PointerPictures& pointers);
void freePointerPictures(Kit& kit, PointerPictures& pointers);

// The pointer with its shadow, hot spot at the top-left pixel.
void drawPointer(Kit& kit, const PointerPictures& pointers, int x, int y, bool overItem);

}  // namespace sh
