/*
 * Draws flat and textured shapes into RGBA images in software, keeping no state between calls.
 * Clip boxes are first cut to the target, so the fill loops can write without testing every pixel.
 * Tint colours become integer multipliers from 0 to 256, which put() applies to a texel before it
 * overwrites or blends the target. Quads take a direct row copy when they are unscaled and on
 * whole pixels; otherwise each pixel centre is mapped back into the source. Rectangles seen
 * through a view become plain rectangles for whole-pixel shifts and untextured quads for the rest.
 */
#include "engine/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace sh {

namespace {

// The clip box within the target.
ClipBox within(const Image& target, const ClipBox& clip) {
    // A clip that misses the target gives a box whose left is not below its right, or top not
    // below its bottom. Callers must test for that or use loops that then run zero times.
    return {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target.width),
            std::min(clip.bottom, target.height)};
}

std::uint8_t toByte(float v) {
    // Written as a negated comparison so that NaN also ends up as 0; converting NaN to an integer
    // would be undefined.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// Multiplier for a byte: (b * m + 128) >> 8 gives round(b * factor) within one step.
int toMultiplier(float v) {
    if (!(v > 0.0f)) return 0;
    // Full strength is 256, not 255, so that modulate returns the byte unchanged: (b * 256 + 128)
    // >> 8 is b.
    if (v >= 1.0f) return 256;
    return static_cast<int>(v * 256.0f + 0.5f);
}

// With a multiplier of 128, a byte of 200 gives (25600 + 128) >> 8 = 100. A byte of 0 stays 0
// under every multiplier.
inline std::uint8_t modulate(int byte, int multiplier) {
    return static_cast<std::uint8_t>((byte * multiplier + 128) >> 8);
}

// dst = src * a + dst * (1 - a), a in 0..255, rounded: (x + (x >> 8)) >> 8 with
// x = src * a + dst * (255 - a) + 128, for all four bytes of a pixel at once: two bytes to a
// 32-bit word, each in a 16-bit lane, which holds every step of that without a carry into the
// next lane.
inline std::uint32_t mixPixel(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    constexpr std::uint32_t kLanes = 0x00FF00FF, kHalf = 0x00800080;
    const std::uint32_t keep = 255 - a;
    // For a source byte of 200, a target byte of 100 and a = 128, the lane holds 25600 + 12700 +
    // 128 = 38428. The next step adds 38428 >> 8 = 150 and shifts, giving 150. The largest lane
    // value is 65153, and 65407 after that addition, still under 65536.
    std::uint32_t even = (src & kLanes) * a + (dst & kLanes) * keep + kHalf;
    std::uint32_t odd = ((src >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * keep + kHalf;
    // The inner mask removes bits shifted down from the upper lane before they are added; the
    // outer one leaves one clean byte in each lane.
    even = ((even + ((even >> 8) & kLanes)) >> 8) & kLanes;
    odd = ((odd + ((odd >> 8) & kLanes)) >> 8) & kLanes;
    return even | (odd << 8);
}

// memcpy avoids any demand on alignment. Which byte lands where in the word depends on the
// machine, but mixPixel treats all four alike and store undoes the same order.
inline std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void store(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// Factors in 256ths, each from 0 to 256. When identity() holds, a texel passes through modulate
// unchanged, so tryStraightCopy can leave that step out.
struct Multipliers {
    int r, g, b, a;
    bool identity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

Multipliers multipliers(Colour c) {
    return {toMultiplier(c.r), toMultiplier(c.g), toMultiplier(c.b), toMultiplier(c.a)};
}

// Writes one modulated texel to the target pixel.
inline void put(std::uint8_t* out, const std::uint8_t* texel, const Multipliers& m, Blend blend) {
    const std::uint8_t r = modulate(texel[0], m.r), g = modulate(texel[1], m.g), b = modulate(texel[2], m.b);
    const std::uint8_t a = modulate(texel[3], m.a);
    // Opaque replaces the pixel, alpha included, whatever the texel's alpha is. Otherwise the
    // tinted alpha is the weight for all four bytes, so the target's own alpha is mixed as well.
    if (blend == Blend::Opaque) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
        return;
    }
    const std::uint8_t src[4] = {r, g, b, a};
    store(out, mixPixel(load(src), load(out), a));
}

// Texels beyond the source read as transparent black. Blended drawing leaves the target alone
// there, and smooth sampling fades out towards the edges.
constexpr std::uint8_t kOutside[4] = {0, 0, 0, 0};

inline const std::uint8_t* texelAt(const Image& source, int x, int y) {
    if (x < 0 || y < 0 || x >= source.width || y >= source.height) return kOutside;
    return source.pixel(x, y);
}

// Bilinear sample at texel coordinates (u, v), texel centres at half-integers.
void bilinear(const Image& source, double u, double v, std::uint8_t* out) {
    // The half-texel shift makes whole numbers fall on texel centres: u = 2.5 gives texel 2 alone,
    // while u = 2.0 gives fu = 1.5, an equal mix of texels 1 and 2.
    const double fu = u - 0.5, fv = v - 0.5;
    // floor, not a bare cast, which would round towards zero: u = 0.25 must give x0 = -1, so that
    // the outside neighbour takes its share.
    const int x0 = static_cast<int>(std::floor(fu)), y0 = static_cast<int>(std::floor(fv));
    const double ax = fu - x0, ay = fv - y0;
    const std::uint8_t* p00 = texelAt(source, x0, y0);
    const std::uint8_t* p10 = texelAt(source, x0 + 1, y0);
    const std::uint8_t* p01 = texelAt(source, x0, y0 + 1);
    const std::uint8_t* p11 = texelAt(source, x0 + 1, y0 + 1);
    // The weights lie between 0 and 1, so the result stays between the four texel values and needs
    // no clamp; the added 0.5 rounds it.
    for (int i = 0; i < 4; ++i) {
        const double top = p00[i] + (p10[i] - p00[i]) * ax, bottom = p01[i] + (p11[i] - p01[i]) * ax;
        out[i] = static_cast<std::uint8_t>(top + (bottom - top) * ay + 0.5);
    }
}

bool isWhole(float v) { return v == std::floor(v); }

// The common case: an unrotated, unscaled quad on whole pixels with a whole-pixel source.
bool tryStraightCopy(Image& target, const Image& source, const SourceRect& rect, const Quad& q, const Multipliers& m,
                     Blend blend, const ClipBox& box) {
    // Corners run from top-left to top-right, bottom-right and bottom-left. A false return means
    // nothing was drawn and rasterQuad must go on; true means the quad is dealt with, even if no
    // pixel was visible.
    const Point& tl = q.corner[0];
    const Point& br = q.corner[2];
    const float w = rect.right - rect.left, h = rect.bottom - rect.top;
    // The width and height must match the source rectangle exactly and be positive, so mirrored or
    // scaled quads fall through to the general path.
    if (!(q.corner[1].y == tl.y && q.corner[3].x == tl.x && br.x - tl.x == w && br.y - tl.y == h && w > 0 && h > 0))
        return false;
    if (!(isWhole(tl.x) && isWhole(tl.y) && isWhole(rect.left) && isWhole(rect.top) && isWhole(w) && isWhole(h)))
        return false;
    const int dx = static_cast<int>(tl.x), dy = static_cast<int>(tl.y);
    const int sx = static_cast<int>(rect.left), sy = static_cast<int>(rect.top);
    // These bounds are cut to the target only. With dx = -3, x0 is 0 and reading starts 3 texels
    // into the source rectangle, which is what the sx + (x0 - dx) terms work out.
    int x0 = std::max(dx, 0), x1 = std::min(dx + static_cast<int>(w), target.width);
    int y0 = std::max(dy, 0), y1 = std::min(dy + static_cast<int>(h), target.height);
    // Part of the source lies outside the picture: leave it to the general path. Decided before
    // clipping, so the clip never changes which path draws a pixel.
    if (sx + (x0 - dx) < 0 || sy + (y0 - dy) < 0 || sx + (x1 - dx) > source.width || sy + (y1 - dy) > source.height)
        return false;
    x0 = std::max(x0, box.left), x1 = std::min(x1, box.right);
    y0 = std::max(y0, box.top), y1 = std::min(y1, box.bottom);
    if (x0 >= x1 || y0 >= y1) return true;
    const bool copy = blend == Blend::Opaque && m.identity();
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* in = source.pixel(sx + (x0 - dx), sy + (y - dy));
        std::uint8_t* out = target.pixel(x0, y);
        if (copy) {
            std::memcpy(out, in, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        if (blend == Blend::Alpha && m.identity()) {  // plain blended blits: glyphs, pointers, buttons
            for (int x = x0; x < x1; ++x, in += 4, out += 4) {
                const int a = in[3];
                // mixPixel would give the same bytes for an alpha of 0 or 255; the two shortcuts
                // only save the work.
                if (a == 0) continue;
                if (a == 255) {
                    std::memcpy(out, in, 4);
                    continue;
                }
                store(out, mixPixel(load(in), load(out), static_cast<std::uint32_t>(a)));
            }
            continue;
        }
        for (int x = x0; x < x1; ++x, in += 4, out += 4) {
            // A zero alpha stays zero after the tint, so the blend would leave this pixel as it
            // is.
            if (blend == Blend::Alpha && in[3] == 0) continue;
            put(out, in, m, blend);
        }
    }
    return true;
}

}  // namespace

Point RasterView::apply(Point p) const {
    // Skipping the trigonometry keeps unturned, unzoomed points exact, so whole coordinates stay
    // whole when x and y are whole.
    if (angle == 0.0f && zoom == 1.0f) return {p.x + x, p.y + y};
    const double r = static_cast<double>(angle) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    const float px = p.x * zoom, py = p.y * zoom;
    // Zoom and rotation are about the origin, and the shift comes last. With y growing downwards a
    // positive angle turns anticlockwise on screen: (10, 0) at 90 degrees goes to about (0, -10)
    // before the shift.
    return {px * c + py * s + x, -px * s + py * c + y};
}

void clearImage(Image& target, Colour colour, const ClipBox& clip) {
    // The doubling fill below writes its first pixel unconditionally, so an empty buffer has to
    // leave here.
    if (target.rgba.empty()) return;
    const std::uint8_t px[4] = {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
    const ClipBox box = within(target, clip);
    if (box.left != 0 || box.top != 0 || box.right != target.width || box.bottom != target.height) {
        if (box.left >= box.right || box.top >= box.bottom) return;
        const std::size_t row = static_cast<std::size_t>(box.right - box.left) * 4;
        std::uint8_t* first = target.pixel(box.left, box.top);
        // Only the top row of the box is written pixel by pixel; the rows below are copies of it.
        for (int x = box.left; x < box.right; ++x) std::memcpy(target.pixel(x, box.top), px, 4);
        for (int y = box.top + 1; y < box.bottom; ++y) std::memcpy(target.pixel(box.left, y), first, row);
        return;
    }
    // One pixel, then copies of what is filled so far, doubling each time.
    std::uint8_t* data = target.rgba.data();
    const std::size_t size = target.rgba.size();
    std::memcpy(data, px, 4);
    // In a buffer of 100 bytes the filled part grows 4, 8, 16, 32, 64, and the last copy is cut to
    // the 36 bytes that remain.
    for (std::size_t filled = 4; filled < size; filled *= 2)
        std::memcpy(data + filled, data, std::min(filled, size - filled));
}

void rasterQuad(Image& target, const Image* source, bool smooth, const SourceRect& rect, const Quad& q, Colour colour,
                Blend blend, const ClipBox& clip) {
    if (target.empty()) return;
    const Multipliers m = multipliers(colour);
    const ClipBox box = within(target, clip);
    if (source && !smooth && tryStraightCopy(target, *source, rect, q, m, blend, box)) return;

    // p = c0 + u * (c1 - c0) + v * (c3 - c0); solve for (u, v) at each pixel centre.
    const double ox = q.corner[0].x, oy = q.corner[0].y;
    // Only corners 0, 1 and 3 define the mapping, so the shape drawn is a parallelogram; corner 2
    // merely widens the bounding box.
    const double ax = q.corner[1].x - ox, ay = q.corner[1].y - oy;
    const double bx = q.corner[3].x - ox, by = q.corner[3].y - oy;
    const double det = ax * by - ay * bx;
    // A quad squeezed to a line or a point has no area and no inverse, and the division by det
    // below would fail.
    if (std::fabs(det) < 1e-12) return;
    double minX = ox, maxX = ox, minY = oy, maxY = oy;
    for (const Point& p : q.corner) {
        minX = std::min(minX, double{p.x});
        maxX = std::max(maxX, double{p.x});
        minY = std::min(minY, double{p.y});
        maxY = std::max(maxY, double{p.y});
    }
    const int x0 = std::max(box.left, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(box.right, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(box.top, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(box.bottom, static_cast<int>(std::ceil(maxY)));
    const double sw = rect.right - rect.left, sh = rect.bottom - rect.top;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    std::uint8_t sampled[4];
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5 - ox, py = y + 0.5 - oy;
            // Take corners (10, 10), (14, 10) and (10, 12) for 0, 1 and 3: det is 4 * 2 = 8. Pixel
            // (11, 10) has px = 1.5 and py = 0.5, so u = 3 / 8 = 0.375 and v = 2 / 8 = 0.25.
            const double u = (px * by - py * bx) / det, v = (ax * py - ay * px) / det;
            // The far edges are excluded: a pixel centre at u = 1 belongs to a quad that starts
            // there, so the two do not both blend it.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            // Without a source the texel is white, so the tint alone gives the colour.
            const std::uint8_t* texel = white;
            if (source) {
                const double su = rect.left + u * sw, sv = rect.top + v * sh;
                if (smooth) {
                    bilinear(*source, su, sv, sampled);
                    texel = sampled;
                } else {
                    texel = texelAt(*source, static_cast<int>(std::floor(su)), static_cast<int>(std::floor(sv)));
                }
            }
            put(target.pixel(x, y), texel, m, blend);
        }
    }
}

void rasterRect(Image& target, int left, int top, int right, int bottom, Colour colour, Blend blend,
                const ClipBox& clip) {
    const Multipliers m = multipliers(colour);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const ClipBox box = within(target, clip);
    left = std::max(left, box.left);
    top = std::max(top, box.top);
    right = std::min(right, box.right);
    bottom = std::min(bottom, box.bottom);
    if (left >= right || top >= bottom) return;
    // Every pixel gets the same colour, so it and its share of the blend are worked out once.
    std::uint8_t px[4];
    // Opaque here only stores the tinted colour in px; the caller's blend mode is applied below.
    put(px, white, m, Blend::Opaque);
    if (blend == Blend::Opaque) {
        const std::uint8_t* first = target.pixel(left, top);
        for (int x = left; x < right; ++x) std::memcpy(target.pixel(x, top), px, 4);
        for (int y = top + 1; y < bottom; ++y)
            std::memcpy(target.pixel(left, y), first, static_cast<std::size_t>(right - left) * 4);
        return;
    }
    const std::uint32_t fill = load(px), a = px[3];
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* out = target.pixel(left, y);
        for (int x = left; x < right; ++x, out += 4) store(out, mixPixel(fill, load(out), a));
    }
}

void rasterViewRect(Image& target, const RasterView& view, int left, int top, int right, int bottom, Colour colour,
                    Blend blend, const ClipBox& clip) {
    // Only an exact whole-pixel shift can use rasterRect. A fractional one goes through
    // rasterQuad, where the pixel centres decide what is covered.
    if (view.angle == 0.0f && view.zoom == 1.0f && view.x == std::floor(view.x) && view.y == std::floor(view.y)) {
        const int dx = static_cast<int>(view.x), dy = static_cast<int>(view.y);
        rasterRect(target, left + dx, top + dy, right + dx, bottom + dy, colour, blend, clip);
        return;
    }
    const auto l = static_cast<float>(left), t = static_cast<float>(top);
    const auto r = static_cast<float>(right), b = static_cast<float>(bottom);
    // The order must be the one rasterQuad expects, clockwise on screen from the top-left. The
    // source rectangle is left empty because it is not read without a source.
    const Quad q{{view.apply({l, t}), view.apply({r, t}), view.apply({r, b}), view.apply({l, b})}};
    rasterQuad(target, nullptr, false, {}, q, colour, blend, clip);
}

void rasterLine(Image& target, float x1, float y1, float x2, float y2, Colour colour, const ClipBox& clip) {
    const Multipliers m = multipliers(colour);
    const ClipBox box = within(target, clip);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    int x = static_cast<int>(std::floor(x1)), y = static_cast<int>(std::floor(y1));
    const int ex = static_cast<int>(std::floor(x2)), ey = static_cast<int>(std::floor(y2));
    const int dx = std::abs(ex - x), dy = -std::abs(ey - y);
    const int stepX = x < ex ? 1 : -1, stepY = y < ey ? 1 : -1;
    // An integer Bresenham walk; dy is held negative, so error balances the steps still owed on
    // the two axes. From (0, 0) to (4, 2) error starts at 2, and the pixels are (0, 0), (1, 1),
    // (2, 1) and (3, 2).
    int error = dx + dy;
    // The loop stops on reaching the end pixel without drawing it, so a line continued from there
    // does not blend it twice. A line that starts and ends in one pixel draws nothing.
    while (x != ex || y != ey) {
        // Clipping is tested per step while the walk still covers the whole line, so a clipped
        // line keeps exactly the pixels it would have had unclipped.
        if (x >= box.left && y >= box.top && x < box.right && y < box.bottom)
            put(target.pixel(x, y), white, m, Blend::Alpha);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace sh
