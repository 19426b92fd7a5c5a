// The two glyph tables against their character sets and their pictures.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shell/glyphs.h"

namespace {

using sh::GlyphRecord;

// Checks the two glyph tables in two ways: the records on their own, then against the pixels of
// the pictures their cells point into. fonts() pairs each table with its picture and expected
// figures, records() copies a table up to its end mark, and loadPicture() decodes the picture to
// RGBA. highestInk(), lowestInk() and inkAbove() then read the alpha inside one cell and answer in
// rows counted from the cell top, so glyphs from different parts of a picture compare directly.
// The picture tests use the result of find() at once, so they need the full character set that the
// first test checks. Picture paths are relative to the working directory.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Four bytes a pixel with alpha last and no padding between rows: in a picture 10 wide, pixel
    // (2, 1) has its alpha at (10 + 2) * 4 + 3 = 51.
    unsigned char alpha(int x, int y) const { return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)]; }
};

bool loadPicture(const std::string& path, Picture& out, bool& hadAlpha) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Must be read before the next line overwrites the format. Once RGBA is asked for, a picture
    // without alpha decodes as opaque everywhere, and the pixels no longer tell the difference.
    hadAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // PNG_IMAGE_SIZE depends on the format, so the buffer is sized only after RGBA is set.
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

std::vector<GlyphRecord> records(const GlyphRecord* table) {
    std::vector<GlyphRecord> out;
    // Stops at the first code 0, which is not copied, or after 256 records.
    for (int i = 0; i < 256 && table[i].character != 0; ++i) out.push_back(table[i]);
    return out;
}

struct FontCase {
    const char* picture;
    const GlyphRecord* table;
    std::size_t count;
    int lineHeight;
    std::string characters;  // the game's character set of this font, Latin-1
};

// Printable ASCII and every Latin-1 letter (C0..FF but the signs D7 and F7): whatever a player
// types or the data holds shows as it is.
std::string printableAsciiAndLatin1Letters() {
    std::string out;
    for (int c = 0x20; c < 0x7F; ++c) out.push_back(static_cast<char>(c));
    // An int counter, since an unsigned char would wrap from FF to 0 and never end the loop. 64
    // codes less the two signs give 62 letters, and with the 95 of ASCII that makes the 157
    // expected in fonts().
    for (int c = 0xC0; c <= 0xFF; ++c)
        if (c != 0xD7 && c != 0xF7) out.push_back(static_cast<char>(c));
    return out;
}

std::vector<FontCase> fonts() {
    return {
        {"gfx/fonts.png", sh::kSmallFontGlyphs, 157, 11, printableAsciiAndLatin1Letters()},
        {"gfx/font.png", sh::kLargeFontGlyphs, 157, 17, printableAsciiAndLatin1Letters()},
    };
}

const GlyphRecord* find(const std::vector<GlyphRecord>& table, char c) {
    for (const GlyphRecord& g : table) {
        // Where char is signed, the letter C0 arrives as -64; the cast turns it back into 192, the
        // code the table holds. The pointer returned leads into the caller's vector and lives as
        // long as that does.
        if (g.character == static_cast<unsigned char>(c)) return &g;
    }
    return nullptr;
}

// Highest row of the cell (relative to its top) that holds ink; -1 for an empty cell.
int highestInk(const Picture& p, const GlyphRecord& g) {
    for (int y = g.top; y <= g.bottom; ++y) {
        for (int x = g.left; x <= g.right; ++x) {
            // Any alpha above 0 counts as ink, so a faint edge pixel can set the row.
            if (p.alpha(x, y)) return y - g.top;
        }
    }
    return -1;
}

// The cell's alpha above row `below` (relative to its top), row by row.
std::vector<unsigned char> inkAbove(const Picture& p, const GlyphRecord& g, int below) {
    std::vector<unsigned char> out;
    // Stops at the cell's bottom even if `below` reaches further. With `below` at 0 or -1 (an
    // empty plain letter) the result is empty.
    for (int y = g.top; y < g.top + below && y <= g.bottom; ++y)
        for (int x = g.left; x <= g.right; ++x) out.push_back(p.alpha(x, y));
    return out;
}

// Lowest row of the cell (relative to its top) that holds ink; -1 for an empty cell.
int lowestInk(const Picture& p, const GlyphRecord& g) {
    for (int y = g.bottom; y >= g.top; --y) {
        for (int x = g.left; x <= g.right; ++x) {
            if (p.alpha(x, y)) return y - g.top;
        }
    }
    return -1;
}

TEST(GlyphTables, HoldExactlyTheCharacterSetWithTheLineHeightFirst) {
    for (const FontCase& f : fonts()) {
        SCOPED_TRACE(f.picture);
        const auto table = records(f.table);
        ASSERT_EQ(table.size(), f.count);
        ASSERT_EQ(f.characters.size(), f.count);  // the expected set itself has no repeats
        std::set<unsigned char> got, want(f.characters.begin(), f.characters.end());
        // insert() reports false for a code already in the set, so a repeat is named here even
        // though the comparison of sets below would not show it.
        for (const GlyphRecord& g : table) EXPECT_TRUE(got.insert(g.character).second) << "twice: " << int(g.character);
        EXPECT_EQ(got, want);
        EXPECT_EQ(table.front().character, 'A');
        EXPECT_EQ(table.front().height, f.lineHeight);
        for (const GlyphRecord& g : table) {
            EXPECT_EQ(g.reserved, 0);
            // Top and bottom are both inclusive, hence the + 1: the large 'A' covers rows 14 to 30
            // and is 17 high, which is also that font's line height.
            EXPECT_EQ(g.height, g.bottom - g.top + 1) << int(g.character);
            EXPECT_GT(g.advance, 0) << int(g.character);
        }
        EXPECT_EQ(f.table[f.count].character, 0) << "the table must end with code 0";
    }
}

TEST(GlyphTables, KeepTheCellsAndAdvancesOtherTextLinesUpWith) {
    struct Row {
        const GlyphRecord* table;
        char c;
        int left, top, right, bottom, advance;  // -1: any
    };
    const Row rows[] = {
        {sh::kSmallFontGlyphs, 'A', 0, 0, 9, 10, 10},   {sh::kSmallFontGlyphs, ' ', 1, 100, 8, 108, 8},
        {sh::kLargeFontGlyphs, 'A', 8, 14, 19, 30, 14}, {sh::kLargeFontGlyphs, 'M', -1, -1, -1, -1, 17},
        {sh::kLargeFontGlyphs, 'i', -1, -1, -1, -1, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.c));
        const auto table = records(r.table);
        const GlyphRecord* g = find(table, r.c);
        ASSERT_NE(g, nullptr);
        // A -1 in left skips all four edges, so 'M' and 'i' pin their advance alone. The advance
        // is separate from the cell width: the large 'A' is 12 wide and advances 14.
        if (r.left >= 0) {
            EXPECT_EQ(g->left, r.left);
            EXPECT_EQ(g->top, r.top);
            EXPECT_EQ(g->right, r.right);
            EXPECT_EQ(g->bottom, r.bottom);
        }
        EXPECT_EQ(g->advance, r.advance);
    }
}

TEST(GlyphTables, CellsLieInsideTheirPictureApartAndShareRowTops) {
    for (const FontCase& f : fonts()) {
        SCOPED_TRACE(f.picture);
        Picture p;
        bool hadAlpha = false;
        ASSERT_TRUE(loadPicture(f.picture, p, hadAlpha));
        EXPECT_TRUE(hadAlpha) << "the font picture needs an alpha channel for the tint";
        const auto table = records(f.table);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const GlyphRecord& a = table[i];
            // Right and bottom are the last pixels of the cell, so they must be strictly below the
            // picture's size.
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right < p.width && a.bottom < p.height && a.left <= a.right)
                << int(a.character);
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                const GlyphRecord& b = table[j];
                // Two inclusive ranges meet when each starts no later than the other ends. In the
                // small font 'A' has rows 0 to 10 and the space 100 to 108: 100 <= 10 fails, so
                // they are apart.
                const bool rowsMeet = a.top <= b.bottom && b.top <= a.bottom;
                const bool columnsMeet = a.left <= b.right && b.left <= a.right;
                EXPECT_FALSE(rowsMeet && columnsMeet) << int(a.character) << " overlaps " << int(b.character);
                // Cells that share any row must start on the same one, so the picture falls into
                // strips. Their bottoms may differ.
                if (rowsMeet) {
                    EXPECT_EQ(a.top, b.top) << int(a.character) << " and " << int(b.character);
                }
            }
        }
    }
}

TEST(GlyphPictures, HoldWhiteInkOnlyInsideCellsWithOneBaseline) {
    for (const FontCase& f : fonts()) {
        SCOPED_TRACE(f.picture);
        Picture p;
        bool hadAlpha = false;
        ASSERT_TRUE(loadPicture(f.picture, p, hadAlpha));
        const auto table = records(f.table);
        std::vector<bool> inCell(static_cast<std::size_t>(p.width * p.height), false);
        for (const GlyphRecord& g : table) {
            for (int y = g.top; y <= g.bottom; ++y) {
                // Marks the cell by pixel index, which holds only for cells inside the picture, as
                // the test before this one checks.
                for (int x = g.left; x <= g.right; ++x) inCell[static_cast<std::size_t>(y * p.width + x)] = true;
            }
            const int lowest = lowestInk(p, g);
            // Works both ways: the space must be empty, and every other glyph must have ink.
            EXPECT_EQ(lowest < 0, g.character == ' ') << "ink of " << int(g.character);
        }
        int stray = 0, tinted = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const std::size_t at = static_cast<std::size_t>((y * p.width + x) * 4);
                // A fully transparent pixel may have any colour and lie anywhere.
                if (!p.rgba[at + 3]) continue;
                stray += !inCell[static_cast<std::size_t>(y * p.width + x)];
                tinted += p.rgba[at] != 255 || p.rgba[at + 1] != 255 || p.rgba[at + 2] != 255;
            }
        }
        EXPECT_EQ(stray, 0) << "opaque pixels outside every cell";
        EXPECT_EQ(tinted, 0) << "glyph pixels must be white so the tint colours them";

        // Text lines up on the cell tops: flat-bottomed letters end on one row, descenders below it.
        const int baseline = lowestInk(p, *find(table, 'H'));
        for (char c : std::string("EFHIKLMNTXZhiklmnrxz14")) EXPECT_EQ(lowestInk(p, *find(table, c)), baseline) << c;
        // Descenders must reach at least two rows below the baseline: with a baseline on row 8,
        // row 9 fails and row 10 passes.
        for (char c : std::string("gjpqy")) EXPECT_GT(lowestInk(p, *find(table, c)), baseline + 1) << c;
    }
}

// Capitals with a mark above must fit below the cell top like every glyph, yet still show the
// mark: above the plain capital's top, on its baseline, and each mark of a letter its own.
TEST(GlyphPictures, MarkedCapitalsShowTheirMarkAboveThePlainLetter) {
    const struct {
        char letter;
        std::vector<unsigned char> marked;
    } families[] = {{'A', {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5}},
                    {'E', {0xC8, 0xC9, 0xCA, 0xCB}},
                    {'I', {0xCC, 0xCD, 0xCE, 0xCF}},
                    {'N', {0xD1}},
                    {'O', {0xD2, 0xD3, 0xD4, 0xD5, 0xD6}},
                    {'U', {0xD9, 0xDA, 0xDB, 0xDC}},
                    {'Y', {0xDD}}};
    for (const FontCase& f : fonts()) {
        SCOPED_TRACE(f.picture);
        Picture p;
        bool hadAlpha = false;
        ASSERT_TRUE(loadPicture(f.picture, p, hadAlpha));
        const auto table = records(f.table);
        for (const auto& family : families) {
            const GlyphRecord& plain = *find(table, family.letter);
            const int capitalTop = highestInk(p, plain);
            // A new set for each letter, so the same accent may look alike on A and E but not
            // twice on A.
            std::set<std::vector<unsigned char>> marks;
            for (unsigned char c : family.marked) {
                const GlyphRecord& g = *find(table, static_cast<char>(c));
                EXPECT_EQ(lowestInk(p, g), lowestInk(p, plain)) << "code " << int(c);
                // Rows count downwards, so a smaller number means ink higher up than the plain
                // letter's.
                EXPECT_LT(highestInk(p, g), capitalTop) << "code " << int(c) << " shows no mark";
                EXPECT_TRUE(marks.insert(inkAbove(p, g, capitalTop)).second)
                    << "code " << int(c) << " looks like another";
            }
        }
    }
}

}  // namespace
