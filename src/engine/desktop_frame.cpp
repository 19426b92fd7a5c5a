#include "engine/desktop_frame.h"

#include <algorithm>
#include <utility>

namespace sh {

DrawCommand DrawCommand::view(float x, float y, float angle, float zoom) {
    DrawCommand c;
    c.kind = Kind::View;
    c.v[0] = x, c.v[1] = y, c.v[2] = angle, c.v[3] = zoom;
    return c;
}

DrawCommand DrawCommand::clear(Colour colour) {
    DrawCommand c;
    c.kind = Kind::Clear;
    c.colour = colour;
    return c;
}

DrawCommand DrawCommand::quad(const TextureRef& texture, const SourceRect& source, const Quad& dest, Colour colour,
                              Blend blend) {
    DrawCommand c;
    c.kind = Kind::Quad;
    c.blend = blend;
    c.colour = colour;
    c.texture = texture;
    for (int i = 0; i < 4; ++i) {
        c.v[2 * i] = dest.corner[i].x;
        c.v[2 * i + 1] = dest.corner[i].y;
    }
    c.v[8] = source.left, c.v[9] = source.top, c.v[10] = source.right, c.v[11] = source.bottom;
    return c;
}

DrawCommand DrawCommand::rectangle(int left, int top, int right, int bottom, Colour colour, Blend blend) {
    DrawCommand c;
    c.kind = Kind::Rect;
    c.blend = blend;
    c.colour = colour;
    c.rect[0] = left, c.rect[1] = top, c.rect[2] = right, c.rect[3] = bottom;
    return c;
}

DrawCommand DrawCommand::segment(float x1, float y1, float x2, float y2, Colour colour) {
    DrawCommand c;
    c.kind = Kind::Segment;
    c.blend = Blend::Alpha;
    c.colour = colour;
    c.v[0] = x1, c.v[1] = y1, c.v[2] = x2, c.v[3] = y2;
    return c;
}

void FrameRecorder::reset() {
    shown_.clear();
    view_ = DrawCommand::view(0, 0, 0, 1);
    shownOnScreen_ = false;
    shownComplete_ = false;
    startFrame();
}

// Every frame's list opens with the view in force, so it can be painted on its own.
void FrameRecorder::startFrame() {
    current_.clear();
    current_.push_back(view_);
    painted_ = 0;
    drew_ = false;
}

void FrameRecorder::record(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::View) {
        view_ = command;
        // Before anything is drawn only the last view counts: keeping just that one makes every
        // repeat of a frame record the same list, whatever view the previous frame ended with.
        if (!drew_) {
            current_.back() = command;
            painted_ = 0;
            return;
        }
    }
    drew_ = drew_ || command.draws();
    current_.push_back(command);
}

void FrameRecorder::flush(FramePainter& painter) {
    for (; painted_ < current_.size(); ++painted_) painter.paint(current_[painted_]);
}

bool FrameRecorder::clears(const std::vector<DrawCommand>& list) {
    return std::any_of(list.begin(), list.end(), [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Clear; });
}

bool FrameRecorder::present(FramePainter& painter) {
    ++presented_;
    // A frame that does not clear draws over whatever the buffer held, so it is never taken as
    // unchanged.
    const bool complete = clears(current_);
    const bool unchanged = shownOnScreen_ && complete && current_ == shown_;
    if (!unchanged) {
        flush(painter);
        std::swap(shown_, current_);
        shownComplete_ = complete;
        shownOnScreen_ = true;
        ++rendered_;
    }
    startFrame();
    return !unchanged;
}

bool FrameRecorder::paintShown(FramePainter& painter) {
    if (drew_ || !shownComplete_) return false;
    for (const DrawCommand& c : shown_) painter.paint(c);
    painted_ = 0;  // the painter's view is the shown frame's now: the pending views go again
    return true;
}

bool FrameRecorder::uses(std::uint32_t picture) const {
    const auto refers = [picture](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Quad && c.texture.picture == picture;
    };
    return std::any_of(current_.begin(), current_.end(), refers) || std::any_of(shown_.begin(), shown_.end(), refers);
}

}  // namespace sh
