#pragma once
// The desktop kit's frame record: every drawing call of a frame is kept as a small command instead
// of going to the graphics driver at once. At the end of the frame the list is compared with the
// one last presented; when nothing changed and the window kept its picture, the frame is neither
// rendered nor swapped, which makes an unchanging screen almost free. Where the drawing buffer
// keeps the last picture between frames, only the area the changed commands cover is painted
// again. The record also lets a screenshot repaint the frame last shown. No SDL or GL here, so it
// can be tested without a display.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/kit.h"

namespace sh {

// A texture as a command refers to it: the picture's id (unique for the kit's lifetime, so it
// identifies the picture's pixels) and the driver's name and padded size for painting.
struct TextureRef {
    std::uint32_t picture = 0;
    std::uint32_t name = 0;
    int potWidth = 1, potHeight = 1;
    friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { View, Clear, Quad, Rect, Segment };
    Kind kind = Kind::View;
    Blend blend = Blend::Opaque;
    Colour colour{};       // Clear: the clear colour; others: the final draw colour
    TextureRef texture{};  // Quad
    float v[12] = {};      // View: x, y, angle, zoom; Quad: 4 corners, then the source rectangle;
                           // Segment: x1, y1, x2, y2
    int rect[4] = {};      // Rect: left, top, right, bottom
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;

    static DrawCommand view(float x, float y, float angle, float zoom);
    static DrawCommand clear(Colour colour);
    static DrawCommand quad(const TextureRef& texture, const SourceRect& source, const Quad& dest, Colour colour,
                            Blend blend);
    static DrawCommand rectangle(int left, int top, int right, int bottom, Colour colour, Blend blend);
    static DrawCommand segment(float x1, float y1, float x2, float y2, Colour colour);
    bool draws() const { return kind != Kind::View; }
};

// Window pixels [left, right) x [top, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What present changed of the picture on screen.
struct Damage {
    enum class Kind { None, Area, Whole };
    Kind kind = Kind::None;
    PixelRect area;  // Area: the part painted again
    friend bool operator==(const Damage&, const Damage&) = default;
};

// Whatever turns commands into pixels (the OpenGL side, or a test's stand-in).
class FramePainter {
public:
    virtual void paint(const DrawCommand& command) = 0;
    // Limits painting, clears included, to the area until called again with nullptr.
    virtual void limitTo(const PixelRect* area) = 0;

protected:
    ~FramePainter() = default;
};

class FrameRecorder {
public:
    FrameRecorder() { reset(); }

    // Starts afresh for a new window of the size given: nothing shown yet, the view at rest.
    void reset();
    void setWindowSize(int width, int height) { windowSize_ = {0, 0, width, height}; }
    void record(const DrawCommand& command);
    // True once anything was drawn or cleared since the last present.
    bool drewSinceShown() const { return drew_; }
    // The window lost or changed its picture (exposed, resized, switched between full screen and
    // window): the next present renders even an unchanged frame.
    void invalidate() { shownOnScreen_ = false; }

    // Hands the painter the commands of the frame being drawn it has not had yet.
    void flush(FramePainter& painter);
    // Ends the frame and paints what changed. keepsPicture: the buffer painted into still holds
    // the frame last presented (it is copied to the window, not swapped), so painting only the
    // area the changed commands cover is enough. None: exactly the picture already on screen,
    // nothing painted. The next frame starts with the current view.
    Damage present(FramePainter& painter, bool keepsPicture);
    // Paints the frame last presented, for a screenshot between frames. False when it cannot be
    // repainted from its record (it was drawn over an earlier frame without clearing, or nothing
    // was presented yet) or when the frame being drawn already drew.
    bool paintShown(FramePainter& painter);
    // Paints the frame last presented once more when the window lost its picture since (see
    // invalidate) and the record can repaint it; true when it painted, and the window then counts
    // as showing it again.
    bool repaintLost(FramePainter& painter);
    // Whether a kept command still refers to the picture (its texture must not be deleted yet).
    bool uses(std::uint32_t picture) const;

    std::uint64_t framesPresented() const { return presented_; }
    std::uint64_t framesRendered() const { return rendered_; }
    std::size_t commandCount() const { return current_.size(); }

private:
    static bool clears(const std::vector<DrawCommand>& list);
    void startFrame();
    Damage changedArea() const;

    PixelRect windowSize_;
    std::vector<DrawCommand> current_;  // the frame being drawn
    std::vector<DrawCommand> shown_;    // the frame last presented
    std::size_t painted_ = 0;           // how many of current_ the painter has had
    DrawCommand view_ = DrawCommand::view(0, 0, 0, 1);
    bool drew_ = false;
    bool shownOnScreen_ = false;     // the window shows shown_ as it was rendered
    bool shownComplete_ = false;     // shown_ begins its picture with a clear
    bool bufferHoldsShown_ = false;  // nothing but shown_ was painted since it was presented
    std::uint64_t presented_ = 0;
    std::uint64_t rendered_ = 0;
};

}  // namespace sh
