// Feeds arbitrary layout files to the layout reader, then moves the pointer over what it read.
// The first input byte is the number of items the screen reads, the rest is the file. Checks:
//   - a refused file leaves the table exactly as it was, and says why;
//   - a read file puts exactly its decoded records in the table, each one in shape;
//   - the hover step finds the lowest-numbered active item under the pointer, or none, and plays
//     the "over" effect only when moving onto another item.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/layout.h"
#include "shell/pictures.h"

namespace {

void expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "layout fuzz: %s\n", what);
    std::abort();
}

bool under(const sh::LayoutItem& it, int x, int y) {
    return it.state > -1 && it.x <= x && x <= it.x + it.width && it.y <= y && y <= it.y + it.height;
}

void checkHover(sh::Layout& layout, int x, int y) {
    const int last = layout.hoveredItem > 0 ? layout.hoveredItem : layout.lastHoveredItem;
    const bool over = sh::hoverStep(layout, x, y);
    int expected = 0;
    for (int i = 1; i < layout.itemCount && expected == 0; ++i)
        if (under(layout.items[i], x, y)) expected = i;
    expect(layout.hoveredItem == expected, "the hovered item is not the lowest active one under the pointer");
    expect(over == (expected > 0 && expected != last), "the over effect");
}

void checkRecords(const sh::Layout& layout, const std::vector<unsigned char>& raw) {
    const std::vector<unsigned char> decoded = sh::decodeTextModeBytes(raw);
    const auto bytes = static_cast<std::size_t>(layout.itemCount) * sizeof(sh::LayoutItem);
    expect(decoded.size() >= bytes && std::memcmp(layout.items, decoded.data(), bytes) == 0, "records differ");
    for (int i = 0; i < layout.itemCount; ++i) {
        const sh::LayoutItem& it = layout.items[i];
        expect(it.picture >= 0 && it.picture < sh::kPictureSlotCount, "picture slot");
        expect(it.state >= -1 && it.highlight >= -1 && it.highlight <= 1, "state or highlight");
        expect(it.width >= 0 && it.height >= 0 && it.srcX >= 0 && it.srcY >= 0, "sizes");
        expect(it.x >= 0 && it.y >= 0 && it.x + it.width <= sh::kLayoutScreenWidth &&
                   it.y + it.height <= sh::kLayoutScreenHeight,
               "hotspot off the screen");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::vector<unsigned char> raw(data + 1, data + size);
    sh::Layout layout;
    layout.itemCount = static_cast<std::int16_t>(data[0] % (sh::kLayoutItemCapacity + 2));
    layout.setItem(1, 7, 7, 7, 7, 7, 7, 7, 7, 7);
    sh::Layout before = layout;

    const std::string reason = sh::applyLayoutBytes(raw, layout);
    if (!reason.empty()) {
        expect(std::memcmp(&before, &layout, sizeof layout) == 0, "a refused file changed the table");
        return 0;
    }
    checkRecords(layout, raw);
    layout.resetForEntry();
    expect(sh::applyLayoutBytes(raw, layout).empty(), "a file read once is refused the second time");
    // The corners of every item and just beyond them, then a coarse sweep of the screen.
    for (int i = 0; i < layout.itemCount; ++i) {
        const sh::LayoutItem& it = layout.items[i];
        for (int dx : {-1, 0, 1})
            for (int dy : {-1, 0, 1}) {
                checkHover(layout, it.x + dx, it.y + dy);
                checkHover(layout, it.x + it.width + dx, it.y + it.height + dy);
            }
    }
    for (int y = -8; y <= sh::kLayoutScreenHeight + 8; y += 37)
        for (int x = -8; x <= sh::kLayoutScreenWidth + 8; x += 41) checkHover(layout, x, y);
    return 0;
}
