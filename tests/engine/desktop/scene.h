#pragma once
// A frame that uses every drawing operation, drawn the same way on any backend.

#include <string>

#include "engine/kit.h"

namespace sh::test {

// Writes the scene's pictures (background, sprite, glyph sheet) as PNG files into folder.
void writeScenePictures(const std::string& folder);

// Loads the pictures from folder and draws the scene; false when a picture did not load.
bool drawScene(Kit& kit, const std::string& folder);

}  // namespace sh::test
