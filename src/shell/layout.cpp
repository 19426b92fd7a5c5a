#include "shell/layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sh {

namespace {
std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

void Layout::resetForEntry() {
    hoveredItem = 0;
    lastHoveredItem = -1;
    for (LayoutItem& item : items) item.state = -1;
}

void Layout::setItem(int number, int srcX, int srcY, int width, int height, int x, int y, int state, int highlight,
                     int picture) {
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

void applyLayoutBytes(const std::vector<unsigned char>& decoded, Layout& layout) {
    const int count = std::clamp<int>(layout.itemCount, 0, kLayoutItemCapacity);
    const std::size_t wanted = static_cast<std::size_t>(count) * sizeof(LayoutItem);
    std::memcpy(layout.items, decoded.data(), std::min(wanted, decoded.size()));
}

int loadLayout(const std::string& path, Layout& layout) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "layout: cannot open %s; the screen has no hotspots\n", path.c_str());
        return 0;
    }
    std::vector<unsigned char> raw;
    unsigned char buf[512];
    std::size_t got;
    // A record of 24 bytes can at most double on disk; read no more than the table can take.
    const std::size_t limit = 2 * kLayoutItemCapacity * sizeof(LayoutItem) + 2;
    while (raw.size() < limit && (got = std::fread(buf, 1, sizeof buf, f)) > 0) raw.insert(raw.end(), buf, buf + got);
    std::fclose(f);
    const std::vector<unsigned char> decoded = decodeTextModeBytes(raw);
    applyLayoutBytes(decoded, layout);
    if (decoded.size() < static_cast<std::size_t>(std::max<int>(layout.itemCount, 0)) * sizeof(LayoutItem))
        std::fprintf(stderr, "layout: %s is short; missing items stay inactive\n", path.c_str());
    return layout.itemCount;
}

bool pointInRect(float px, float py, float x1, float y1, float x2, float y2) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

bool hoverStep(Layout& layout, int pointerX, int pointerY) {
    if (layout.hoveredItem > 0) layout.lastHoveredItem = layout.hoveredItem;
    layout.hoveredItem = 0;
    const int count = std::min<int>(layout.itemCount, kLayoutItemCapacity);
    for (int i = 1; i < count; ++i) {
        const LayoutItem& it = layout.items[i];
        if (it.x <= pointerX && pointerX <= it.x + it.width && it.y <= pointerY && pointerY <= it.y + it.height &&
            it.state > -1) {
            layout.hoveredItem = s16(i);
            return i != layout.lastHoveredItem;
        }
    }
    return false;
}

}  // namespace sh
