// The desktop kit's software path: where OpenGL itself would draw on the CPU, the frame record is
// painted by the headless kit's rasteriser into a picture of the game's size, and the changed box
// of it is copied, scaled, into the SDL window surface and sent to the window system. The same
// code draws the headless frames, so both agree pixel for pixel.
#include <cstdio>
#include <cstring>

#include "engine/desktop_internal.h"
#include "engine/raster.h"

namespace sh {

void SoftPainter::open(int width, int height) {
    frame_ = Image(width, height);
    pictures_.clear();
    view_ = {};
    clip_ = {};
}

void SoftPainter::close() {
    frame_ = {};
    pictures_.clear();
}

void SoftPainter::addPicture(std::uint32_t id, Image image, bool smooth) {
    pictures_[id] = Stored{std::move(image), smooth};
}

void SoftPainter::paint(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::View: view_ = {c.v[0], c.v[1], c.v[2], c.v[3]}; break;
        case DrawCommand::Kind::Clear: clearImage(frame_, c.colour, clip_); break;
        case DrawCommand::Kind::Quad: {
            const auto found = pictures_.find(c.texture.picture);
            if (found == pictures_.end()) return;
            Quad q;
            for (int i = 0; i < 4; ++i) q.corner[i] = view_.apply({c.v[2 * i], c.v[2 * i + 1]});
            const SourceRect source{c.v[8], c.v[9], c.v[10], c.v[11]};
            rasterQuad(frame_, &found->second.image, found->second.smooth, source, q, c.colour, c.blend, clip_);
            break;
        }
        case DrawCommand::Kind::Rect:
            rasterViewRect(frame_, view_, c.rect[0], c.rect[1], c.rect[2], c.rect[3], c.colour, c.blend, clip_);
            break;
        case DrawCommand::Kind::Segment: {
            const Point a = view_.apply({c.v[0], c.v[1]}), b = view_.apply({c.v[2], c.v[3]});
            rasterLine(frame_, a.x, a.y, b.x, b.y, c.colour, clip_);
            break;
        }
    }
}

void SoftPainter::limitTo(const PixelRect* area) {
    clip_ = area ? ClipBox{area->left, area->top, area->right, area->bottom} : ClipBox{};
}

namespace {

// One row of the frame, scaled through the column map, in the surface's pixel format.
void convertRow(const Image& frame, int sourceRow, const std::vector<int>& columns, bool oneToOne, int from, int to,
                const SDL_PixelFormat& format, std::uint8_t* out) {
    const std::uint8_t* row = frame.pixel(0, sourceRow);
    if (format.BytesPerPixel == 4 && oneToOne) {  // the columns run on one by one
        const std::uint8_t* p = row + static_cast<std::size_t>(columns[static_cast<std::size_t>(from)]) * 4;
        auto* pixels = reinterpret_cast<std::uint32_t*>(out);
        const int rs = format.Rshift, gs = format.Gshift, bs = format.Bshift;
        for (int i = 0; i < to - from; ++i, p += 4)
            pixels[i] = (static_cast<std::uint32_t>(p[0]) << rs) | (static_cast<std::uint32_t>(p[1]) << gs) |
                        (static_cast<std::uint32_t>(p[2]) << bs) | format.Amask;
        return;
    }
    if (format.BytesPerPixel == 4) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(out);
        for (int d = from; d < to; ++d) {
            const std::uint8_t* p = row + static_cast<std::size_t>(columns[static_cast<std::size_t>(d)]) * 4;
            pixels[d - from] = (static_cast<std::uint32_t>(p[0]) << format.Rshift) |
                               (static_cast<std::uint32_t>(p[1]) << format.Gshift) |
                               (static_cast<std::uint32_t>(p[2]) << format.Bshift) | format.Amask;
        }
        return;
    }
    // Other formats (16 or 24 bits a pixel) through SDL's converter, one row at a time.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(to - from) * 4);
    for (int d = from; d < to; ++d) {
        std::memcpy(&rgba[static_cast<std::size_t>(d - from) * 4],
                    row + static_cast<std::size_t>(columns[static_cast<std::size_t>(d)]) * 4, 4);
        rgba[static_cast<std::size_t>(d - from) * 4 + 3] = 255;
    }
    SDL_ConvertPixels(to - from, 1, SDL_PIXELFORMAT_RGBA32, rgba.data(), (to - from) * 4, format.format, out,
                      (to - from) * format.BytesPerPixel);
}

}  // namespace

// Which frame pixel each window pixel shows: nearest, so a whole-number scale repeats pixels.
void SoftScreen::mapViewport(const Viewport& v, int surfaceWidth, int surfaceHeight) {
    left_ = v.x;
    top_ = v.drawableHeight - v.y - v.height;
    columns_.assign(static_cast<std::size_t>(surfaceWidth), -1);
    rows_.assign(static_cast<std::size_t>(surfaceHeight), -1);
    for (int d = std::max(0, left_); d < std::min(surfaceWidth, left_ + v.width); ++d)
        columns_[static_cast<std::size_t>(d)] = (d - left_) * v.gameWidth / v.width;
    for (int d = std::max(0, top_); d < std::min(surfaceHeight, top_ + v.height); ++d)
        rows_[static_cast<std::size_t>(d)] = (d - top_) * v.gameHeight / v.height;
    mapped_ = v;
}

bool SoftScreen::show(SDL_Window* window, const Image& frame, const Viewport& v, const Damage& damage) {
    if (damage.kind == Damage::Kind::None) return true;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        if (!told_) std::fprintf(stderr, "engine: no window surface to show the picture in (%s)\n", SDL_GetError());
        told_ = true;
        return false;
    }
    // A new surface (the window changed size) holds nothing yet: all of it is drawn.
    const bool fresh = surface != surface_ || surface->w != width_ || surface->h != height_ || !sameViewport(v);
    if (fresh) {
        surface_ = surface;
        width_ = surface->w;
        height_ = surface->h;
        mapViewport(v, width_, height_);
    }
    SDL_Rect box{0, 0, width_, height_};
    if (damage.kind == Damage::Kind::Area && !fresh) {
        const PixelRect& a = damage.area;
        const int l = left_ + a.left * v.width / v.gameWidth;
        const int r = left_ + (a.right * v.width + v.gameWidth - 1) / v.gameWidth;
        const int t = top_ + a.top * v.height / v.gameHeight;
        const int b = top_ + (a.bottom * v.height + v.gameHeight - 1) / v.gameHeight;
        box = {std::max(l, 0), std::max(t, 0), std::min(r, width_) - std::max(l, 0),
               std::min(b, height_) - std::max(t, 0)};
        if (box.w <= 0 || box.h <= 0) return true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    if (box.w == width_ && box.h == height_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const std::size_t bytes = static_cast<std::size_t>(surface->format->BytesPerPixel);
    // Only the columns the picture covers; the bars stay black.
    int from = box.x, to = box.x + box.w;
    while (from < to && columns_[static_cast<std::size_t>(from)] < 0) ++from;
    while (to > from && columns_[static_cast<std::size_t>(to - 1)] < 0) --to;
    int lastSource = -1;
    std::uint8_t* lastRow = nullptr;
    for (int y = box.y; y < box.y + box.h && from < to; ++y) {
        const int source = rows_[static_cast<std::size_t>(y)];
        if (source < 0) continue;
        std::uint8_t* out = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch) +
                            static_cast<std::size_t>(from) * bytes;
        if (source == lastSource && lastRow)
            std::memcpy(out, lastRow, static_cast<std::size_t>(to - from) * bytes);  // a scaled row again
        else
            convertRow(frame, source, columns_, v.width == v.gameWidth, from, to, *surface->format, out);
        lastSource = source;
        lastRow = out;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return SDL_UpdateWindowSurfaceRects(window, &box, 1) == 0;
}

bool SoftScreen::sameViewport(const Viewport& v) const {
    return v.x == mapped_.x && v.y == mapped_.y && v.width == mapped_.width && v.height == mapped_.height &&
           v.drawableWidth == mapped_.drawableWidth && v.drawableHeight == mapped_.drawableHeight &&
           v.gameWidth == mapped_.gameWidth && v.gameHeight == mapped_.gameHeight;
}

}  // namespace sh
