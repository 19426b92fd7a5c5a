#include "glyph_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace fontgen {

FaceRenderer::FaceRenderer(const std::string& path) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error_ = "FreeType does not start";
        return;
    }
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        error_ = "cannot open the font face " + path;
        return;
    }
    face_ = face;
}

FaceRenderer::~FaceRenderer() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

namespace {

std::uint8_t monoBit(const FT_Bitmap& bm, int x, int y) {
    const unsigned char* row = bm.buffer + y * bm.pitch;
    return ((row[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0;
}

std::uint8_t greyLevel(const FT_Bitmap& bm, int x, int y) {
    const unsigned char* row = bm.buffer + y * bm.pitch;
    return static_cast<std::uint8_t>(row[x] * 255 / (bm.num_grays - 1));
}

}  // namespace

// Mono: every pixel on or off with the face's full hinting, nothing blurs at 1:1. Smooth: shades
// of alpha, hinted only vertically, so stems stay the face's own width and rows stay sharp.
bool FaceRenderer::renderInk(const FontConfig& config, unsigned code, int height64, Ink& ink) {
    auto face = static_cast<FT_Face>(face_);
    if (FT_Get_Char_Index(face, code) == 0) {
        error_ = "the face has no glyph for code " + std::to_string(code);
        return false;
    }
    const bool mono = config.rendering == Rendering::Mono;
    const FT_Int32 target = mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Char_Size(face, config.pixelSize * 64, height64, 72, 72) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_RENDER | target) != 0) {
        error_ = "FreeType cannot render code " + std::to_string(code);
        return false;
    }
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    ink.left = g->bitmap_left;
    ink.top = g->bitmap_top;
    ink.width = static_cast<int>(bm.width);
    ink.rows = static_cast<int>(bm.rows);
    ink.advance = static_cast<int>((g->advance.x + 32) >> 6);
    ink.alpha.assign(static_cast<std::size_t>(ink.width * ink.rows), 0);
    for (int y = 0; y < ink.rows; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            ink.alpha[static_cast<std::size_t>(y * ink.width + x)] = mono ? monoBit(bm, x, y) : greyLevel(bm, x, y);
        }
    }
    dropBlankTopRows(ink);
    return true;
}

// Smooth rendering may frame the ink with a blank row; only rows with ink count for the top.
void FaceRenderer::dropBlankTopRows(Ink& ink) {
    int blank = 0;
    while (blank < ink.rows &&
           std::all_of(ink.alpha.begin() + blank * ink.width, ink.alpha.begin() + (blank + 1) * ink.width,
                       [](std::uint8_t a) { return a == 0; }))
        ++blank;
    if (blank == 0 || blank == ink.rows) return;
    ink.alpha.erase(ink.alpha.begin(), ink.alpha.begin() + blank * ink.width);
    ink.rows -= blank;
    ink.top -= blank;
}

namespace {

// The letter under the mark of a Latin-1 capital with a mark above it (À..Ý); 0 for any other.
unsigned char letterUnderMark(unsigned char c) {
    static constexpr struct {
        unsigned char first, last, letter;
    } kRuns[] = {{0xC0, 0xC5, 'A'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'}, {0xD1, 0xD1, 'N'},
                 {0xD2, 0xD6, 'O'}, {0xD9, 0xDC, 'U'}, {0xDD, 0xDD, 'Y'}};
    for (const auto& run : kRuns)
        if (c >= run.first && c <= run.last) return run.letter;
    return 0;
}

}  // namespace

bool FaceRenderer::renderLowered(const FontConfig& config, unsigned code, int rowsAboveBaseline, Ink& ink) {
    for (int height64 = config.pixelSize * 64; height64 > 6 * 64; height64 -= 8) {
        if (!renderInk(config, code, height64, ink)) return false;
        if (ink.top <= rowsAboveBaseline) return true;
    }
    error_ = "code " + std::to_string(code) + " cannot be drawn below the cell top";
    return false;
}

// Cells of one row share their top, so nothing may rise above it. A capital whose mark would
// (Ä, É, ...) is put together instead: the face's own mark, its rows merged where there is no room
// for them all, a blank row between where the face leaves one (not under the ring of Å), and the
// plain capital drawn just as much shorter as the mark needs (one row at most). Any other glyph
// that would rise above is drawn a little smaller.
bool FaceRenderer::renderBelowCellTop(const FontConfig& config, unsigned char character, Ink& ink) {
    if (!renderInk(config, character, config.pixelSize * 64, ink)) return false;
    if (ink.top <= config.baseline) return true;
    const unsigned char letter = letterUnderMark(character);
    Ink plain;
    if (!letter || !renderInk(config, letter, config.pixelSize * 64, plain)) {
        return renderLowered(config, character, config.baseline, ink);
    }
    const int capitalTop = plain.top;
    Ink mark = ink;
    const int gap = keepRowsAbove(mark, capitalTop) > 0 ? 1 : 0;
    const int room = config.baseline - capitalTop + 1;  // above a capital one row shorter
    mergeRows(mark, std::min(mark.rows, std::max(1, room - gap)));
    if (!renderLowered(config, letter, config.baseline - gap - mark.rows, plain)) return false;
    ink = placeMarkOver(mark, plain, gap);
    std::fprintf(stderr, "fontgen: %s: code %u put together from its mark and a capital %d rows high\n",
                 config.table.c_str(), unsigned(character), plain.top);
    return true;
}

// Keeps the rows of the ink that lie more than `height` rows above the baseline, without the
// blank rows between them and what lies below; returns how many blank rows it dropped.
int FaceRenderer::keepRowsAbove(Ink& ink, int height) {
    const int above = std::clamp(ink.top - height, 0, ink.rows);
    int rows = above;
    auto blankRow = [&](int y) {
        return std::all_of(ink.alpha.begin() + y * ink.width, ink.alpha.begin() + (y + 1) * ink.width,
                           [](std::uint8_t a) { return a == 0; });
    };
    while (rows > 0 && blankRow(rows - 1)) --rows;
    ink.alpha.resize(static_cast<std::size_t>(rows * ink.width));
    ink.rows = rows;
    return above - rows;
}

// Shrinks the ink to `rows` rows; each row takes the strongest alpha of the rows it stands for.
void FaceRenderer::mergeRows(Ink& ink, int rows) {
    if (rows >= ink.rows || rows <= 0) return;
    std::vector<std::uint8_t> merged(static_cast<std::size_t>(rows * ink.width), 0);
    for (int y = 0; y < ink.rows; ++y) {
        const int to = y * rows / ink.rows;
        for (int x = 0; x < ink.width; ++x) {
            std::uint8_t& m = merged[static_cast<std::size_t>(to * ink.width + x)];
            m = std::max(m, ink.alpha[static_cast<std::size_t>(y * ink.width + x)]);
        }
    }
    ink.alpha = std::move(merged);
    ink.rows = rows;
}

// The mark's rows `gap` blank rows above the capital, both at their own pen offsets.
FaceRenderer::Ink FaceRenderer::placeMarkOver(const Ink& mark, const Ink& capital, int gap) {
    Ink out;
    out.left = std::min(mark.left, capital.left);
    out.width = std::max(mark.left + mark.width, capital.left + capital.width) - out.left;
    out.top = capital.top + gap + mark.rows;
    out.rows = out.top - capital.top + capital.rows;
    out.advance = capital.advance;
    out.alpha.assign(static_cast<std::size_t>(out.width * out.rows), 0);
    auto copy = [&](const Ink& part, int firstRow) {
        for (int y = 0; y < part.rows; ++y)
            for (int x = 0; x < part.width; ++x)
                out.alpha[static_cast<std::size_t>((firstRow + y) * out.width + part.left - out.left + x)] =
                    part.alpha[static_cast<std::size_t>(y * part.width + x)];
    };
    copy(mark, 0);
    copy(capital, out.top - capital.top);
    return out;
}

bool FaceRenderer::render(const FontConfig& config, unsigned char character, GlyphImage& out) {
    Ink ink;
    if (!renderBelowCellTop(config, character, ink)) return false;
    const bool hasInk = std::any_of(ink.alpha.begin(), ink.alpha.end(), [](std::uint8_t a) { return a != 0; });
    const int natural = ink.advance + config.spacing;
    const auto fixedCell = config.fixedCells.find(character);
    const auto fixedAdvance = config.fixedAdvances.find(character);
    out = GlyphImage{};
    out.character = character;
    out.advance = fixedCell != config.fixedCells.end()         ? fixedCell->second.advance
                  : fixedAdvance != config.fixedAdvances.end() ? fixedAdvance->second
                                                               : natural;
    // Ink starts at the pen (a negative bearing is pushed into the cell); a glyph squeezed to a
    // smaller advance gives up its left bearing first so its spacing stays even, and one given a
    // wider advance sits in its middle.
    int inkX = std::max(0, ink.left);
    if (out.advance < natural) inkX -= std::min(inkX, natural - out.advance);
    if (out.advance > natural) inkX += (out.advance - natural) / 2;
    const int inkY = config.baseline - ink.top;
    if (fixedCell != config.fixedCells.end()) {
        const FixedCell& f = fixedCell->second;
        out.width = f.right - f.left + 1;
        out.height = f.bottom - f.top + 1;
        out.fixedPlace = true;
        out.fixedLeft = f.left;
        out.fixedTop = f.top;
    } else {
        out.width = hasInk ? std::max(1, inkX + ink.width) : std::max(1, out.advance);
        out.height = std::max(config.lineHeight, inkY + ink.rows);
    }
    out.alpha.assign(static_cast<std::size_t>(out.width * out.height), 0);
    for (int y = 0; y < ink.rows; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const std::uint8_t a = ink.alpha[static_cast<std::size_t>(y * ink.width + x)];
            if (!a) continue;
            const int cx = inkX + x, cy = inkY + y;
            if (cx < 0 || cy < 0 || cx >= out.width || cy >= out.height) {
                error_ = "code " + std::to_string(character) + " does not fit its fixed cell";
                return false;
            }
            out.alpha[static_cast<std::size_t>(cy * out.width + cx)] = a;
        }
    }
    return true;
}

}  // namespace fontgen
