#pragma once
// The two bitmap fonts (a picture plus a glyph table) and every text drawing operation.

#include <string_view>

#include "engine/kit.h"
#include "shell/glyphs.h"

namespace sh {

struct Font {
    const GlyphRecord* glyphs = nullptr;
    Picture picture;

    bool usable() const { return glyphs && picture; }
    int lineHeight() const;
};

struct Fonts {
    Font small;  // gfx/fonts.png
    Font large;  // gfx/font.png
};

// Pictures belong to the window: the fonts are made after each window opens.
void createFonts(Kit& kit, Fonts& fonts);
void freeFont(Kit& kit, Font& font);

// Sum of advance + spacing over the characters with a glyph; -1 for an empty text or a font whose
// picture did not load.
int textWidth(const Font& font, std::string_view text, int spacing = 0);

// Every operation skips characters without a glyph (they do not move the pen).
void drawText(Kit& kit, const Font& font, std::string_view text, int x, int y, int spacing = 0);
void drawTextCount(Kit& kit, const Font& font, std::string_view text, int n, int x, int y, int spacing = 0);
void drawTextRight(Kit& kit, const Font& font, std::string_view text, int right, int y, int spacing = 0);
void drawTextCentred(Kit& kit, const Font& font, std::string_view text, int left, int right, int y, int spacing = 0);
// Wrapped text: see layoutTextBox for the line cutting. align 0 left, 1 right, 2 centred.
void drawTextBox(Kit& kit, const Font& font, std::string_view text, int left, int right, int y, int align, int spacing,
                 int lineGap);

void drawNumber(Kit& kit, const Font& font, int value, int x, int y, int spacing = 0);
void drawNumberRight(Kit& kit, const Font& font, int value, int right, int y, int spacing = 0);
void drawNumberCentred(Kit& kit, const Font& font, int value, int left, int right, int y, int spacing = 0);

}  // namespace sh
