#pragma once
// The description of one bitmap font: which face, how large, how the picture is packed.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fontgen {

struct FixedCell {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom inclusive
    int advance = 0;
};

// How FreeType turns outlines into pixels: on or off with the face's full hinting, or shades of
// alpha with the outlines only moved up or down to whole rows (crisp baselines and x heights).
enum class Rendering { Mono, Smooth };

struct FontConfig {
    std::string table;  // C++ name of the generated glyph table
    std::string face;   // font file name (the build passes its full path)
    Rendering rendering = Rendering::Mono;
    int pixelSize = 0;
    int pictureWidth = 0, pictureHeight = 0;
    int lineHeight = 0;
    int baseline = 0;
    int spacing = 0;
    std::vector<int> rowTops;
    int rowLeft = 0;
    int gap = 1;
    std::vector<unsigned char> characters;  // table order
    std::map<unsigned char, FixedCell> fixedCells;
    std::map<unsigned char, int> fixedAdvances;
};

// Reads "key = value" lines ('#' starts a comment line). `codes` takes hex codes and ranges
// ("20-2F"), each character once. Returns nothing and writes the reason
// into error when a line or a value is malformed or a required key is missing.
std::optional<FontConfig> parseFontConfig(const std::string& text, std::string& error);

}  // namespace fontgen
