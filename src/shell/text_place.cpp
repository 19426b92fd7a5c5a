/*
 * Draws a text where its TextPlace says, taking the font from the place and then the drawing call
 * from its line gap and alignment. fittingStart measures with that same font, so its result
 * matches what drawInPlace will draw.
 */
#include "shell/text_place.h"

namespace sh {

const Font& fontOf(const Fonts& fonts, const TextPlace& place) {
    return place.font == FontSize::Large ? fonts.large : fonts.small;
}

void drawInPlace(Kit& kit, const Fonts& fonts, const TextPlace& place, std::string_view text) {
    const Font& font = fontOf(fonts, place);
    if (place.lineGap != kOneLine) {
        drawTextBox(kit, font, text, place.left, place.right, place.y, static_cast<int>(place.align), 0, place.lineGap);
        return;
    }
    switch (place.align) {
        case Align::Left: drawText(kit, font, text, place.left, place.y); break;
        case Align::Right: drawTextRight(kit, font, text, place.right, place.y); break;
        case Align::Centre: drawTextCentred(kit, font, text, place.left, place.right, place.y); break;
    }
}

std::string_view fittingStart(const Fonts& fonts, const TextPlace& place, std::string_view text) {
    const Font& font = fontOf(fonts, place);
    std::size_t n = text.size();
    // A glyph's ink may reach a pixel past its advance.
    while (n > 0 && textWidth(font, text.substr(0, n)) + 2 > place.right - place.left) --n;
    return text.substr(0, n);
}

}  // namespace sh
