#pragma once
// The software rasteriser of the headless kit. It follows what the desktop backend's OpenGL does:
// a pixel is drawn when its centre lies inside the shape, pictures are sampled nearest-neighbour
// (or bilinear for smoothed pictures), colours are multiplied by the given colour, and blending is
// source alpha over one minus source alpha.

#include "engine/image.h"
#include "engine/kit.h"

namespace sh {

void clearImage(Image& target, Colour colour);

// source null: a solid quad of the colour.
void rasterQuad(Image& target, const Image* source, bool smooth, const SourceRect& rect, const Quad& dest,
                Colour colour, Blend blend);

// Fills [left, right) x [top, bottom), clipped to the target.
void rasterRect(Image& target, int left, int top, int right, int bottom, Colour colour, Blend blend);

// A one-pixel line from the pixel holding (x1, y1) towards the one holding (x2, y2), the last pixel
// left out, blended.
void rasterLine(Image& target, float x1, float y1, float x2, float y2, Colour colour);

}  // namespace sh
