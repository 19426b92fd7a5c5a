#pragma once
// The desktop kit's class, shared by its window part (desktop_kit.cpp, desktop_scale.cpp), its
// drawing parts (desktop_draw.cpp through OpenGL, desktop_soft.cpp in software) and the choice
// between those two (desktop_path.cpp). Only the desktop_*.cpp files include SDL and GL.

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <thread>
#include <vector>

#include "engine/desktop_audio.h"
#include "engine/desktop_frame.h"
#include "engine/desktop_kit.h"
#include "engine/image.h"
#include "engine/kit.h"
#include "engine/raster.h"

namespace sh {

struct Texture {
    GLuint name = 0;
    int potWidth = 1, potHeight = 1;
};

// Where the game's picture sits in the drawable: drawable pixels, y from the bottom.
struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
    double scaleToWindow = 1;  // drawable pixels per window-system pixel
    int drawableWidth = 0, drawableHeight = 0;
    int gameWidth = 1, gameHeight = 1;  // the game's window size in its own pixels

    // The drawable pixels covering an area of the game's pixels, rounded outwards.
    void toDrawable(const PixelRect& area, int& outX, int& outY, int& outWidth, int& outHeight) const;
};

// Paints recorded commands through OpenGL 1.1, keeping the few switches it flips so unchanged
// state is not set again.
class GlPainter final : public FramePainter {
public:
    void paint(const DrawCommand& command) override;
    void limitTo(const PixelRect* area) override;
    // The driver's state is unknown (new context) or a texture was bound behind the painter's back.
    void forgetState() {
        textureOn_ = false;
        blendState_ = -1;
        replacing_ = -1;
        bound_ = 0;
    }
    void forgetBoundTexture() { bound_ = 0; }
    void setViewport(const Viewport& viewport) { viewport_ = viewport; }

private:
    void applyView(const DrawCommand& view);
    void clear(Colour colour);
    void quad(const DrawCommand& quad);
    void useTexture(bool on);
    void useBlend(Blend blend);
    void useReplace(bool on);
    void bind(GLuint name);

    Viewport viewport_;
    bool limited_ = false;
    bool textureOn_ = false;
    int blendState_ = -1;
    int replacing_ = -1;
    GLuint bound_ = 0;
};

// Paints recorded commands with the software rasteriser into a picture of the game window's size.
class SoftPainter final : public FramePainter {
public:
    void paint(const DrawCommand& command) override;
    void limitTo(const PixelRect* area) override;
    // A black frame of the game window's size, no pictures.
    void open(int width, int height);
    void close();
    void addPicture(std::uint32_t id, Image image, bool smooth);
    void removePicture(std::uint32_t id) { pictures_.erase(id); }
    const Image& frame() const { return frame_; }

private:
    struct Stored {
        Image image;
        bool smooth = false;
    };
    Image frame_;
    ClipBox clip_;
    RasterView view_;
    std::map<std::uint32_t, Stored> pictures_;
};

// Shows the software painter's frame in the window surface at the viewport's scale: the changed
// box only, unless the surface is new.
class SoftScreen {
public:
    // False when the picture could not be shown.
    bool show(SDL_Window* window, const Image& frame, const Viewport& viewport, const Damage& damage);
    void forget() { *this = {}; }

private:
    void mapViewport(const Viewport& v, int surfaceWidth, int surfaceHeight);
    bool sameViewport(const Viewport& v) const;

    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    Viewport mapped_;
    int left_ = 0, top_ = 0;    // the picture's top-left corner in the surface
    std::vector<int> columns_;  // frame column of each surface column, -1 in the bars
    std::vector<int> rows_;     // frame row of each surface row, -1 in the bars
    bool told_ = false;
};

// How a window is drawn; Unknown until the GL driver was asked (desktop_path.cpp).
enum class DrawPath { Unknown, Gl, Software };
// What SH_RENDERER asks for (gl, software), else Unknown.
DrawPath forcedDrawPath();
// The forced path, else what the GL driver answered, else Unknown.
DrawPath knownDrawPath();
// Loads the GL driver once and asks whether it draws on the CPU.
void askGlDriver();
// The current context's renderer is one of the software ones.
bool currentGlIsSoftware();

// Copies a rectangle of the back buffer to the window (GLX_MESA_copy_sub_buffer), used instead of
// swapping when OpenGL draws in software: see desktop_front_copy.cpp.
class FrontCopy {
public:
    // True when this way of presenting is available for the window and its current context.
    bool open(SDL_Window* window);
    void close() { *this = {}; }
    bool ready() const { return copy_ != nullptr; }
    // Drawable pixels, y from the bottom. False when it failed: the picture did not reach the
    // window, and this way of presenting is closed.
    bool copy(int x, int y, int width, int height);

private:
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    void (*copy_)() = nullptr;
};

class DesktopKit final : public Kit {
public:
    explicit DesktopKit(std::string folder) : start_(std::chrono::steady_clock::now()) {
        setGameFolder(folder.empty() ? executableFolder() : std::move(folder));
    }
    ~DesktopKit() override {
        destroyWindow();
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DesktopKit(const DesktopKit&) = delete;
    DesktopKit& operator=(const DesktopKit&) = delete;

    std::uint32_t nowMs() override {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

    void waitMs(std::uint32_t ms, bool pumpMessages) override {
        const std::uint32_t from = nowMs();
        while (nowMs() - from < ms) {
            sleepAtMost(ms - (nowMs() - from));
            readEvents();
            if (pumpMessages) dispatch(queue_.size());
        }
        readEvents();
        if (pumpMessages) dispatch(queue_.size());
    }

    bool createWindow(int width, int height, int depth, bool windowed, const std::string& title) override;
    void destroyWindow() override;
    void requestClose() override { closed_ = true; }
    bool windowClosed() const override { return closed_; }
    void setFullScreen(bool fullScreen) override;
    bool isFullScreen() const override { return fullScreen_; }
    bool setWindowIcon(const std::string& path) override;
    void setWindowScale(int scale) override;
    int largestWindowScale(int width, int height) override;
    void presentFrame(bool pauseWhenInactive, bool resetView) override;

    // Once the window is closed (its close box, or SIGTERM, which SDL turns into a quit) no key
    // or button counts as held, so no wait for a release outlasts the game.
    bool isKeyDown(int kitKey) override {
        refreshEvents();
        return !closed_ && kitKey > 0 && kitKey < key::Count && keys_[kitKey];
    }
    void waitKeyUp(int kitKey) override {
        while (isKeyDown(kitKey) && window_) sleepAtMost(2);
    }
    int readPointerX() override { return pointer().first; }
    int readPointerY() override { return pointer().second; }
    bool isLeftButtonDown() override { return (buttons() & SDL_BUTTON_LMASK) != 0; }
    bool isRightButtonDown() override { return (buttons() & SDL_BUTTON_RMASK) != 0; }
    void showSystemCursor() override {
        if (videoUp_) SDL_ShowCursor(SDL_ENABLE);
    }
    void hideSystemCursor() override {
        if (videoUp_) SDL_ShowCursor(SDL_DISABLE);
    }
    bool saveScreenshot(const std::string& path, ScreenshotFormat format, int width, int height) override;
    Picture loadPicture(const std::string& path) override;
    void freePicture(Picture& picture) override;
    void beginFrame(float offsetX, float offsetY, float angle, float zoom, bool clear) override;
    std::unique_ptr<Sound> createSound() override { return audio_.createSound(); }
    const FrameRecorder& frameRecord() const { return frame_; }
    bool drawsInSoftware() const { return window_ && software_; }

protected:
    void drawQuad(const Picture& picture, const SourceRect& source, const Quad& dest, Colour colour,
                  Blend blend) override;
    void drawRect(int left, int top, int right, int bottom, Colour colour, Blend blend) override;
    void drawSegment(float x1, float y1, float x2, float y2, Colour colour) override;
    void mastersChanged() override { audio_.setMasters(musicMaster(), effectsMaster()); }

private:
    // Sleeps 1..2 ms: waits are made of short sleeps so the clock is checked often.
    static void sleepAtMost(std::uint32_t ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<std::uint32_t>(ms, 1, 2)));
    }
    void readEvents();
    void refreshEvents();
    void handle(const SDL_Event& e);
    void queue(const WindowEvent& e);
    void dispatch(std::size_t most);
    void placeViewport();
    bool startVideo();
    int fittingScale(int display, int width, int height) const;
    std::pair<int, int> toWindow(int x, int y) const;
    std::pair<int, int> pointer();
    std::uint32_t buttons() {
        refreshEvents();
        return window_ && !closed_ ? SDL_GetMouseState(nullptr, nullptr) : 0;
    }
    Image readBackBuffer() const;
    void openGl();  // the GL state the painter starts from
    bool canDraw() const { return context_ != nullptr || (window_ && software_); }
    FramePainter& painter() { return software_ ? static_cast<FramePainter&>(soft_) : painter_; }
    void releaseTexture(std::uint32_t picture, GLuint name);
    void drawableSize(int& width, int& height) const;
    void deleteRetiredTextures();
    void show(const Damage& damage);
    void showLastFrameAgain();

    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastRead_{};
    DesktopAudio audio_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoUp_ = false;
    bool closed_ = true;
    bool fullScreen_ = false;
    bool focused_ = true;
    bool keys_[key::Count] = {};
    int pointerX_ = 0, pointerY_ = 0;  // window-system pixels, from the last motion event
    std::deque<WindowEvent> queue_;
    Viewport viewport_;
    std::uint32_t frameEnd_ = 0;
    std::map<std::uint32_t, Texture> textures_;
    struct Retired {
        std::uint32_t picture;
        GLuint name;
    };
    std::vector<Retired> retired_;  // textures of freed pictures that kept frames still draw
    std::uint32_t nextPicture_ = 1;
    FrameRecorder frame_;
    GlPainter painter_;
    bool software_ = false;  // this window is drawn by soft_ into the window surface
    SoftPainter soft_;
    SoftScreen softScreen_;
    FrontCopy frontCopy_;
    int swapsToSettle_ = 0;  // presents that swap after the drawable changed size
    int wantedScale_ = 1;    // the window scale asked for
};

}  // namespace sh
