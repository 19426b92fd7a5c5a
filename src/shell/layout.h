#pragma once
// Screen layouts: the table of hotspots of the current screen, the layout files they can be read
// from, and the hover step that finds the item under the pointer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sh {

// One hotspot; 24 bytes, the record format of the layout files.
struct LayoutItem {
    std::int16_t srcX, srcY;  // top-left of the lit region in its picture
    std::int16_t width, height;
    std::int16_t x, y;         // top-left on the screen
    std::int16_t state;        // -1 inactive, 0 or more active
    std::int16_t highlight;    // 1: lit while hovered
    std::int16_t picture;      // picture slot holding the lit region
    std::int16_t reserved[3];  // carried through files unchanged
};
static_assert(sizeof(LayoutItem) == 24 && offsetof(LayoutItem, state) == 12 && offsetof(LayoutItem, picture) == 16);

constexpr int kLayoutItemCapacity = 50;

struct Layout {
    LayoutItem items[kLayoutItemCapacity] = {};
    std::int16_t itemCount = 0;         // records in use, item 0 included
    std::int16_t hoveredItem = 0;       // 0 = none
    std::int16_t lastHoveredItem = -1;  // last non-zero hoveredItem; -1 after an entry
    std::int16_t repeatDelay = 300;     // ms between steps of a held button

    // What every screen entry does before setting its items.
    void resetForEntry();

    void setItem(int number, int srcX, int srcY, int width, int height, int x, int y, int state, int highlight,
                 int picture);
};

// Undoes the text-mode stream the layout files are stored through: 0x0D 0x0A becomes 0x0A, a
// lone 0x0D stays, 0x1A ends the data.
std::vector<unsigned char> decodeTextModeBytes(const std::vector<unsigned char>& raw);

// The screen the layout files place their items on.
constexpr int kLayoutScreenWidth = 640;
constexpr int kLayoutScreenHeight = 480;
// A record of 24 bytes can at most double on disk (every byte a 0x0A), plus an end mark.
constexpr std::size_t kMaxLayoutFileBytes = 2 * kLayoutItemCapacity * sizeof(LayoutItem) + 2;

// Reads a layout file's raw bytes over the first `layout.itemCount` records, from item 0. The
// bytes are decoded and checked first: whole records, at least the items the screen reads and no
// more than the table holds, each record's picture slot, size and screen position in range. The
// table changes only when every check passes; otherwise the result is the reason.
std::string applyLayoutBytes(const std::vector<unsigned char>& raw, Layout& layout);

// Reads the file at `path` (already joined to the game folder) over the items. Returns
// itemCount; 0 when the file is refused (the table is left as it was, the file and the reason
// are told on standard error and in `reason` when one is given).
int loadLayout(const std::string& path, Layout& layout, std::string* reason = nullptr);

// Both edges included.
bool pointInRect(float px, float py, float x1, float y1, float x2, float y2);

// Finds the item under the pointer (the lowest-numbered active one wins). Returns true when the
// "over" effect is due: a hovered item other than the last one hovered.
bool hoverStep(Layout& layout, int pointerX, int pointerY);

}  // namespace sh
