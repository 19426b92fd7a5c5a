// The desktop kit's drawing: pictures as textures, quads, rectangles and lines through OpenGL 1.1,
// and screenshots read back from the frame buffer.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/desktop_internal.h"
#include "engine/picture_io.h"

namespace sh {

namespace {

int powerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

Picture DesktopKit::loadPicture(const std::string& path) {
    if (!context_) {
        std::fprintf(stderr, "engine: %s: no window to load the picture into\n", path.c_str());
        return {};
    }
    const auto image = loadPictureFile(path);
    if (!image) return {};
    Texture texture;
    // OpenGL 1.1 wants power-of-two sides: the picture sits in the top-left corner, the rest is
    // transparent black.
    texture.potWidth = powerOfTwo(image->width);
    texture.potHeight = powerOfTwo(image->height);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (texture.potWidth > largest || texture.potHeight > largest) {
        std::fprintf(stderr, "engine: %s: picture larger than the graphics driver allows\n", path.c_str());
        return {};
    }
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const GLint filter = smoothing() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(texture.potWidth) * texture.potHeight * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.potWidth, texture.potHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 blank.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width, image->height, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture.name);
        std::fprintf(stderr, "engine: %s: the graphics driver refused the picture\n", path.c_str());
        return {};
    }
    const std::uint32_t id = nextPicture_++;
    textures_[id] = texture;
    return {id, image->width, image->height};
}

void DesktopKit::freePicture(Picture& picture) {
    const auto found = textures_.find(picture.id);
    if (found != textures_.end()) {
        if (context_) glDeleteTextures(1, &found->second.name);
        textures_.erase(found);
    }
    picture = {};
}

void DesktopKit::applyView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Scale and turn about the window's top-left corner, then move: as the headless kit does.
    glTranslatef(viewX_, viewY_, 0);
    glRotatef(-viewAngle_, 0, 0, 1);
    glScalef(viewZoom_, viewZoom_, 1);
}

void DesktopKit::beginFrame(float offsetX, float offsetY, float angle, float zoom, bool clear) {
    if (!context_) return;
    viewX_ = offsetX;
    viewY_ = offsetY;
    viewAngle_ = angle;
    viewZoom_ = zoom;
    applyView();
    if (!clear) return;
    drawing_ = true;
    // The bars around a scaled full-screen picture stay black; the picture gets the clear colour.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const Colour c = clearColour();
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DesktopKit::useTexture(bool on) {
    if (on == textureOn_) return;
    if (on) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
    textureOn_ = on;
}

void DesktopKit::useBlend(Blend blend) {
    const int wanted = blend == Blend::Alpha ? 1 : 0;
    if (wanted == blendState_) return;
    if (wanted) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    blendState_ = wanted;
}

void DesktopKit::drawQuad(const Picture& picture, const SourceRect& source, const Quad& dest, Colour colour,
                          Blend blend) {
    const auto found = textures_.find(picture.id);
    if (!context_ || found == textures_.end()) return;
    const Texture& t = found->second;
    drawing_ = true;
    useTexture(true);
    useBlend(blend);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    const float u0 = source.left / static_cast<float>(t.potWidth), u1 = source.right / static_cast<float>(t.potWidth);
    const float v0 = source.top / static_cast<float>(t.potHeight), v1 = source.bottom / static_cast<float>(t.potHeight);
    const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(u[i], v[i]);
        glVertex2f(dest.corner[i].x, dest.corner[i].y);
    }
    glEnd();
}

void DesktopKit::drawRect(int left, int top, int right, int bottom, Colour colour, Blend blend) {
    if (!context_ || right <= left || bottom <= top) return;
    drawing_ = true;
    useTexture(false);
    useBlend(blend);
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    glRecti(left, top, right, bottom);
}

void DesktopKit::drawSegment(float x1, float y1, float x2, float y2, Colour colour) {
    if (!context_) return;
    drawing_ = true;
    useTexture(false);
    useBlend(Blend::Alpha);
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    // Through pixel centres, so a line on whole coordinates lights whole pixels.
    glBegin(GL_LINES);
    glVertex2f(std::floor(x1) + 0.5f, std::floor(y1) + 0.5f);
    glVertex2f(std::floor(x2) + 0.5f, std::floor(y2) + 0.5f);
    glEnd();
}

// Before each swap the frame is copied into a texture on the graphics side (cheap there), since
// the back buffer's content after a swap is undefined.
void DesktopKit::keepShownFrame() {
    const Viewport& v = viewport_;
    const int w = powerOfTwo(v.width), h = powerOfTwo(v.height);
    if (!shown_.name || shown_.potWidth != w || shown_.potHeight != h) {
        if (!shown_.name) glGenTextures(1, &shown_.name);
        glBindTexture(GL_TEXTURE_2D, shown_.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        shown_.potWidth = w;
        shown_.potHeight = h;
    }
    glBindTexture(GL_TEXTURE_2D, shown_.name);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, v.x, v.y, v.width, v.height);
}

namespace {

// OpenGL rows run from the bottom.
void flipRows(Image& image) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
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
    const Viewport& v = viewport_;
    Image shot(v.width, v.height);
    glReadBuffer(GL_BACK);
    glReadPixels(v.x, v.y, v.width, v.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    flipRows(shot);
    return shot;
}

Image DesktopKit::readShownFrame() const {
    const Viewport& v = viewport_;
    if (!shown_.name || shown_.potWidth < v.width || shown_.potHeight < v.height) return readBackBuffer();
    Image whole(shown_.potWidth, shown_.potHeight);
    glBindTexture(GL_TEXTURE_2D, shown_.name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, whole.rgba.data());
    Image shot(v.width, v.height);
    for (int y = 0; y < v.height; ++y)
        std::memcpy(shot.pixel(0, y), whole.pixel(0, y), static_cast<std::size_t>(v.width) * 4);
    flipRows(shot);
    return shot;
}

bool DesktopKit::saveScreenshot(const std::string& path, ScreenshotFormat format, int width, int height) {
    if (!context_) return false;
    Image shot = drawing_ ? readBackBuffer() : readShownFrame();
    if (width <= 0 || height <= 0) {
        width = windowWidth();
        height = windowHeight();
    }
    if (width != shot.width || height != shot.height) shot = scaleNearest(shot, width, height);
    return writePictureFile(shot, path, format);
}

}  // namespace sh
