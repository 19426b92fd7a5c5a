/*
 * Draws one fixed test scene through the Kit interface, so that different backends can be given
 * identical drawing calls and their frames compared. Three pictures are computed from formulas and
 * written to a folder, then loaded into a particular kit and drawn in a fixed order. The files
 * must exist before a kit loads them, and loaded pictures can be reused for frame after frame.
 * Drawing begins a frame but does not present it, which leaves the caller to read or show the
 * result.
 */
#include "scene.h"

#include <cmath>

#include "engine/picture_io.h"

namespace sh::test {

void writeScenePictures(const std::string& folder) {
    Image background(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            std::uint8_t* p = background.pixel(x, y);
            // Squares of 4 x 4 pixels in the lower right corner: x 480 to 483 gives 120, y 300 to
            // 303 gives 75, an odd sum, so that square stays at 60.
            const bool checker = x >= 480 && y >= 300 && ((x / 4 + y / 4) % 2 == 0);
            p[0] = static_cast<std::uint8_t>(x * 255 / 639);
            p[1] = static_cast<std::uint8_t>(y * 255 / 479);
            p[2] = checker ? 255 : 60;
            p[3] = 255;
        }
    writePictureFile(background, folder + "/background.jpg", ScreenshotFormat::Jpeg);

    Image sprite(64, 64);  // a ring fading out towards its edge, with a hard-edged stripe
    sprite.hasAlpha = true;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = sprite.pixel(x, y);
            const double r = std::hypot(x - 31.5, y - 31.5);
            p[0] = static_cast<std::uint8_t>(255 - x * 3);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = static_cast<std::uint8_t>((x / 8) % 2 ? 220 : 30);
            // The cut at radius 31 also keeps the fade in range: 255 - 31 * 7 is 38, while a
            // corner, at about 44.5, would go negative.
            p[3] = static_cast<std::uint8_t>(r > 31 ? 0 : (y >= 28 && y < 36 ? 255 : 255 - r * 7));
        }
    writePictureFile(sprite, folder + "/sprite.png", ScreenshotFormat::Png);

    Image glyphs(128, 16);  // sixteen 8 x 12 "letters" of hard-edged strokes
    glyphs.hasAlpha = true;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 128; ++x) {
            std::uint8_t* p = glyphs.pixel(x, y);
            const int g = x / 8, gx = x % 8;
            // Each cell differs by its strokes: cell 3 has a column at gx 4, a row at y 9 and a
            // diagonal pattern.
            const bool ink = y < 12 && (gx == g % 5 + 1 || y == (g * 3) % 11 || (gx + y + g) % 7 == 0);
            p[0] = p[1] = p[2] = 255;
            p[3] = ink ? 255 : 0;
        }
    writePictureFile(glyphs, folder + "/glyphs.tga", ScreenshotFormat::Tga);
}

ScenePictures loadScenePictures(Kit& kit, const std::string& folder) {
    // The initialisers are positional and must follow the member order of ScenePictures.
    return {kit.loadPicture(folder + "/background.jpg"), kit.loadPicture(folder + "/sprite.png"),
            kit.loadPicture(folder + "/glyphs.tga")};
}

bool drawScene(Kit& kit, const std::string& folder) {
    const ScenePictures pictures = loadScenePictures(kit, folder);
    // Nothing is drawn and no frame is begun unless the pictures loaded.
    if (!pictures.loaded()) return false;
    drawScene(kit, pictures);
    return true;
}

void drawScene(Kit& kit, const ScenePictures& pictures, Colour spriteTint) {
    const Picture& background = pictures.background;
    const Picture& sprite = pictures.sprite;
    const Picture& glyphs = pictures.glyphs;

    kit.setClearColour(0, 0, 0, 1);
    kit.beginFrame(0, 0, 0, 1, true);
    kit.blit(background, 0, 0, 640, 480, 0, 0);

    kit.setTint(spriteTint.r, spriteTint.g, spriteTint.b, spriteTint.a);
    kit.blit(sprite, 0, 0, 64, 64, 20, 20);  // tinted, alpha ignored
    // Back to white, so spriteTint affects the first sprite alone.
    kit.setTint(1, 1, 1, 1);
    kit.blitBlended(sprite, 0, 0, 64, 64, 100, 20);
    kit.setTint(0.5f, 1, 1, 0.7f);
    kit.blitBlended(sprite, 8, 8, 56, 56, 180, 28);              // tinted and translucent, part of the picture
    kit.blitEx(sprite, 0, 0, 64, 64, 260, 20, 0, 1, 0.5f);       // faded
    kit.blitEx(sprite, 0, 0, 64, 64, 340, 20, 30, 1, 1);         // turned
    kit.blitEx(sprite, 0, 0, 64, 64, 430, 40, 200, 1.5f, 0.8f);  // turned, larger, faded
    kit.blitEx(sprite, 0, 0, 64, 64, 540, 20, 0, 0.5f, 1);       // smaller

    kit.fillRect(20, 120, 200, 160, 0.2f, 0.4f, 0.8f, 1);
    kit.fillRect(150.7f, 140.2f, 300.9f, 200.5f, 1, 1, 0, 0.5f);
    kit.fillRect(320, 130, 420, 190, 0, 0, 0, 0.3f);

    kit.drawLine(20, 220, 300, 220, 1, 1, 1, 1);
    kit.drawLine(40, 200, 40, 280, 1, 0, 0, 1);
    kit.drawLine(60, 230, 140, 250, 0, 1, 0, 0.6f);

    // Two hundred glyph-sized blits, as text drawing does.
    for (int i = 0; i < 200; ++i) {
        // 7 and 16 share no factor, so any sixteen successive blits use every cell once.
        const int g = (i * 7) % 16;
        // Yellow from blits 0 and 100, black from 50 and 150; with 40 to a row, the colour changes
        // inside rows too.
        if (i % 50 == 0) kit.setTint(i % 100 ? 0.0f : 1.0f, i % 100 ? 0.0f : 1.0f, 0.0f, 1);
        kit.blitBlended(glyphs, static_cast<float>(g * 8), 0, static_cast<float>(g * 8 + 8), 12, 16 + (i % 40) * 11,
                        300 + (i / 40) * 16);
    }
    kit.setTint(1, 1, 1, 1);
}

}  // namespace sh::test
