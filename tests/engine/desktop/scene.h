#pragma once
// A frame that uses every drawing operation, drawn the same way on any backend.

#include <string>

#include "engine/image.h"
#include "engine/kit.h"

namespace sh::test {

// Writes the scene's pictures (background, sprite, glyph sheet) as PNG files into folder.
void writeScenePictures(const std::string& folder);

struct ScenePictures {
    Picture background, sprite, glyphs;
    bool loaded() const { return background && sprite && glyphs; }
};

ScenePictures loadScenePictures(Kit& kit, const std::string& folder);

// Draws the scene with pictures already loaded; spriteTint is the tint of its first sprite.
void drawScene(Kit& kit, const ScenePictures& pictures, Colour spriteTint = {1, 0.5f, 0.5f, 1});

// Loads the pictures from folder and draws the scene; false when a picture did not load.
bool drawScene(Kit& kit, const std::string& folder);

}  // namespace sh::test
