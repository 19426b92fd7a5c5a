#pragma once
// Measuring text against a glyph table and cutting it into the lines of a text box. Pure
// functions: the drawing itself is in font.h.

#include <string_view>
#include <vector>

#include "shell/glyphs.h"

namespace sh {

// First record of the table (ended by character 0) for the byte c, or nullptr.
const GlyphRecord* findGlyph(const GlyphRecord* table, unsigned char c);

// The first record's height; 0 for an empty table.
int lineHeightOf(const GlyphRecord* table);

// Sum of advance + spacing over the first `count` characters that have a glyph (0 when none).
int measureText(const GlyphRecord* table, std::string_view text, int spacing);

struct TextBoxLine {
    int start = 0;      // first character in the text
    int count = 0;      // characters of the line, without the blanks at its end
    int x = 0, y = 0;   // where it is drawn
    bool drawn = true;  // false for an alignment that draws nothing
};

struct TextBoxLayout {
    bool singleLine = false;  // the whole text fits: one drawText at (left, y)
    std::vector<TextBoxLine> lines;
};

// Cuts `text` into the lines of a box from `left` to `right`, none wider than the box: a line
// feed (or CR, or CR LF) always ends a line; otherwise a line ends before the last blank that
// fits or after the last full stop, comma, exclamation or question mark that fits, which stays
// on it. Blanks at a cut are shown on neither line, so no line after the first starts with one.
// A word wider than the box is cut where the box ends; every line but an empty one between two
// line feeds holds at least one character. A text that fits whole is one line drawn at `left`,
// whatever the alignment. align 0 left, 1 right, 2 centred.
TextBoxLayout layoutTextBox(const GlyphRecord* table, std::string_view text, int left, int right, int y, int align,
                            int spacing, int lineGap);

}  // namespace sh
