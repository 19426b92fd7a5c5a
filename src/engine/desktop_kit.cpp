// The desktop kit: SDL2 window and events, frame pacing, presenting through OpenGL 1.1 or the
// window surface.
#include "engine/desktop_kit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/desktop_internal.h"
#include "engine/picture_io.h"
#include "engine/text_input.h"

namespace sh {

namespace {

constexpr std::uint32_t kFrameMs = 14;

int kitKeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_UP: return key::Up;
        case SDL_SCANCODE_DOWN: return key::Down;
        case SDL_SCANCODE_LEFT: return key::Left;
        case SDL_SCANCODE_RIGHT: return key::Right;
        case SDL_SCANCODE_SPACE: return key::Space;
        case SDL_SCANCODE_BACKSPACE: return key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return key::Enter;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return key::Control;
        case SDL_SCANCODE_TAB: return key::Tab;
        case SDL_SCANCODE_DELETE: return key::Delete;
        case SDL_SCANCODE_ESCAPE: return key::Escape;
        default: break;
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return key::function(code - SDL_SCANCODE_F1 + 1);
    return 0;
}

// Alt+Enter switches full screen, as in other games; it is no Enter for the game.
bool isFullScreenKey(const SDL_KeyboardEvent& k) {
    const bool enter = k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (k.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

std::string executableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    return exe.parent_path().string();
}

bool DesktopKit::createWindow(int width, int height, int /*depth*/, bool windowed, const std::string& title) {
    destroyWindow();
    if (width <= 0 || height <= 0) return false;
    // Mesa's software renderer starts a thread per core; waking them all for a 640 x 480 picture
    // costs more than it saves. Two are plenty (a setting of the player's own wins; other drivers
    // ignore it). Read when the driver loads, so before the first window.
    setenv("LP_NUM_THREADS", "2", 0);
    // A full-screen window that loses the focus stays up, showing its last frame, like a window.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The window surface goes straight to the window system, never through a GL renderer of SDL's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!startVideo()) return false;
    const Uint32 mode = windowed ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
    // A full-screen window starts on the first display's corner (no window manager may move it).
    SDL_Rect at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    if (!windowed && SDL_GetDisplayBounds(0, &at) != 0) at = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
    const int scale = fittingScale(0, width, height);
    software_ = knownDrawPath() != DrawPath::Gl;
    if (!software_) {
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        window_ = SDL_CreateWindow(title.c_str(), at.x, at.y, width * scale, height * scale, SDL_WINDOW_OPENGL | mode);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!window_ || !context_) {
            // Without OpenGL the window is drawn in software.
            std::fprintf(stderr, "engine: no OpenGL window (%s); drawing in software\n", SDL_GetError());
            destroyWindow();
            software_ = true;
        }
    }
    if (software_) window_ = SDL_CreateWindow(title.c_str(), at.x, at.y, width * scale, height * scale, mode);
    if (!window_) {
        std::fprintf(stderr, "engine: cannot open the window (%s)\n", SDL_GetError());
        destroyWindow();
        return false;
    }
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    pointerX_ = gx - wx;
    pointerY_ = gy - wy;
    setWindowSize(width, height);
    setWindowScaleInEffect(scale);
    fullScreen_ = !windowed;
    closed_ = false;
    focused_ = true;
    std::fill(std::begin(keys_), std::end(keys_), false);
    queue_.clear();
    SDL_StartTextInput();
    frame_.reset();
    frame_.setWindowSize(width, height);
    if (software_)
        soft_.open(width, height);
    else
        openGl();
    placeViewport();
    swapsToSettle_ = 0;  // a new drawable has nothing to take up
    // The new window starts black; that is not a drawn frame, so it is painted at once.
    painter().paint(DrawCommand::view(0, 0, 0, 1));
    painter().paint(DrawCommand::clear(clearColour()));
    return true;
}

void DesktopKit::openGl() {
    SDL_GL_SetSwapInterval(1);  // one vertical blank per swap where the driver offers it
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_TEXTURE_2D);
    painter_.forgetState();
    frontCopy_.open(window_);
}

void DesktopKit::destroyWindow() {
    if (videoUp_) SDL_ShowCursor(SDL_ENABLE);
    if (context_) {
        for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
        for (const Retired& r : retired_) glDeleteTextures(1, &r.name);
        SDL_GL_DeleteContext(context_);
    }
    textures_.clear();
    retired_.clear();
    frame_.reset();
    frontCopy_.close();
    soft_.close();
    softScreen_.forget();
    context_ = nullptr;
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    window_ = nullptr;
    closed_ = true;
    queue_.clear();
    setWindowSize(0, 0);
}

bool DesktopKit::setWindowIcon(const std::string& path) {
    if (!window_) return false;
    auto image = loadPictureFile(path);
    if (!image) return false;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        std::fprintf(stderr, "engine: %s: cannot make the window icon (%s)\n", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void DesktopKit::setFullScreen(bool fullScreen) {
    if (!window_ || fullScreen == fullScreen_) return;
    if (fullScreen) {
        // Without a window manager nobody else moves the window onto the display's corner.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) == 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            waitMs(20, false);  // let the window system place it before it grows
        }
    }
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    if (!fullScreen) {
        SDL_SetWindowSize(window_, windowWidth() * windowScale(), windowHeight() * windowScale());
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    fullScreen_ = fullScreen;
    placeViewport();
}

// The game's picture scaled to fit the drawable, aspect kept, centred: black bars elsewhere.
void DesktopKit::placeViewport() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    drawableSize(dw, dh);
    SDL_GetWindowSize(window_, &ww, &wh);
    const int w = windowWidth(), h = windowHeight();
    Viewport v;
    if (dw <= 0 || dh <= 0) {
        dw = w;
        dh = h;
    }
    const double scale = std::min(static_cast<double>(dw) / w, static_cast<double>(dh) / h);
    v.width = std::max(1, static_cast<int>(std::lround(w * scale)));
    v.height = std::max(1, static_cast<int>(std::lround(h * scale)));
    v.x = (dw - v.width) / 2;
    v.y = (dh - v.height) / 2;
    v.scaleToWindow = ww > 0 ? static_cast<double>(dw) / ww : 1.0;
    v.drawableWidth = dw;
    v.drawableHeight = dh;
    v.gameWidth = w;
    v.gameHeight = h;
    if (v.drawableWidth != viewport_.drawableWidth || v.drawableHeight != viewport_.drawableHeight) swapsToSettle_ = 2;
    viewport_ = v;
    painter_.setViewport(v);
    frame_.invalidate();
    if (software_) return;
    glViewport(v.x, v.y, v.width, v.height);
    glScissor(v.x, v.y, v.width, v.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, h, 0, -1, 1);
}

void DesktopKit::drawableSize(int& width, int& height) const {
    if (software_)
        SDL_GetWindowSizeInPixels(window_, &width, &height);
    else
        SDL_GL_GetDrawableSize(window_, &width, &height);
}

// Window-system pixel position to the game's window pixels.
std::pair<int, int> DesktopKit::toWindow(int x, int y) const {
    int dh = 0, dw = 0;
    drawableSize(dw, dh);
    const Viewport& v = viewport_;
    const double px = x * v.scaleToWindow - v.x;
    const double pyFromTop = y * v.scaleToWindow - (dh - v.y - v.height);
    return {static_cast<int>(std::floor(px * windowWidth() / v.width)),
            static_cast<int>(std::floor(pyFromTop * windowHeight() / v.height))};
}

// The last position the window system reported: live while the pointer is over the window, and
// beyond its edges while a button is held (the window then keeps the pointer).
std::pair<int, int> DesktopKit::pointer() {
    if (!window_) return {0, 0};
    refreshEvents();
    return toWindow(pointerX_, pointerY_);
}

void DesktopKit::queue(const WindowEvent& e) {
    if (e.kind == WindowEvent::PointerMoved && !queue_.empty() && queue_.back().kind == WindowEvent::PointerMoved) {
        queue_.back() = e;
        return;
    }
    queue_.push_back(e);
}

void DesktopKit::handle(const SDL_Event& e) {
    WindowEvent w;
    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                focused_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                focused_ = false;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) placeViewport();
            // The window system may have dropped the picture: the next frame is drawn in full.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                frame_.invalidate();
            break;
        case SDL_MOUSEMOTION:
            pointerX_ = e.motion.x;
            pointerY_ = e.motion.y;
            std::tie(w.x, w.y) = toWindow(e.motion.x, e.motion.y);
            w.kind = WindowEvent::PointerMoved;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            std::tie(w.x, w.y) = toWindow(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT)
                w.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::LeftDown : WindowEvent::LeftUp;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (isFullScreenKey(e.key)) {
                if (down && !e.key.repeat) requestFullScreenToggle();
                return;
            }
            w.key = kitKeyOf(e.key.keysym.scancode);
            if (w.key > 0) keys_[w.key] = down;
            w.kind = down ? WindowEvent::KeyDown : WindowEvent::KeyUp;
            queue(w);
            // Backspace and Return are typed characters too, as they are on other window systems.
            if (down && (w.key == key::Backspace || w.key == key::Enter)) {
                WindowEvent c;
                c.kind = WindowEvent::Character;
                c.character = w.key == key::Backspace ? kCharBackspace : kCharReturn;
                queue(c);
            }
            return;
        }
        case SDL_TEXTINPUT:
            for (const char c : utf8ToLatin1(e.text.text)) {
                WindowEvent t;
                t.kind = WindowEvent::Character;
                t.character = static_cast<unsigned char>(c);
                queue(t);
            }
            return;
        default: break;
    }
    queue(w);
}

// The game asks for keys and the pointer many times a frame; each reading of the window system
// costs a system call, so queries within a millisecond of the last reading use what it left.
void DesktopKit::refreshEvents() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRead_ < std::chrono::milliseconds(1)) return;
    readEvents();
}

void DesktopKit::readEvents() {
    if (!videoUp_) return;
    lastRead_ = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // Some window systems resize without telling (full screen without a window manager).
    if (!window_) return;
    int dw = 0, dh = 0;
    drawableSize(dw, dh);
    if (dw != viewport_.drawableWidth || dh != viewport_.drawableHeight) placeViewport();
}

void DesktopKit::dispatch(std::size_t most) {
    for (std::size_t i = 0; i < most && !queue_.empty(); ++i) {
        const WindowEvent e = queue_.front();
        queue_.pop_front();
        dispatchEvent(e);
    }
}

void DesktopKit::presentFrame(bool pauseWhenInactive, bool resetView) {
    if (!window_) return;
    const std::uint32_t entry = nowMs();
    // An unchanged frame is already on screen: no rendering, no swap, only the pacing below. The
    // software frame always holds the picture last shown.
    const Damage damage = frame_.present(painter(), software_ || (frontCopy_.ready() && swapsToSettle_ == 0));
    show(damage);
    deleteRetiredTextures();
    // The window is up and shows its first frame: now there is time to ask the GL driver.
    if (damage.kind != Damage::Kind::None && knownDrawPath() == DrawPath::Unknown) askGlDriver();
    if (resetView) this->resetView();
    readEvents();
    // Everything typed since the last frame reaches the game now, however fast it came.
    dispatch(queue_.size());
    if (entry - frameEnd_ <= kFrameMs) {
        // One sleep for the rest of the frame rather than many short ones: fewer wake-ups.
        while (nowMs() - frameEnd_ < kFrameMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMs - (nowMs() - frameEnd_)));
    }
    frameEnd_ = nowMs();
    while (pauseWhenInactive && !focused_ && !closed_ && window_) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) handle(e);
        readEvents();
        dispatch(queue_.size());
        showLastFrameAgain();
    }
}

// The game stands still while the window is in the background, but a window uncovered, restored
// or resized meanwhile must not stay black: it gets the last frame back from its record.
void DesktopKit::showLastFrameAgain() {
    if (!window_ || !frame_.repaintLost(painter())) return;
    show({Damage::Kind::Whole, {0, 0, windowWidth(), windowHeight()}});
}

// Software OpenGL copies the changed part of the back buffer to the window, which keeps the rest
// of the picture there for the next frame; other drivers swap. So do the two frames after the
// drawable changed size: a swap makes the driver take up the window's new size.
void DesktopKit::show(const Damage& damage) {
    if (damage.kind == Damage::Kind::None) return;
    if (software_) {
        if (!softScreen_.show(window_, soft_.frame(), viewport_, damage)) frame_.invalidate();
        return;
    }
    if (!frontCopy_.ready() || swapsToSettle_ > 0) {
        SDL_GL_SwapWindow(window_);
        if (swapsToSettle_ > 0) {
            --swapsToSettle_;
            frame_.invalidate();
        }
        return;
    }
    int x = 0, y = 0, w = viewport_.drawableWidth, h = viewport_.drawableHeight;
    if (damage.kind == Damage::Kind::Area) viewport_.toDrawable(damage.area, x, y, w, h);
    if (frontCopy_.copy(x, y, w, h)) return;
    // The copy failed: show the whole frame by swapping instead.
    frame_.invalidate();
    if (frame_.paintShown(painter_)) SDL_GL_SwapWindow(window_);
}

std::unique_ptr<Kit> makeDesktopKit(std::string gameFolder) {
    return std::make_unique<DesktopKit>(std::move(gameFolder));
}

DesktopFrameCounts desktopFrameCounts(const Kit& kit) {
    const auto* desktop = dynamic_cast<const DesktopKit*>(&kit);
    if (!desktop) return {};
    return {desktop->frameRecord().framesPresented(), desktop->frameRecord().framesRendered()};
}

bool desktopDrawsInSoftware(const Kit& kit) {
    const auto* desktop = dynamic_cast<const DesktopKit*>(&kit);
    return desktop && desktop->drawsInSoftware();
}

}  // namespace sh
