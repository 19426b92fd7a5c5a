/*
 * Draws text one byte at a time by copying glyph regions from a font's picture and moving a pen by
 * each glyph's advance plus the spacing. The left-aligned, counted and wrapped forms end in
 * drawGlyphs, centring measures first, and right-aligned text walks backwards with a loop of its
 * own. Numbers are turned into decimal text and take the same paths.
 */
#include "shell/font.h"

#include <string>

#include "shell/text_layout.h"

namespace sh {

namespace {

// The record's right and bottom name the last pixel inside the glyph, while the blit takes the
// edge after it: left 10 and right 17 copy 8 columns, 10 up to 18.
void drawGlyph(Kit& kit, const Font& font, const GlyphRecord& g, int x, int y) {
    kit.blitBlended(font.picture, g.left, g.top, static_cast<float>(g.right + 1), static_cast<float>(g.bottom + 1), x,
                    y);
}

// Draws the glyphs of `text` from x on; returns the pen after the last one.
int drawGlyphs(Kit& kit, const Font& font, std::string_view text, int x, int y, int spacing) {
    for (char ch : text) {
        // Plain char may be signed; without the cast a byte above 127 would reach the lookup as a
        // negative number.
        const GlyphRecord* g = findGlyph(font.glyphs, static_cast<unsigned char>(ch));
        if (!g) continue;
        drawGlyph(kit, font, *g, x, y);
        x += g->advance + spacing;
    }
    return x;
}

}  // namespace

int Font::lineHeight() const { return lineHeightOf(glyphs); }

void createFonts(Kit& kit, Fonts& fonts) {
    fonts.small = Font{kSmallFontGlyphs, kit.loadPicture(kit.programPath("gfx/fonts.png"))};
    fonts.large = Font{kLargeFontGlyphs, kit.loadPicture(kit.programPath("gfx/font.png"))};
}

// Clearing the handle makes usable() false, so later drawing with this font does nothing and a
// second call frees nothing.
void freeFont(Kit& kit, Font& font) {
    if (font.picture) kit.freePicture(font.picture);
    font.picture = Picture{};
}

int textWidth(const Font& font, std::string_view text, int spacing) {
    if (text.empty() || !font.usable()) return -1;
    return measureText(font.glyphs, text, spacing);
}

void drawText(Kit& kit, const Font& font, std::string_view text, int x, int y, int spacing) {
    if (text.empty()) return;
    if (font.usable()) drawGlyphs(kit, font, text, x, y, spacing);
    kit.setTint(1, 1, 1, 1);
}

// `n` counts characters, including those without a glyph, and may exceed the text because substr
// stops at its end. The tint is left alone.
void drawTextCount(Kit& kit, const Font& font, std::string_view text, int n, int x, int y, int spacing) {
    if (!font.usable() || n <= 0) return;
    drawGlyphs(kit, font, text.substr(0, static_cast<std::size_t>(n)), x, y, spacing);
}

void drawTextRight(Kit& kit, const Font& font, std::string_view text, int right, int y, int spacing) {
    if (font.usable()) {
        int pen = right;
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            const GlyphRecord* g = findGlyph(font.glyphs, static_cast<unsigned char>(*it));
            if (!g) continue;
            // The pen moves before the glyph is drawn, so the spacing lies right of it: right 100,
            // advance 8, spacing 1 puts the last glyph at 91.
            pen -= g->advance + spacing;
            drawGlyph(kit, font, *g, pen, y);
        }
    }
    kit.setTint(1, 1, 1, 1);
}

void drawTextCentred(Kit& kit, const Font& font, std::string_view text, int left, int right, int y, int spacing) {
    const int w = textWidth(font, text, spacing);
    // From 100 to 200 a width of 40 starts at 100 + 60 / 2 = 130. Text wider than the span hangs
    // over both ends.
    if (w > 0) drawText(kit, font, text, left + (right - w - left) / 2, y, spacing);
}

void drawTextBox(Kit& kit, const Font& font, std::string_view text, int left, int right, int y, int align, int spacing,
                 int lineGap) {
    if (!font.usable()) return;
    const TextBoxLayout layout = layoutTextBox(font.glyphs, text, left, right, y, align, spacing, lineGap);
    if (layout.singleLine) {
        drawText(kit, font, text, left, y, spacing);
        return;
    }
    for (const TextBoxLine& line : layout.lines)
        if (line.drawn)
            drawTextCount(kit, font, text.substr(static_cast<std::size_t>(line.start)), line.count, line.x, line.y,
                          spacing);
}

void drawNumber(Kit& kit, const Font& font, int value, int x, int y, int spacing) {
    drawText(kit, font, std::to_string(value), x, y, spacing);
}

void drawNumberRight(Kit& kit, const Font& font, int value, int right, int y, int spacing) {
    drawTextRight(kit, font, std::to_string(value), right, y, spacing);
}

void drawNumberCentred(Kit& kit, const Font& font, int value, int left, int right, int y, int spacing) {
    drawTextCentred(kit, font, std::to_string(value), left, right, y, spacing);
}

}  // namespace sh
