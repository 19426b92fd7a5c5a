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

// Marks a line may end on; the mark stays at the end of its line.
bool endsPhrase(char c) { return c == '.' || c == ',' || c == '!' || c == '?'; }

int advanceOf(const GlyphRecord* table, char c, int spacing) {
    const GlyphRecord* g = findGlyph(table, static_cast<unsigned char>(c));
    return g ? g->advance + spacing : 0;
}

struct LineCut {
    int end = 0;   // one past the line's last character
    int next = 0;  // where the next line starts
};

// The line that starts at `pos`: up to a line end, or else as far as the box allows, cut before
// the last blank or after the last mark that ends a phrase; a word wider than the box is cut
// where the box ends, keeping at least one character.
LineCut cutLine(const GlyphRecord* table, std::string_view text, int pos, int boxWidth, int spacing) {
    const int len = static_cast<int>(text.size());
    int end = pos, width = 0, lastCut = -1;
    while (end < len && !isLineEnd(text[end])) {
        const int w = width + advanceOf(table, text[end], spacing);
        if (w > boxWidth && end > pos) break;
        width = w;
        ++end;
        if (endsPhrase(text[end - 1]) || (end < len && text[end] == ' ')) lastCut = end;
    }
    if (end >= len || isLineEnd(text[end])) {
        int next = end;
        if (next < len) next += (text[next] == '\r' && next + 1 < len && text[next + 1] == '\n') ? 2 : 1;
        return {end, next};
    }
    if (lastCut > pos) return {lastCut, lastCut};
    return {end, end};
}

int skipBlanks(std::string_view text, int pos) {
    while (pos < static_cast<int>(text.size()) && text[pos] == ' ') ++pos;
    return pos;
}

int trimBlanks(std::string_view text, int start, int end) {
    while (end > start && text[end - 1] == ' ') --end;
    return end;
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
    const bool drawn = align >= 0 && align <= 2;
    int pos = 0;
    while (pos < len) {
        const LineCut cut = cutLine(table, text, pos, boxWidth, spacing);
        const int end = trimBlanks(text, pos, cut.end);
        const int lineWidth = measureText(table, text.substr(pos, end - pos), spacing);
        out.lines.push_back({pos, end - pos, alignedX(align, left, right, spacing, lineWidth), y, drawn});
        y += lineGap + lineHeightOf(table);
        pos = skipBlanks(text, cut.next);  // no line after the first starts with a blank
    }
    return out;
}

}  // namespace sh
