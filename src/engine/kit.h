#pragma once
// The platform layer the game runs on: one window with a 2D drawing surface, the clock, keys and
// pointer, pictures, sound and screenshots. Two backends implement it: the desktop one (SDL2 +
// OpenGL, see desktop_kit.h) and a headless one that draws in software into a memory buffer with a
// virtual clock and scripted input (see headless_kit.h). Nothing here needs SDL or GL headers.
//
// The drawing rules (what the tint is after each call, when a draw is blended) live in this class
// itself, so both backends follow them the same way; a backend only draws textured quads,
// rectangles and lines with the colour and blending it is handed.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace sh {

// Kit key numbers, as the game tests them with isKeyDown.
namespace key {
constexpr int Up = 1;
constexpr int Down = 2;
constexpr int Left = 3;
constexpr int Right = 4;
constexpr int Space = 5;
constexpr int Backspace = 6;
constexpr int Enter = 7;
constexpr int Shift = 8;
constexpr int Control = 9;
constexpr int F1 = 10;  // F1..F12 are 10..21
constexpr int F4 = 13;
constexpr int F12 = 21;
constexpr int Tab = 22;
constexpr int Delete = 23;
constexpr int Escape = 24;
constexpr int Count = 25;                             // key numbers run 1..Count-1
constexpr int function(int n) { return F1 + n - 1; }  // Fn for n in 1..12
}  // namespace key

// Character codes delivered with WindowEvent::Character besides the typed Latin-1 letters.
constexpr int kCharBackspace = 8;
constexpr int kCharReturn = 13;

// A window message as handed to the event callback.
struct WindowEvent {
    enum Kind : int { Other = 0, PointerMoved = 1, LeftUp = 2, LeftDown = 3, Character = 4, KeyDown = 5, KeyUp = 6 };
    int kind = Other;
    int x = 0;  // pointer position in window pixels
    int y = 0;
    int character = 0;  // Character: 8-bit Latin-1 code (8 Backspace, 13 Return)
    int key = 0;        // KeyDown / KeyUp: kit key number, 0 for keys the kit does not number
};

// Called for every window message before the kit's own handling; false stops that handling.
using EventCallback = std::function<bool(const WindowEvent&)>;

// A loaded picture. Handles stay cheap to copy; a freed or stale handle (its window was destroyed)
// draws nothing. width/height are the picture's own size in pixels.
struct Picture {
    std::uint32_t id = 0;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return id != 0; }
};

enum class ScreenshotFormat : int { Bmp = 0, Jpeg = 1, Tga = 2, Png = 3 };

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Source rectangle in picture pixels: left, top, right, bottom, right and bottom exclusive.
struct SourceRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A point on the window, in pixels (the top-left corner of the window is 0,0).
struct Point {
    float x = 0, y = 0;
};

// Destination of a textured quad: corners in the order top-left, top-right, bottom-right,
// bottom-left of the source rectangle.
struct Quad {
    Point corner[4];
};

enum class Blend { Opaque, Alpha };

// One sound object: either an effect sample (loadSample/playSample) or the streamed music
// (loadMusic/playMusic). Destroying it stops it and releases its memory; destroy every Sound before
// its Kit. Every call is harmless on an object whose loading failed, or when no audio device could
// be opened.
class Sound {
public:
    virtual ~Sound() = default;

    // Decodes the whole file (Ogg Vorbis or WAV) into memory; copies (1..9) lets a new play overlap
    // an old one. volume 0..100. False when the file is refused (engine/refusals.h).
    virtual bool loadSample(const std::string& path, int volume, bool loop, int copies) = 0;
    // Starts the next copy from its beginning at the sample's volume scaled by the effects master.
    virtual void playSample() = 0;
    // Playback rate in Hz of the current copy: the one the next playSample starts.
    virtual void setPlaybackRate(int hz) = 0;

    // Stops this object, reads the whole Ogg Vorbis file into memory for streaming. A file that is
    // missing, too big or not Ogg Vorbis is refused (engine/refusals.h) and gives false.
    virtual bool loadMusic(const std::string& path) = 0;
    // Plays from the start; at the end it starts again when loop is set, else stops.
    virtual void playMusic(bool loop) = 0;
    // Stops and rewinds; nothing happens when nothing plays.
    virtual void stopMusic() = 0;
};

// Loudness level of a sound: its own volume scaled by a master in percent, limited to 0..99.
constexpr int soundLevel(int volume, int master) {
    const int v = volume * master / 100;
    return v < 0 ? 0 : (v > 99 ? 99 : v);
}

class Kit {
public:
    Kit() = default;
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;
    virtual ~Kit() = default;

    // ---- files and time ------------------------------------------------------------------------
    // The path joined to the game's folder: one leading '\', '/' or ':' is dropped and '\' becomes '/'.
    std::string programPath(std::string_view path) const;
    const std::string& gameFolder() const { return gameFolder_; }

    virtual std::uint32_t nowMs() = 0;
    // Sleeps (never spins) for ms milliseconds; window messages are handled meanwhile when
    // pumpMessages is set.
    virtual void waitMs(std::uint32_t ms, bool pumpMessages) = 0;

    // ---- window --------------------------------------------------------------------------------
    // depth -1 keeps the display's; the desktop backend never switches the display mode. Windowed:
    // a centred window with a client area of width x height. Full screen: the whole desktop, the
    // width x height picture scaled to fit with its aspect kept. False when it cannot be made.
    virtual bool createWindow(int width, int height, int depth, bool windowed, const std::string& title) = 0;
    // Shows the system cursor, frees every picture of the window and closes it.
    virtual void destroyWindow() = 0;
    virtual void requestClose() = 0;
    virtual bool windowClosed() const = 0;
    // The open window's icon, from a picture file with alpha. False when there is no window or the
    // file cannot be read (one line on standard error names it); the window keeps the system's icon.
    virtual bool setWindowIcon(const std::string& path) = 0;
    // Switches the open window between full screen and window; no-op when already in that mode.
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual bool isFullScreen() const = 0;
    // In a window the picture is shown at a whole-number scale (1, 2, 3 ...) so its pixels stay
    // sharp; a scale larger than the desktop holds is brought down to the largest that fits.
    // Applies at once to an open window and to the windows made later; full screen keeps scaling
    // to fit. windowScale() is the scale in effect in a window.
    virtual void setWindowScale(int scale) {
        const int largest = windowWidth_ > 0 ? largestWindowScale(windowWidth_, windowHeight_) : scale;
        windowScale_ = std::max(1, std::min(scale, largest));
    }
    int windowScale() const { return windowScale_; }
    // The largest whole scale at which a window of width x height fits the desktop (at least 1).
    virtual int largestWindowScale(int /*width*/, int /*height*/) { return 1; }
    // True once after the player pressed Alt+Enter, the window system's full-screen key; that
    // press reaches the game no other way (no key, no character).
    bool takeFullScreenToggle() { return std::exchange(fullScreenToggle_, false); }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    // Shows the frame drawn since beginFrame, then hands every window message that came in to the
    // event callback. At most one frame per 14 ms; sleeps while the window is in the background
    // when pauseWhenInactive is set (the window keeps showing the last frame meanwhile); runs
    // resetView afterwards when resetView is set.
    virtual void presentFrame(bool pauseWhenInactive, bool resetView) = 0;

    // ---- keys and pointer ----------------------------------------------------------------------
    virtual bool isKeyDown(int kitKey) = 0;
    // Returns once the key is up, sleeping meanwhile.
    virtual void waitKeyUp(int kitKey) = 0;
    // Pointer relative to the client area in window pixels (may be negative or beyond the window).
    virtual int readPointerX() = 0;
    virtual int readPointerY() = 0;
    virtual bool isLeftButtonDown() = 0;
    virtual bool isRightButtonDown() = 0;
    virtual void showSystemCursor() = 0;  // both idempotent
    virtual void hideSystemCursor() = 0;

    // Writes a picture of the window to a file, scaled to width x height (0, 0: the window's size):
    // the frame being drawn when anything was drawn or cleared since the last presentFrame, else
    // the frame last shown. False when the file cannot be written.
    virtual bool saveScreenshot(const std::string& path, ScreenshotFormat format, int width, int height) = 0;

    // ---- pictures ------------------------------------------------------------------------------
    // Sampling of pictures loaded afterwards: false (the default) is nearest-neighbour.
    void setSmoothing(bool on) { smoothing_ = on; }
    // PNG, JPEG, TGA or BMP chosen by the extension (any case). 32-bit pictures keep their alpha,
    // others are opaque. An empty handle when the file is refused (engine/refusals.h). Needs an
    // open window.
    virtual Picture loadPicture(const std::string& path) = 0;
    virtual void freePicture(Picture& picture) = 0;

    // ---- drawing (all between beginFrame and presentFrame) --------------------------------------
    // Sets the 2D view (offset, angle in degrees, zoom) and clears to the clear colour when asked.
    virtual void beginFrame(float offsetX, float offsetY, float angle, float zoom, bool clear) = 0;
    void resetView() { beginFrame(0, 0, 0, 1, false); }
    void setClearColour(float r, float g, float b, float a) { clearColour_ = {r, g, b, a}; }

    // Copies the source rectangle at its own size with its top-left at x, y, multiplied by the
    // tint; alpha ignored. Tint unchanged.
    void blit(const Picture& picture, float left, float top, float right, float bottom, int x, int y);
    // As blit, blended with the picture's alpha (times the tint's). Tint unchanged.
    void blitBlended(const Picture& picture, float left, float top, float right, float bottom, int x, int y);
    // Blended; rotated (degrees, counter-clockwise on screen) and scaled about the centre of the
    // destination rectangle. Nothing for scale 0 or alpha <= 0. Alpha other than 1 multiplies the
    // picture's alpha and the tint is not applied. Tint afterwards: white, opaque.
    void blitEx(const Picture& picture, float left, float top, float right, float bottom, int x, int y, float angle,
                float scale, float alpha);
    // Corners truncated to integers; blended when a is not 1. Tint afterwards: white, opaque.
    void fillRect(float left, float top, float right, float bottom, float r, float g, float b, float a);
    // One-pixel line, blended. Tint afterwards: white, opaque.
    void drawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
    void setTint(float r, float g, float b, float a) { tint_ = {r, g, b, a}; }
    Colour tint() const { return tint_; }

    // ---- sound ---------------------------------------------------------------------------------
    // The first sound object opens the audio device; without a device every object stays silent.
    virtual std::unique_ptr<Sound> createSound() = 0;
    // Master volumes in percent (0..120); a negative value leaves that master unchanged. They
    // apply to effects played afterwards and to the music when it is next started.
    void setMasterVolumes(int music, int effects);
    int musicMaster() const { return musicMaster_; }
    int effectsMaster() const { return effectsMaster_; }

protected:
    // What a backend draws. The colour is already final (tint or fade applied).
    virtual void drawQuad(const Picture& picture, const SourceRect& source, const Quad& dest, Colour colour,
                          Blend blend) = 0;
    // Fills the integer rectangle [left, right) x [top, bottom).
    virtual void drawRect(int left, int top, int right, int bottom, Colour colour, Blend blend) = 0;
    virtual void drawSegment(float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void mastersChanged() {}

    // Hands an event to the game's callback; true when the kit should handle it too.
    bool dispatchEvent(const WindowEvent& event) { return callback_ ? callback_(event) : true; }

    void setGameFolder(std::string folder) { gameFolder_ = std::move(folder); }
    void requestFullScreenToggle() { fullScreenToggle_ = true; }
    void setWindowScaleInEffect(int scale) { windowScale_ = scale; }
    void setWindowSize(int width, int height) {
        windowWidth_ = width;
        windowHeight_ = height;
    }
    bool smoothing() const { return smoothing_; }
    Colour clearColour() const { return clearColour_; }

private:
    std::string gameFolder_ = ".";
    EventCallback callback_;
    Colour tint_{};
    Colour clearColour_{0, 0, 0, 1};
    bool smoothing_ = false;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int windowScale_ = 1;
    bool fullScreenToggle_ = false;
    int musicMaster_ = 100;
    int effectsMaster_ = 100;
};

}  // namespace sh
