#pragma once
// The software rasteriser of the headless kit. It follows what the desktop backend's OpenGL does:
// a pixel is drawn when its centre lies inside the shape, pictures are sampled nearest-neighbour
// (or bilinear for smoothed pictures), colours are multiplied by the given colour, and blending is
// source alpha over one minus source alpha.

#include "engine/image.h"
#include "engine/kit.h"

namespace sh {

// The pixels [left, right) x [top, bottom) a call may change; the default leaves the whole target.
// Every pixel is worked out on its own, so a clipped call changes exactly the pixels inside the
// box that the unclipped call would.
struct ClipBox {
    int left = 0, top = 0, right = 1 << 30, bottom = 1 << 30;
};

// The 2D view of both software backends: points are scaled and turned (degrees, counter-clockwise
// on screen) about the window's top-left corner, then moved.
struct RasterView {
    float x = 0, y = 0, angle = 0, zoom = 1;
    Point apply(Point p) const;
};

void clearImage(Image& target, Colour colour, const ClipBox& clip = {});

// source null: a solid quad of the colour.
void rasterQuad(Image& target, const Image* source, bool smooth, const SourceRect& rect, const Quad& dest,
                Colour colour, Blend blend, const ClipBox& clip = {});

// Fills [left, right) x [top, bottom), clipped to the target.
void rasterRect(Image& target, int left, int top, int right, int bottom, Colour colour, Blend blend,
                const ClipBox& clip = {});

// The kit's rectangle [left, right) x [top, bottom) seen through the view.
void rasterViewRect(Image& target, const RasterView& view, int left, int top, int right, int bottom, Colour colour,
                    Blend blend, const ClipBox& clip = {});

// A one-pixel line from the pixel holding (x1, y1) towards the one holding (x2, y2), the last pixel
// left out, blended.
void rasterLine(Image& target, float x1, float y1, float x2, float y2, Colour colour, const ClipBox& clip = {});

}  // namespace sh
