#include "shell/text_layout.h"

#include <algorithm>

namespace sh {

const GlyphRecord* findGlyph(const GlyphRecord* table, unsigned char c) {
    if (!table) return nullptr;
    for (const GlyphRecord* g = table; g->character != 0; ++g)
        if (g->character == c) return g;
    return nullptr;
}

int lineHeightOf(const GlyphRecord* table) { return (table && table->character != 0) ? table->height : 0; }

int measureText(const GlyphRecord* table, std::string_view text, int spacing) {
    int width = 0;
    for (char ch : text)
        if (const GlyphRecord* g = findGlyph(table, static_cast<unsigned char>(ch))) width += g->advance + spacing;
    return width;
}

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

bool isBreak(char c) { return c == ' ' || c == '.' || c == ',' || c == '!' || isLineEnd(c); }

// How many characters the line starting the rest of the text may hold before it is cut: the
// first count that reaches the box width, or one that stands before a line feed.
int countLineCandidates(const GlyphRecord* table, std::string_view rest, int boxWidth, int spacing) {
    const int len = static_cast<int>(rest.size());
    int n = 1;
    while (n < len) {
        if (measureText(table, rest.substr(0, n), spacing) >= boxWidth) break;
        if (isLineEnd(rest[n])) break;
        ++n;
    }
    return std::min(n, len);
}

// The line's length: up to the last break character within the candidates, else all of them.
int chooseLineLength(std::string_view rest, int n) {
    const int len = static_cast<int>(rest.size());
    for (int j = n; j > 1; --j)
        if (j >= len || isBreak(rest[j])) return j;
    return n;
}

int alignedX(int align, int left, int right, int spacing, int lineWidth) {
    if (align == 1) return right + spacing - lineWidth;
    if (align == 2) return left + (right - lineWidth - left) / 2;
    return left;
}

}  // namespace

TextBoxLayout layoutTextBox(const GlyphRecord* table, std::string_view text, int left, int right, int y, int align,
                            int spacing, int lineGap) {
    TextBoxLayout out;
    const int boxWidth = right - left;
    if (text.empty() || boxWidth < 0) return out;
    if (measureText(table, text, spacing) <= boxWidth) {
        out.singleLine = true;
        out.lines.push_back({0, static_cast<int>(text.size()), left, y, true});
        return out;
    }
    const int len = static_cast<int>(text.size());
    int pos = 0;
    while (pos < len) {
        const std::string_view rest = text.substr(pos);
        const int n = countLineCandidates(table, rest, boxWidth, spacing);
        const int count = chooseLineLength(rest, n);
        const int lineWidth = measureText(table, rest.substr(0, count), spacing);
        const bool drawn = align >= 0 && align <= 2;
        out.lines.push_back({pos, count, alignedX(align, left, right, spacing, lineWidth), y, drawn});
        pos += count;
        // The break character after the line is not shown. A line cut inside a word keeps the
        // next letter for the following line instead of losing it.
        if (pos < len && isBreak(text[pos])) ++pos;
        y += lineGap + lineHeightOf(table);
    }
    return out;
}

}  // namespace sh
