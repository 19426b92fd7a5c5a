#pragma once
// Drawing and hotspots from the named rectangles of our pictures (art/regions.h, written at build
// time from assets/pictures/regions.csv), so screens never retype a picture's coordinates.

#include "art/regions.h"
#include "engine/kit.h"
#include "shell/layout.h"

namespace sh {

using regions::Region;

// The back button sits at the same place on the options and the contract screens.
constexpr int kBackButtonX = 5, kBackButtonY = 29;

// Copies the region at its own size with its top-left at x, y (Kit::blit).
inline void blitRegion(Kit& kit, const Picture& picture, const Region& r, int x, int y) {
    kit.blit(picture, static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
             static_cast<float>(r.bottom), x, y);
}

// An item lit by `lit` of the picture in slot `picture`, its top-left on screen at x, y.
inline void setRegionItem(Layout& layout, int number, const Region& lit, int x, int y, int state, int highlight,
                          int picture) {
    layout.setItem(number, lit.left, lit.top, lit.width(), lit.height(), x, y, state, highlight, picture);
}

}  // namespace sh
