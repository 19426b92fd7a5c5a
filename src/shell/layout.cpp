/*
 * Keeps the hotspot table of the current screen: screens fill it item by item or from a layout
 * file, and the hover step searches it for the item under the pointer. File bytes pass through
 * decoding, a check of the record count and a check of each wanted record in a local copy before
 * they replace the table. The screen must set itemCount before loading, since it decides how many
 * records are read.
 */
#include "shell/layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/pictures.h"
#include "world/file_read.h"

namespace sh {

namespace {
std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

// Only the states are cleared; the other fields keep the previous screen's values until setItem or
// a layout file overwrites them. With lastHoveredItem at -1, the first item hovered is reported as
// new.
void Layout::resetForEntry() {
    hoveredItem = 0;
    lastHoveredItem = -1;
    for (LayoutItem& item : items) item.state = -1;
}

void Layout::setItem(int number, int srcX, int srcY, int width, int height, int x, int y, int state, int highlight,
                     int picture) {
    // A number outside the table is dropped silently. itemCount is not raised here, so the caller
    // must set it for the hover step to reach the item.
    if (number < 0 || number >= kLayoutItemCapacity) return;
    LayoutItem& it = items[number];
    it.srcX = s16(srcX);
    it.srcY = s16(srcY);
    it.width = s16(width);
    it.height = s16(height);
    it.x = s16(x);
    it.y = s16(y);
    it.state = s16(state);
    it.highlight = s16(highlight);
    it.picture = s16(picture);
}

// The bytes 41 0D 0A 42 1A 43 come out as 41 0A 42: the pair shrinks to its 0A, and nothing from
// 1A on is kept.
std::vector<unsigned char> decodeTextModeBytes(const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        unsigned char b = raw[i];
        if (b == 0x1A) break;
        if (b == 0x0D && i + 1 < raw.size() && raw[i + 1] == 0x0A) continue;  // the 0x0A follows
        out.push_back(b);
    }
    return out;
}

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Empty when the record can stand in the table: a picture slot that exists, a lit region at
// non-negative coordinates and a hotspot on the screen.
std::string recordRefusal(const LayoutItem& it) {
    if (it.state < -1) return "a state below -1";
    if (!within(it.highlight, -1, 1)) return "a highlight other than -1, 0 or 1";
    if (!within(it.picture, 0, kPictureSlotCount - 1)) return "picture slot " + std::to_string(it.picture);
    if (it.srcX < 0 || it.srcY < 0 || it.width < 0 || it.height < 0) return "a negative size or picture position";
    // The limits depend on the size: an item 100 wide may start at x 540 at most, and one wider
    // than 640 has a negative limit and always fails. Negative sizes must be refused first, as
    // they would push the limit past the screen.
    if (!within(it.x, 0, kLayoutScreenWidth - it.width) || !within(it.y, 0, kLayoutScreenHeight - it.height))
        return "a hotspot off the " + std::to_string(kLayoutScreenWidth) + " x " + std::to_string(kLayoutScreenHeight) +
               " screen";
    return {};
}

std::string recordsRefusal(const std::vector<unsigned char>& decoded, int wanted) {
    // Records count from 0 in the messages: 50 bytes are two whole records and 2 bytes over, so
    // the data ends inside record 2. Empty data passes the remainder test and fails the next one.
    const std::size_t records = decoded.size() / sizeof(LayoutItem);
    if (decoded.size() % sizeof(LayoutItem) != 0)
        return "it ends inside record " + std::to_string(records) + " (" + byteCount(decoded.size()) + " read)";
    if (records < static_cast<std::size_t>(wanted))
        return "it holds " + std::to_string(records) + " record(s), the screen reads " + std::to_string(wanted);
    if (records > kLayoutItemCapacity)
        return "it holds " + std::to_string(records) + " records, more than the " +
               std::to_string(kLayoutItemCapacity) + " of the table";
    return {};
}

}  // namespace

std::string applyLayoutBytes(const std::vector<unsigned char>& raw, Layout& layout) {
    if (raw.size() > kMaxLayoutFileBytes) return "it is longer than any layout (" + byteCount(raw.size()) + ")";
    const int wanted = layout.itemCount;
    // Must precede the copy below, which trusts `wanted` to fit the local array.
    if (!within(wanted, 1, kLayoutItemCapacity)) return "the screen asks for " + std::to_string(wanted) + " items";
    const std::vector<unsigned char> decoded = decodeTextModeBytes(raw);
    if (std::string why = recordsRefusal(decoded, wanted); !why.empty()) return why;
    LayoutItem items[kLayoutItemCapacity];
    std::memcpy(items, decoded.data(), static_cast<std::size_t>(wanted) * sizeof(LayoutItem));
    // Only the wanted records are checked and copied; further ones in the file are ignored.
    for (int i = 0; i < wanted; ++i)
        if (std::string why = recordRefusal(items[i]); !why.empty())
            return "record " + std::to_string(i) + " has " + why;
    std::copy_n(items, wanted, layout.items);
    return {};
}

// An accepted file has an itemCount of at least 1, so 0 can only mean refusal. `reason` is left
// untouched on success.
int loadLayout(const std::string& path, Layout& layout, std::string* reason) {
    const FileRead read = readFileBounded(path, kMaxLayoutFileBytes);
    std::string why = read.ok() ? applyLayoutBytes(read.bytes, layout) : read.refusal;
    if (why.empty()) return layout.itemCount;
    std::fprintf(stderr, "%s: %s; the screen's hotspots are not loaded\n", path.c_str(), why.c_str());
    if (reason) *reason = std::move(why);
    return 0;
}

bool pointInRect(float px, float py, float x1, float y1, float x2, float y2) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

bool hoverStep(Layout& layout, int pointerX, int pointerY) {
    // The last item is remembered across gaps: going from item 3 to empty space and back to 3
    // returns false, going on to 4 returns true.
    if (layout.hoveredItem > 0) layout.lastHoveredItem = layout.hoveredItem;
    layout.hoveredItem = 0;
    const int count = std::min<int>(layout.itemCount, kLayoutItemCapacity);
    for (int i = 1; i < count; ++i) {
        const LayoutItem& it = layout.items[i];
        // Both edges count, so x 30 with width 20 covers 30 to 50. Where two items share an edge,
        // the lower number takes it.
        if (it.x <= pointerX && pointerX <= it.x + it.width && it.y <= pointerY && pointerY <= it.y + it.height &&
            it.state > -1) {
            layout.hoveredItem = s16(i);
            return i != layout.lastHoveredItem;
        }
    }
    return false;
}

}  // namespace sh
