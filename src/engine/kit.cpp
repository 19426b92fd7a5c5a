/*
 * Turns the game's drawing calls into final quads, rectangles and segments, which the backend
 * draws through its virtual functions. The tint is the state they share: blit and blitBlended read
 * it and leave it, while blitEx, fillRect and drawLine reset it to white, so a tint meant for a
 * later blit has to be set after them. Path joining and the master volumes are handled here as
 * well.
 */
#include "engine/kit.h"

#include <cmath>
#include <numbers>

namespace sh {

namespace {

constexpr Colour kWhite{1, 1, 1, 1};

Quad axisQuad(float x, float y, float w, float h) { return Quad{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

}  // namespace

// With the folder "game", "\art\a.png" becomes "game/art/a.png"; an empty folder gets no slash, so
// the result stays relative.
std::string Kit::programPath(std::string_view path) const {
    if (!path.empty() && (path.front() == '\\' || path.front() == '/' || path.front() == ':')) path.remove_prefix(1);
    std::string joined = gameFolder_;
    if (!joined.empty() && joined.back() != '/') joined += '/';
    for (char c : path) joined += (c == '\\') ? '/' : c;
    return joined;
}

void Kit::blit(const Picture& picture, float left, float top, float right, float bottom, int x, int y) {
    if (!picture) return;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    drawQuad(picture, {left, top, right, bottom}, axisQuad(fx, fy, right - left, bottom - top), tint_, Blend::Opaque);
}

void Kit::blitBlended(const Picture& picture, float left, float top, float right, float bottom, int x, int y) {
    if (!picture) return;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    drawQuad(picture, {left, top, right, bottom}, axisQuad(fx, fy, right - left, bottom - top), tint_, Blend::Alpha);
}

void Kit::blitEx(const Picture& picture, float left, float top, float right, float bottom, int x, int y, float angle,
                 float scale, float alpha) {
    // The tint is copied before the reset, and the reset precedes the early return, so even a
    // skipped draw uses the tint up.
    const Colour colour = (alpha == 1.0f) ? tint_ : Colour{1, 1, 1, alpha};
    tint_ = kWhite;
    if (!picture || scale == 0.0f || alpha <= 0.0f) return;
    const float w = right - left, h = bottom - top;
    // The centre comes from the unscaled size, so scaling grows or shrinks the picture evenly
    // around it.
    const float cx = static_cast<float>(x) + w / 2, cy = static_cast<float>(y) + h / 2;
    // Counter-clockwise on screen, where y grows downwards.
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    Quad quad;
    const Point offsets[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i) {
        const float ox = offsets[i].x * scale, oy = offsets[i].y * scale;
        // At 90 degrees the top-left offset (-10, -5) of a 20 x 10 picture becomes (-5, 10), which
        // is the lower left on screen.
        quad.corner[i] = {cx + ox * c + oy * s, cy - ox * s + oy * c};
    }
    drawQuad(picture, {left, top, right, bottom}, quad, colour, Blend::Alpha);
}

void Kit::fillRect(float left, float top, float right, float bottom, float r, float g, float b, float a) {
    tint_ = kWhite;
    // The casts cut towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
    drawRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom),
             {r, g, b, a}, a != 1.0f ? Blend::Alpha : Blend::Opaque);
}

void Kit::drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    tint_ = kWhite;
    drawSegment(x1, y1, x2, y2, {r, g, b, a});
}

void Kit::setMasterVolumes(int music, int effects) {
    if (music >= 0) musicMaster_ = music;
    if (effects >= 0) effectsMaster_ = effects;
    // Runs even when both values were negative and nothing changed.
    mastersChanged();
}

}  // namespace sh
