#include "engine/desktop_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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
    bufferHoldsShown_ = false;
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
    for (; painted_ < current_.size(); ++painted_) {
        if (current_[painted_].draws()) bufferHoldsShown_ = false;
        painter.paint(current_[painted_]);
    }
}

bool FrameRecorder::clears(const std::vector<DrawCommand>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Clear; });
}

Damage FrameRecorder::present(FramePainter& painter, bool keepsPicture) {
    ++presented_;
    // A frame that does not clear draws over whatever the buffer held, so it is never taken as
    // unchanged, nor painted in part.
    const bool complete = clears(current_);
    if (shownOnScreen_ && complete && current_ == shown_) {
        startFrame();
        return {};
    }
    Damage damage{Damage::Kind::Whole, windowSize_};
    if (keepsPicture && shownOnScreen_ && bufferHoldsShown_ && complete && shownComplete_) damage = changedArea();
    if (damage.kind == Damage::Kind::Area) {
        painter.limitTo(&damage.area);
        for (const DrawCommand& c : current_) painter.paint(c);
        painter.limitTo(nullptr);
    } else if (damage.kind == Damage::Kind::Whole) {
        flush(painter);
    }
    std::swap(shown_, current_);
    shownComplete_ = complete;
    shownOnScreen_ = true;
    bufferHoldsShown_ = true;
    if (damage.kind != Damage::Kind::None) ++rendered_;
    startFrame();
    return damage;
}

bool FrameRecorder::paintShown(FramePainter& painter) {
    if (drew_ || !shownComplete_) return false;
    for (const DrawCommand& c : shown_) painter.paint(c);
    bufferHoldsShown_ = true;
    painted_ = 0;  // the painter's view is the shown frame's now: the pending views go again
    return true;
}

bool FrameRecorder::repaintLost(FramePainter& painter) {
    if (shownOnScreen_ || !paintShown(painter)) return false;
    shownOnScreen_ = true;
    return true;
}

bool FrameRecorder::uses(std::uint32_t picture) const {
    const auto refers = [picture](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Quad && c.texture.picture == picture;
    };
    return std::any_of(current_.begin(), current_.end(), refers) || std::any_of(shown_.begin(), shown_.end(), refers);
}

namespace {

// The view's matrix as the painter sets it: move, turn, then zoom.
struct ViewTransform {
    float x = 0, y = 0, cosine = 1, sine = 0, zoom = 1;
    explicit ViewTransform(const DrawCommand& view) : x(view.v[0]), y(view.v[1]), zoom(view.v[3]) {
        const double radians = -static_cast<double>(view.v[2]) * std::numbers::pi / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    Point apply(float px, float py) const {
        const float sx = px * zoom, sy = py * zoom;
        return {x + sx * cosine - sy * sine, y + sx * sine + sy * cosine};
    }
};

struct Bounds {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    bool finite = true;  // a corner at infinity or not a number leaves nothing certain
    void add(Point p) {
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        left = std::min(left, p.x), top = std::min(top, p.y);
        right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    }
    void add(const Bounds& b) {
        finite = finite && b.finite;
        left = std::min(left, b.left), top = std::min(top, b.top);
        right = std::max(right, b.right), bottom = std::max(bottom, b.bottom);
    }
};

// Where a command's pixels can fall on the window: the box round its corners.
Bounds commandBounds(const DrawCommand& c, const ViewTransform& view) {
    Bounds b;
    switch (c.kind) {
        case DrawCommand::Kind::Quad:
            for (int i = 0; i < 4; ++i) b.add(view.apply(c.v[2 * i], c.v[2 * i + 1]));
            break;
        case DrawCommand::Kind::Rect: {
            const auto l = static_cast<float>(c.rect[0]), t = static_cast<float>(c.rect[1]);
            const auto r = static_cast<float>(c.rect[2]), bottom = static_cast<float>(c.rect[3]);
            for (const Point p : {Point{l, t}, Point{r, t}, Point{r, bottom}, Point{l, bottom}})
                b.add(view.apply(p.x, p.y));
            break;
        }
        case DrawCommand::Kind::Segment:
            b.add(view.apply(std::floor(c.v[0]) + 0.5f, std::floor(c.v[1]) + 0.5f));
            b.add(view.apply(std::floor(c.v[2]) + 0.5f, std::floor(c.v[3]) + 0.5f));
            break;
        default: break;
    }
    return b;
}

}  // namespace

// The commands both frames share at their start and at their end paint alike in both, so only
// the pixels under the commands between them (in either frame) can differ. A change of view or
// clearing among those redraws everything.
Damage FrameRecorder::changedArea() const {
    const Damage whole{Damage::Kind::Whole, windowSize_};
    if (windowSize_.right <= 0 || windowSize_.bottom <= 0) return whole;
    const std::size_t shorter = std::min(current_.size(), shown_.size());
    std::size_t prefix = 0;
    while (prefix < shorter && current_[prefix] == shown_[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && current_[current_.size() - 1 - suffix] == shown_[shown_.size() - 1 - suffix])
        ++suffix;
    if (prefix == 0) return whole;  // the opening view changed
    std::size_t viewAt = prefix - 1;
    while (current_[viewAt].kind != DrawCommand::Kind::View) --viewAt;  // every list opens with one
    const ViewTransform view(current_[viewAt]);

    Bounds changed;
    for (const std::vector<DrawCommand>* list : {&current_, &shown_}) {
        for (std::size_t i = prefix; i + suffix < list->size(); ++i) {
            const DrawCommand& c = (*list)[i];
            if (c.kind == DrawCommand::Kind::View || c.kind == DrawCommand::Kind::Clear) return whole;
            changed.add(commandBounds(c, view));
        }
    }
    if (!changed.finite || changed.right < changed.left) return whole;
    // Two pixels spare for rounding at the edges and for lines, which light pixels beside their ends.
    const auto clampTo = [](float v, int low, int high) {
        return static_cast<int>(std::clamp(v, static_cast<float>(low), static_cast<float>(high)));
    };
    const PixelRect& w = windowSize_;
    PixelRect area{clampTo(std::floor(changed.left) - 2, w.left, w.right),
                   clampTo(std::floor(changed.top) - 2, w.top, w.bottom),
                   clampTo(std::ceil(changed.right) + 2, w.left, w.right),
                   clampTo(std::ceil(changed.bottom) + 2, w.top, w.bottom)};
    if (area.right <= area.left || area.bottom <= area.top) return {};  // all of it off the window
    return {Damage::Kind::Area, area};
}

}  // namespace sh
