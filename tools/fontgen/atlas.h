#pragma once
// Packs glyph cells into the font picture and writes the picture and its glyph table.

#include <string>
#include <vector>

#include "font_config.h"
#include "glyph_image.h"

namespace fontgen {

struct PlacedGlyph {
    const GlyphImage* image = nullptr;
    int left = 0, top = 0;  // cell position in the picture
};

// Places fixed cells where they must be, then every other cell, in table order, at the first
// free spot of the picture rows (cells keep `gap` pixels apart). False (with error) when a cell
// does not fit or two fixed cells collide.
bool packGlyphs(const FontConfig& config, const std::vector<GlyphImage>& glyphs, std::vector<PlacedGlyph>& placed,
                std::string& error);

// White pixels whose alpha carries the glyph shape, on a fully transparent picture.
bool writeFontPicture(const std::string& path, const FontConfig& config, const std::vector<PlacedGlyph>& placed,
                      std::string& error);

// The glyph table as a C++ source file defining config.table, ended by a record of code 0.
bool writeGlyphSource(const std::string& path, const std::string& configName, const FontConfig& config,
                      const std::vector<PlacedGlyph>& placed, std::string& error);

}  // namespace fontgen
