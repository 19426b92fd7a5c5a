// Temporary tables until the font generator is wired in: a single record each, then the end mark.
#include "shell/glyphs.h"

namespace sh {

const GlyphRecord kSmallFontGlyphs[] = {{'A', 0, 0, 0, 9, 10, 10, 11}, {0, 0, 0, 0, 0, 0, 0, 0}};
const GlyphRecord kLargeFontGlyphs[] = {{'A', 0, 8, 14, 19, 30, 14, 17}, {0, 0, 0, 0, 0, 0, 0, 0}};

}  // namespace sh
