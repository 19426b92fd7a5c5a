#pragma once
// One glyph rendered into its cell: the pixels the game copies when it draws the character.

#include <cstdint>
#include <string>
#include <vector>

#include "font_config.h"

namespace fontgen {

struct GlyphImage {
    unsigned char character = 0;
    int width = 0, height = 0;  // cell size
    int advance = 0;
    std::vector<std::uint8_t> alpha;  // width x height, 0..255 (0 or 255 when rendered mono)
    bool fixedPlace = false;          // the cell must sit at fixedLeft, fixedTop
    int fixedLeft = 0, fixedTop = 0;

    bool inkAt(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)] != 0; }
};

class FaceRenderer {
public:
    // Opens the font file; ok() is false (and error() says why) when FreeType cannot read it.
    explicit FaceRenderer(const std::string& path);
    ~FaceRenderer();
    FaceRenderer(const FaceRenderer&) = delete;
    FaceRenderer& operator=(const FaceRenderer&) = delete;

    bool ok() const { return face_ != nullptr; }
    const std::string& error() const { return error_; }

    // Renders one character into its cell; false (with error()) when it cannot be drawn as asked.
    bool render(const FontConfig& config, unsigned char character, GlyphImage& out);

private:
    struct Ink {
        int left = 0, top = 0, width = 0, rows = 0, advance = 0;
        std::vector<std::uint8_t> alpha;
    };
    // Renders at pixelSize wide and height64 / 64 pixels high.
    bool renderInk(const FontConfig& config, unsigned code, int height64, Ink& ink);
    static void dropBlankTopRows(Ink& ink);
    static int keepRowsAbove(Ink& ink, int height);
    static void mergeRows(Ink& ink, int rows);
    static Ink placeMarkOver(const Ink& mark, const Ink& capital, int gap);
    // The glyph drawn lower in steps of an eighth of a pixel until it reaches no higher than
    // rowsAboveBaseline.
    bool renderLowered(const FontConfig& config, unsigned code, int rowsAboveBaseline, Ink& ink);
    bool renderBelowCellTop(const FontConfig& config, unsigned char character, Ink& ink);

    void* library_ = nullptr;  // FT_Library and FT_Face, kept opaque so callers need no FreeType headers
    void* face_ = nullptr;
    std::string error_;
};

}  // namespace fontgen
