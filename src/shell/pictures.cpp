/*
 * Keeps pictures in numbered slots and draws them by number. A slot is filled once, drawn with its
 * current cell size and emptied by freeing, after which it can be loaded again. The three pointer
 * pictures are handled apart, as one set.
 */
#include "shell/pictures.h"

namespace sh {

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < kPictureSlotCount; }

std::int16_t size16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

void loadPictureSlot(Kit& kit, PictureSlots& slots, int slot, const std::string& path) {
    // An occupied slot returns before the file is touched, so screens may ask for the same picture
    // repeatedly; showing another file there needs the slot freed first.
    if (!validSlot(slot) || slots[slot].picture) return;
    Picture picture = kit.loadPicture(kit.programPath(path));
    if (!picture) return;  // the kit has said why
    PictureSlot& s = slots[slot];
    s.picture = picture;
    // The cell starts as the whole picture; a sheet of cells needs `frameWidth` and `frameHeight`
    // set after loading.
    s.width = s.frameWidth = size16(picture.width);
    s.height = s.frameHeight = size16(picture.height);
}

void freePictureSlot(Kit& kit, PictureSlots& slots, int slot) {
    if (!validSlot(slot)) return;
    PictureSlot& s = slots[slot];
    if (s.picture) kit.freePicture(s.picture);
    // Clears the handle along with the sizes, so a second free does nothing.
    s = PictureSlot{};
}

void freePictureSlots(Kit& kit, PictureSlots& slots, int first, int last) {
    for (int slot = first; slot <= last; ++slot) freePictureSlot(kit, slots, slot);
}

void drawPictureSlot(Kit& kit, const PictureSlots& slots, int slot, int x, int y, int mode, int angle, float scale,
                     float alpha) {
    if (!validSlot(slot)) return;
    const PictureSlot& s = slots[slot];
    if (!s.picture) return;
    const auto w = static_cast<float>(s.frameWidth), h = static_cast<float>(s.frameHeight);
    // Angle, scale and alpha count in mode 3 only.
    switch (mode) {
        case 1: kit.blit(s.picture, 0, 0, w, h, x, y); break;
        case 2: kit.blitBlended(s.picture, 0, 0, w, h, x, y); break;
        case 3: kit.blitEx(s.picture, 0, 0, w, h, x, y, static_cast<float>(angle), scale, alpha); break;
        default: break;
    }
}

void loadPointerPictures(Kit& kit, PointerPictures& pointers) {
    pointers.normal = kit.loadPicture(kit.programPath("gfx/pointer2.png"));
    pointers.over = kit.loadPicture(kit.programPath("gfx/Pointer.png"));
    pointers.shadow = kit.loadPicture(kit.programPath("gfx/Pointer_s.tga"));
}

void freePointerPictures(Kit& kit, PointerPictures& pointers) {
    for (Picture* p : {&pointers.normal, &pointers.over, &pointers.shadow})
        if (*p) kit.freePicture(*p);
    pointers = PointerPictures{};
}

void drawPointer(Kit& kit, const PointerPictures& pointers, int x, int y, bool overItem) {
    // The shadow goes first, two pixels right and down at half strength, so the pointer covers it.
    kit.blitEx(pointers.shadow, 0, 0, 32, 32, x + 2, y + 2, 0, 1, 0.5f);
    kit.blitBlended(overItem ? pointers.over : pointers.normal, 0, 0, 32, 32, x, y);
}

}  // namespace sh
