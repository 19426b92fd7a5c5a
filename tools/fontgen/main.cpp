// fontgen: renders one bitmap font picture and its glyph table from a font description.
//   fontgen <description.font> <face file> <picture.png> <table.cpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "atlas.h"
#include "font_config.h"
#include "glyph_image.h"

namespace {

// Returns the exit status, so main can report and leave in one statement.
int fail(const std::string& what) {
    std::fprintf(stderr, "fontgen: %s\n", what.c_str());
    return 1;
}

// Keeps the build's own directories out of the generated source: "/work/small.font" gives
// "small.font".
std::string fileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return fail("usage: fontgen <description.font> <face file> <picture.png> <table.cpp>");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return fail(std::string("cannot read ") + argv[1]);
    std::ostringstream text;
    // An empty file leaves text empty, and the parser then reports the missing keys.
    text << in.rdbuf();
    std::string error;
    const auto config = fontgen::parseFontConfig(text.str(), error);
    if (!config) return fail(std::string(argv[1]) + ": " + error);

    fontgen::FaceRenderer renderer(argv[2]);
    if (!renderer.ok()) return fail(renderer.error());
    // PlacedGlyph refers to these images by pointer, so the vector gets its full size here and
    // must stay unchanged until both writers are done.
    std::vector<fontgen::GlyphImage> glyphs(config->characters.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!renderer.render(*config, config->characters[i], glyphs[i])) return fail(renderer.error());
    }
    std::vector<fontgen::PlacedGlyph> placed;
    // Packing fills placed, which both writers read, so it must come first. The first failure
    // skips the remaining steps and leaves its reason in error.
    if (!fontgen::packGlyphs(*config, glyphs, placed, error) ||
        !fontgen::writeFontPicture(argv[3], *config, placed, error) ||
        !fontgen::writeGlyphSource(argv[4], "assets/fonts/" + fileName(argv[1]), *config, placed, error)) {
        return fail(error);
    }
    return 0;
}
