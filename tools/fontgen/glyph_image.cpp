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

// Monochrome rendering with the face's hinting: every pixel is on or off, nothing blurs at 1:1.
bool FaceRenderer::renderInk(unsigned code, int pixelSize, Ink& ink) {
    auto face = static_cast<FT_Face>(face_);
    if (FT_Get_Char_Index(face, code) == 0) {
        error_ = "the face has no glyph for code " + std::to_string(code);
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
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
    ink.on.assign(static_cast<std::size_t>(ink.width * ink.rows), 0);
    for (int y = 0; y < ink.rows; ++y) {
        const unsigned char* row = bm.buffer + y * bm.pitch;
        for (int x = 0; x < ink.width; ++x) {
            ink.on[static_cast<std::size_t>(y * ink.width + x)] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    return true;
}

bool FaceRenderer::render(const FontConfig& config, unsigned char character, GlyphImage& out) {
    Ink ink;
    int size = config.pixelSize;
    if (!renderInk(character, size, ink)) return false;
    // Cells of one row share their top, so nothing may rise above it: a glyph that would
    // (capitals with accents) is drawn a little smaller instead.
    while (ink.top > config.baseline && size > 6) {
        if (!renderInk(character, --size, ink)) return false;
    }
    if (size != config.pixelSize) {
        std::fprintf(stderr, "fontgen: %s: code %u drawn at %d px to stay below the cell top\n", config.table.c_str(),
                     unsigned(character), size);
    }
    const bool hasInk = std::find(ink.on.begin(), ink.on.end(), 1) != ink.on.end();
    const int natural = ink.advance + config.spacing;
    const auto fixedCell = config.fixedCells.find(character);
    const auto fixedAdvance = config.fixedAdvances.find(character);
    out = GlyphImage{};
    out.character = character;
    out.advance = fixedCell != config.fixedCells.end()         ? fixedCell->second.advance
                  : fixedAdvance != config.fixedAdvances.end() ? fixedAdvance->second
                                                               : natural;
    // Ink starts at the pen (a negative bearing is pushed into the cell); a glyph squeezed to a
    // smaller advance gives up its left bearing first so its spacing stays even.
    int inkX = std::max(0, ink.left);
    if (out.advance < natural) inkX -= std::min(inkX, natural - out.advance);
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
            if (!ink.on[static_cast<std::size_t>(y * ink.width + x)]) continue;
            const int cx = inkX + x, cy = inkY + y;
            if (cx < 0 || cy < 0 || cx >= out.width || cy >= out.height) {
                error_ = "code " + std::to_string(character) + " does not fit its fixed cell";
                return false;
            }
            out.alpha[static_cast<std::size_t>(cy * out.width + cx)] = 255;
        }
    }
    return true;
}

}  // namespace fontgen
