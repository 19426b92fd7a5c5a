#pragma once
// Where a text of a screen goes: the span and top of its lines, its font and alignment, and the
// frame on the screen its ink must stay inside (a plate or panel within its border). Screens draw
// their texts through these places, and the text-fit test lays the same texts out in the same
// places with the same code.

#include <string_view>

#include "shell/font.h"
#include "shell/picture_regions.h"

namespace sh {

enum class Align { Left = 0, Right = 1, Centre = 2 };  // the numbers drawTextBox takes
enum class FontSize { Small, Large };

inline constexpr int kOneLine = -1;  // lineGap of a text that is never wrapped

struct TextPlace {
    Region frame;  // on the screen, right and bottom exclusive
    int left = 0;  // the lines run from left to right
    int right = 0;
    int y = 0;  // top of the first line's cells
    Align align = Align::Centre;
    FontSize font = FontSize::Small;
    int lineGap = kOneLine;  // pixels between wrapped lines, or kOneLine
};

// A frame `by` pixels inside `r` on every side.
constexpr Region inset(const Region& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Where `area`, a rectangle of a picture, lies on the screen once the picture's region `drawn`
// that holds it is copied with its top-left at x, y.
constexpr Region placedArea(const Region& area, const Region& drawn, int x, int y) {
    return {area.left - drawn.left + x, area.top - drawn.top + y, area.right - drawn.left + x,
            area.bottom - drawn.top + y};
}

// One line across the whole frame, its cells' top at y.
constexpr TextPlace lineIn(const Region& frame, int y, Align align = Align::Centre, FontSize font = FontSize::Small) {
    return {frame, frame.left, frame.right, y, align, font, kOneLine};
}

// One line between left and right inside the frame.
constexpr TextPlace lineBetween(const Region& frame, int left, int right, int y, Align align = Align::Centre,
                                FontSize font = FontSize::Small) {
    return {frame, left, right, y, align, font, kOneLine};
}

// Lines wrapped between left and right inside the frame.
constexpr TextPlace wrappedIn(const Region& frame, int left, int right, int y, int lineGap, Align align = Align::Left) {
    return {frame, left, right, y, align, FontSize::Small, lineGap};
}

const Font& fontOf(const Fonts& fonts, const TextPlace& place);

// Draws the text in its place: one line left-aligned, right-aligned or centred, or wrapped
// (drawTextBox) when the place has a line gap.
void drawInPlace(Kit& kit, const Fonts& fonts, const TextPlace& place, std::string_view text);

// The longest start of a one-line text that fits between the place's left and right: a name
// longer than its column is cut rather than drawn over the next one.
std::string_view fittingStart(const Fonts& fonts, const TextPlace& place, std::string_view text);

}  // namespace sh
