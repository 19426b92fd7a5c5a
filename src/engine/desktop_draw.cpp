// The desktop kit's drawing: pictures as textures (or kept in memory on the software path),
// quads, rectangles and lines recorded and painted through OpenGL 1.1, screenshots read back.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/desktop_internal.h"
#include "engine/picture_io.h"
#include "engine/refusals.h"

namespace sh {

namespace {

// The smallest power of two not below v: 640 gives 1024, 256 stays 256, and zero or less gives 1.
int powerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

Picture DesktopKit::loadPicture(const std::string& path) {
    if (!canDraw()) {
        std::fprintf(stderr, "engine: %s: no window to load the picture into\n", path.c_str());
        return {};
    }
    auto image = loadPictureFile(path);
    if (!image) return {};
    if (software_) {
        const std::uint32_t id = nextPicture_++;
        // The handle takes the size before the image is moved away.
        const Picture handle{id, image->width, image->height};
        soft_.addPicture(id, std::move(*image), smoothing());
        // An empty entry, so that drawQuad and freePicture find the id on the software path too.
        textures_[id] = Texture{};
        return handle;
    }
    Texture texture;
    // OpenGL 1.1 wants power-of-two sides: the picture sits in the top-left corner, the rest is
    // transparent black.
    texture.potWidth = powerOfTwo(image->width);
    texture.potHeight = powerOfTwo(image->height);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (texture.potWidth > largest || texture.potHeight > largest) {
        refuseFile(path, "larger than the graphics driver allows");
        return {};
    }
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const GLint filter = smoothing() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // Every texel is set because smoothing at the picture's right and bottom edges also reads the
    // texels just outside it. The cast comes first, so the product is not computed in int.
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(texture.potWidth) * texture.potHeight * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.potWidth, texture.potHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 blank.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width, image->height, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture.name);
        refuseFile(path, "refused by the graphics driver");
        return {};
    }
    // The bind above bypassed the painter's record of the bound texture; with a stale record, bind
    // could skip a call it needs.
    painter_.forgetBoundTexture();
    const std::uint32_t id = nextPicture_++;
    textures_[id] = texture;
    return {id, image->width, image->height};
}

void DesktopKit::freePicture(Picture& picture) {
    const auto found = textures_.find(picture.id);
    if (found != textures_.end()) {
        // A frame drawn earlier may still be painted (this frame at its present, the last one for a
        // screenshot): its texture goes once no kept frame draws it.
        if (frame_.uses(picture.id))
            retired_.push_back({picture.id, found->second.name});
        else
            releaseTexture(picture.id, found->second.name);
        textures_.erase(found);
        // A deleted name can be handed out again by the driver; were it still remembered as bound,
        // the new texture would never be bound.
        painter_.forgetBoundTexture();
    }
    picture = {};
}

// The software painter knows pictures by id, OpenGL by texture name. Without a context no OpenGL
// call can be made, so the name is simply dropped.
void DesktopKit::releaseTexture(std::uint32_t picture, GLuint name) {
    if (software_)
        soft_.removePicture(picture);
    else if (context_)
        glDeleteTextures(1, &name);
}

// An entry goes once neither the list being recorded nor the last shown one has a quad with its
// picture. Deleting sooner would leave a recorded quad naming a dead texture.
void DesktopKit::deleteRetiredTextures() {
    std::erase_if(retired_, [this](const Retired& r) {
        if (frame_.uses(r.picture)) return false;
        releaseTexture(r.picture, r.name);
        painter_.forgetBoundTexture();
        return true;
    });
}

void DesktopKit::beginFrame(float offsetX, float offsetY, float angle, float zoom, bool clear) {
    if (!canDraw()) return;
    // The view goes before the clear: until something is drawn, the recorder overwrites the last
    // entry of its list with each new view.
    frame_.record(DrawCommand::view(offsetX, offsetY, angle, zoom));
    // A frame without a clear depends on what the buffer already held, so present paints it whole
    // and never skips it.
    if (clear) frame_.record(DrawCommand::clear(clearColour()));
}

void DesktopKit::drawQuad(const Picture& picture, const SourceRect& source, const Quad& dest, Colour colour,
                          Blend blend) {
    const auto found = textures_.find(picture.id);
    if (!canDraw() || found == textures_.end()) return;
    const Texture& t = found->second;
    // The command carries the texture's name and size, so painting needs no lookup and still works
    // after the picture has left textures_.
    frame_.record(DrawCommand::quad({picture.id, t.name, t.potWidth, t.potHeight}, source, dest, colour, blend));
}

void DesktopKit::drawRect(int left, int top, int right, int bottom, Colour colour, Blend blend) {
    // Right and bottom are exclusive, so equal edges cover nothing. Reversed edges are dropped
    // here because glRecti would still fill them.
    if (!canDraw() || right <= left || bottom <= top) return;
    frame_.record(DrawCommand::rectangle(left, top, right, bottom, colour, blend));
}

void DesktopKit::drawSegment(float x1, float y1, float x2, float y2, Colour colour) {
    if (!canDraw()) return;
    frame_.record(DrawCommand::segment(x1, y1, x2, y2, colour));
}

void GlPainter::paint(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::View: applyView(c); break;
        case DrawCommand::Kind::Clear: clear(c.colour); break;
        case DrawCommand::Kind::Quad: quad(c); break;
        case DrawCommand::Kind::Rect:
            // With texturing left on, the bound picture would tint the plain colour.
            useTexture(false);
            useBlend(c.blend);
            glColor4f(c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            glRecti(c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
            break;
        case DrawCommand::Kind::Segment:
            useTexture(false);
            useBlend(Blend::Alpha);
            glColor4f(c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            // Through pixel centres, so a line on whole coordinates lights whole pixels.
            glBegin(GL_LINES);
            // Both 3.0 and 3.7 become 3.5. The recorder's commandBounds shifts the ends the same
            // way and must stay in step.
            glVertex2f(std::floor(c.v[0]) + 0.5f, std::floor(c.v[1]) + 0.5f);
            glVertex2f(std::floor(c.v[2]) + 0.5f, std::floor(c.v[3]) + 0.5f);
            glEnd();
            break;
    }
}

// With offset (10, 20), no turn and zoom 2, the point (5, 5) lands on (20, 30). ViewTransform in
// the frame recorder repeats this arithmetic, the negated angle included, to find changed areas;
// if the two differ, a partial repaint misses pixels.
void GlPainter::applyView(const DrawCommand& view) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Scale and turn about the window's top-left corner, then move: as the headless kit does.
    glTranslatef(view.v[0], view.v[1], 0);
    glRotatef(-view.v[2], 0, 0, 1);
    glScalef(view.v[3], view.v[3], 1);
}

void GlPainter::clear(Colour colour) {
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    if (limited_) {  // the scissor holds the area being painted again
        // The commands that follow are held to the same area, so anything cleared outside it would
        // not be painted again.
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // The bars around a scaled full-screen picture stay black; the picture gets the clear colour.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear obeys the scissor, so the second clear fills only the viewport that limitTo set,
    // leaving the bars black.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Null gives the scissor back to the whole viewport. The recorder's present sets an area, paints
// the full list through it, then passes null.
void GlPainter::limitTo(const PixelRect* area) {
    const Viewport& v = viewport_;
    limited_ = area != nullptr;
    if (!area) {
        glScissor(v.x, v.y, v.width, v.height);
        return;
    }
    int x = 0, y = 0, w = 0, h = 0;
    v.toDrawable(*area, x, y, w, h);
    glScissor(x, y, w, h);
}

// Turns game pixels, counted from the top, into drawable pixels, counted from the bottom. Edges
// round outwards so that no partly covered pixel is left stale. For a 640x480 game in a 1024x768
// viewport at the origin, the area from (1, 1) to (3, 3) scales to 1.6 and 4.8, rounds to 1 and 5,
// and gives x 1, y 763 and a size of 4 by 4.
void Viewport::toDrawable(const PixelRect& area, int& outX, int& outY, int& outWidth, int& outHeight) const {
    const double sx = static_cast<double>(width) / gameWidth, sy = static_cast<double>(height) / gameHeight;
    const int left = x + static_cast<int>(std::floor(area.left * sx));
    const int right = x + static_cast<int>(std::ceil(area.right * sx));
    const int top = static_cast<int>(std::floor(area.top * sy)), bottom = static_cast<int>(std::ceil(area.bottom * sy));
    outX = std::max(left, x);
    // An area outside the viewport ends up with size zero; glScissor rejects a negative one.
    outWidth = std::max(0, std::min(right, x + width) - outX);
    outY = std::max(y + height - bottom, y);  // rows counted from the bottom
    outHeight = std::max(0, std::min(y + height - top, y + height) - outY);
}

void GlPainter::quad(const DrawCommand& c) {
    const TextureRef& t = c.texture;
    useTexture(true);
    useBlend(c.blend);
    bind(t.name);
    // White leaves the picture as it is: replacing skips the multiply, which software drivers
    // feel on full-screen pictures.
    const bool white = c.colour == Colour{1, 1, 1, 1};
    useReplace(white);
    // Replacing ignores the current colour, so it is set only when it multiplies the picture.
    if (!white) glColor4f(c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    const auto pw = static_cast<float>(t.potWidth), ph = static_cast<float>(t.potHeight);
    // The source is in picture pixels but is divided by the padded texture size: the right edge of
    // a 640-pixel picture in a 1024-pixel texture is 0.625, not 1.
    const float u0 = c.v[8] / pw, v0 = c.v[9] / ph, u1 = c.v[10] / pw, v1 = c.v[11] / ph;
    // Corners run top left, top right, bottom right, bottom left; the destination's corners must
    // come in the same order.
    const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(u[i], v[i]);
        glVertex2f(c.v[2 * i], c.v[2 * i + 1]);
    }
    glEnd();
}

// Like the three methods below, it remembers the last setting to save driver calls, which holds
// only while other code leaves that state alone or resets the record.
void GlPainter::useReplace(bool on) {
    const int wanted = on ? 1 : 0;
    if (wanted == replacing_) return;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, on ? GL_REPLACE : GL_MODULATE);
    replacing_ = wanted;
}

void GlPainter::useTexture(bool on) {
    if (on == textureOn_) return;
    if (on)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
    textureOn_ = on;
}

void GlPainter::useBlend(Blend blend) {
    // Any blend but Alpha turns blending off, so the source overwrites the pixels beneath.
    const int wanted = blend == Blend::Alpha ? 1 : 0;
    if (wanted == blendState_) return;
    if (wanted)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    blendState_ = wanted;
}

void GlPainter::bind(GLuint name) {
    if (name == bound_) return;
    glBindTexture(GL_TEXTURE_2D, name);
    bound_ = name;
}

namespace {

// OpenGL rows run from the bottom.
void flipRows(Image& image) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Half the height is enough, as each step swaps two rows; with five rows the middle one stays
    // put.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = image.pixel(0, y);
        std::uint8_t* b = image.pixel(0, image.height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}

}  // namespace

Image DesktopKit::readBackBuffer() const {
    if (software_) return soft_.frame();
    const Viewport& v = viewport_;
    Image shot(v.width, v.height);
    glReadBuffer(GL_BACK);
    // Only the viewport is read, so the black bars stay out of the shot. RGBA rows are a multiple
    // of four bytes, so OpenGL's default row alignment adds no padding.
    glReadPixels(v.x, v.y, v.width, v.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    flipRows(shot);
    return shot;
}

bool DesktopKit::saveScreenshot(const std::string& path, ScreenshotFormat format, int width, int height) {
    if (!canDraw()) return false;
    // The frame being drawn when anything was drawn since the last present, else the one shown,
    // repainted from its record into the back buffer (the next frame clears it anyway).
    if (frame_.drewSinceShown() || !frame_.paintShown(painter())) frame_.flush(painter());
    Image shot = readBackBuffer();
    // One missing side drops both: asking for 320 by 0 gives the window's size.
    if (width <= 0 || height <= 0) {
        width = windowWidth();
        height = windowHeight();
    }
    if (width != shot.width || height != shot.height) shot = scaleNearest(shot, width, height);
    return writePictureFile(shot, path, format);
}

}  // namespace sh
