// Which frames the desktop kit renders and what its screenshots repaint, checked on the frame
// record alone with a painter that keeps what it was handed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/desktop_frame.h"

namespace sh {

void PrintTo(const Damage& d, std::ostream* out) {
    static const char* const kinds[] = {"None", "Area", "Whole"};
    *out << kinds[static_cast<int>(d.kind)] << " " << d.area.left << "," << d.area.top << " .. " << d.area.right << ","
         << d.area.bottom;
}

namespace {

using Commands = std::vector<DrawCommand>;

struct LogPainter final : FramePainter {
    void paint(const DrawCommand& command) override { log.push_back(command); }
    void limitTo(const PixelRect* area) override { limits.push_back(area ? *area : PixelRect{}); }
    Commands log;
    std::vector<PixelRect> limits;  // an empty one for each lifted limit
};

constexpr TextureRef kSheet{1, 11, 1024, 512};
constexpr TextureRef kFont{2, 12, 256, 128};

// A frame as the game draws one: its view, a clear, an opaque and a blended picture, a
// rectangle and a line.
Commands titleFrame() {
    const Quad background{{{0, 0}, {640, 0}, {640, 480}, {0, 480}}};
    const Quad letter{{{100, 50}, {110, 50}, {110, 61}, {100, 61}}};
    return {DrawCommand::view(0, 0, 0, 1),
            DrawCommand::clear({0, 0, 0, 1}),
            DrawCommand::quad(kSheet, {0, 0, 640, 480}, background, {1, 1, 1, 1}, Blend::Opaque),
            DrawCommand::quad(kFont, {10, 0, 20, 11}, letter, {0, 0, 0, 1}, Blend::Alpha),
            DrawCommand::rectangle(20, 120, 200, 160, {0.2f, 0.4f, 0.8f, 0.5f}, Blend::Alpha),
            DrawCommand::segment(20, 220, 300, 220, {1, 1, 1, 1})};
}

class FrameRecord : public testing::Test {
protected:
    // Records the frame's commands and presents it; true when it was rendered.
    bool show(const Commands& frame) { return present(frame, false).kind != Damage::Kind::None; }
    Damage present(const Commands& frame, bool keepsPicture) {
        for (const DrawCommand& c : frame) recorder.record(c);
        return recorder.present(painter, keepsPicture);
    }
    FrameRecorder recorder;
    LogPainter painter;
};

TEST_F(FrameRecord, AnUnchangedFrameIsRenderedOnce) {
    EXPECT_TRUE(show(titleFrame()));
    EXPECT_EQ(painter.log, titleFrame());
    painter.log.clear();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(show(titleFrame()));
    EXPECT_TRUE(painter.log.empty());
    EXPECT_EQ(recorder.framesPresented(), 4u);
    EXPECT_EQ(recorder.framesRendered(), 1u);

    // A view set and reset again before drawing, as between frames, changes nothing.
    recorder.record(DrawCommand::view(30, 40, 10, 2));
    EXPECT_FALSE(show(titleFrame()));
}

TEST_F(FrameRecord, AnyChangeInTheFrameRendersIt) {
    const std::vector<std::pair<std::string, std::function<void(Commands&)>>> changes = {
        {"tint", [](Commands& f) { f[3].colour.g = 0.5f; }},
        {"tint alpha", [](Commands& f) { f[2].colour.a = 0.99f; }},
        {"texture",
         [](Commands& f) {
             f[3].texture = {3, 13, 256, 128};
         }},
        {"source rectangle", [](Commands& f) { f[3].v[8] += 1; }},
        {"destination corner", [](Commands& f) { f[3].v[5] += 0.5f; }},
        {"blending", [](Commands& f) { f[2].blend = Blend::Alpha; }},
        {"clear colour", [](Commands& f) { f[1].colour.b = 0.1f; }},
        {"view", [](Commands& f) { f[0].v[0] = 3; }},
        {"rectangle", [](Commands& f) { f[4].rect[2] -= 1; }},
        {"line", [](Commands& f) { f[5].v[3] += 1; }},
        {"order", [](Commands& f) { std::swap(f[3], f[4]); }},
        {"one more",
         [](Commands& f) {
             f.push_back(DrawCommand::rectangle(0, 0, 1, 1, {1, 1, 1, 1}, Blend::Opaque));
         }},
        {"one fewer", [](Commands& f) { f.pop_back(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        recorder.reset();
        Commands changed = titleFrame();
        change(changed);
        EXPECT_TRUE(show(titleFrame()));
        EXPECT_FALSE(show(titleFrame()));
        painter.log.clear();
        EXPECT_TRUE(show(changed));
        EXPECT_EQ(painter.log, changed);
        EXPECT_FALSE(show(changed));  // the changed frame is now the one on screen
        EXPECT_TRUE(show(titleFrame()));
    }
}

TEST_F(FrameRecord, ALostPictureOrAFrameWithoutClearingIsAlwaysRendered) {
    EXPECT_TRUE(show(titleFrame()));
    recorder.invalidate();  // exposed, resized, switched to full screen
    EXPECT_TRUE(show(titleFrame()));
    EXPECT_FALSE(show(titleFrame()));

    Commands overlay = titleFrame();
    overlay.erase(overlay.begin() + 1);  // drawn over whatever the buffer holds
    EXPECT_TRUE(show(overlay));
    EXPECT_TRUE(show(overlay));
    recorder.reset();  // a new window shows nothing of the old one
    EXPECT_TRUE(show(titleFrame()));
}

TEST_F(FrameRecord, AScreenshotBetweenFramesRepaintsTheFrameShown) {
    LogPainter shot;
    EXPECT_FALSE(recorder.paintShown(shot));  // nothing presented yet

    show(titleFrame());
    Commands other = titleFrame();
    other[3].colour = {1, 0, 0, 1};
    show(other);
    show(other);
    show(other);
    EXPECT_TRUE(recorder.paintShown(shot));
    EXPECT_EQ(shot.log, other);  // the frame on screen, not the first one rendered

    // Once the next frame draws, the screenshot is of that frame instead.
    recorder.record(DrawCommand::clear({0, 0, 0, 1}));
    shot.log.clear();
    EXPECT_FALSE(recorder.paintShown(shot));
    EXPECT_TRUE(shot.log.empty());
    recorder.present(painter, false);

    Commands overlay = titleFrame();
    overlay.erase(overlay.begin() + 1);
    show(overlay);
    EXPECT_FALSE(recorder.paintShown(shot));  // cannot be repainted from its own record
}

TEST_F(FrameRecord, PaintingMidFrameHandsEachCommandOverOnce) {
    const Commands frame = titleFrame();
    show(frame);
    painter.log.clear();

    // A screenshot after the frame was shown repaints it; the next frame then starts from its own
    // view again, since the repaint left the shown frame's.
    recorder.record(DrawCommand::view(5, 5, 0, 1));
    recorder.flush(painter);
    EXPECT_TRUE(recorder.paintShown(painter));
    painter.log.clear();
    for (std::size_t i = 1; i < 4; ++i) recorder.record(frame[i]);
    recorder.flush(painter);  // a screenshot while drawing
    for (std::size_t i = 4; i < frame.size(); ++i) recorder.record(frame[i]);
    EXPECT_EQ(recorder.present(painter, false).kind, Damage::Kind::Whole);
    Commands expected = frame;
    expected[0] = DrawCommand::view(5, 5, 0, 1);
    EXPECT_EQ(painter.log, expected);

    // Flushed for a screenshot, yet the same as the frame shown: nothing more to render.
    painter.log.clear();
    for (const DrawCommand& c : expected) recorder.record(c);
    recorder.flush(painter);
    EXPECT_EQ(recorder.present(painter, false).kind, Damage::Kind::None);
    EXPECT_EQ(painter.log, expected);
}

TEST_F(FrameRecord, APictureStaysInUseWhileAKeptFrameDrawsIt) {
    Commands textOnly = titleFrame();
    textOnly.erase(textOnly.begin() + 2);  // no sheet
    recorder.record(titleFrame()[2]);
    EXPECT_TRUE(recorder.uses(kSheet.picture));  // drawn in the frame not yet presented
    recorder.present(painter, false);
    EXPECT_TRUE(recorder.uses(kSheet.picture));  // on screen
    show(textOnly);
    EXPECT_FALSE(recorder.uses(kSheet.picture));
    EXPECT_TRUE(recorder.uses(kFont.picture));
}

// Where the buffer keeps the last picture, only the boxes round the changed commands (two pixels
// spare) are painted again, with every command of the frame limited to that area.
class ChangedArea : public FrameRecord {
protected:
    void SetUp() override {
        recorder.setWindowSize(640, 480);
        EXPECT_EQ(present(titleFrame(), true).kind, Damage::Kind::Whole);
        painter.log.clear();
    }
    Damage area(int left, int top, int right, int bottom) { return {Damage::Kind::Area, {left, top, right, bottom}}; }
};

TEST_F(ChangedArea, OnlyTheChangedCommandsAreaIsPaintedAgain) {
    Commands moved = titleFrame();
    moved[4].rect[0] += 10, moved[4].rect[2] += 10;  // the highlight from 20..200 to 30..210
    EXPECT_EQ(present(moved, true), area(18, 118, 212, 162));
    EXPECT_EQ(painter.log, moved);
    EXPECT_EQ(painter.limits, (std::vector<PixelRect>{{18, 118, 212, 162}, {}}));

    // A changed letter, and a line drawn through pixel centres (20.5 .. 300.5 at 220.5).
    Commands changed = moved;
    changed[3].colour = {1, 0, 0, 1};
    EXPECT_EQ(present(changed, true), area(98, 48, 112, 63));
    changed[5].v[2] = 400;
    EXPECT_EQ(present(changed, true), area(18, 218, 403, 223));

    // A command more or less: its own box.
    Commands more = changed;
    more.push_back(DrawCommand::rectangle(600, 400, 610, 420, {1, 1, 1, 1}, Blend::Opaque));
    EXPECT_EQ(present(more, true), area(598, 398, 612, 422));
    EXPECT_EQ(present(changed, true), area(598, 398, 612, 422));

    // Beyond the window's edge the area stops at the edge; wholly beyond it nothing shows.
    more.back() = DrawCommand::rectangle(630, 470, 700, 500, {1, 1, 1, 1}, Blend::Opaque);
    EXPECT_EQ(present(more, true), area(628, 468, 640, 480));
    more.back() = DrawCommand::rectangle(700, 10, 710, 20, {1, 1, 1, 1}, Blend::Opaque);
    EXPECT_EQ(present(more, true), area(628, 8, 640, 480));  // the one it replaced was partly on it
    painter.log.clear();
    more.back().rect[0] += 5;
    EXPECT_EQ(present(more, true).kind, Damage::Kind::None);
    EXPECT_TRUE(painter.log.empty());
    EXPECT_EQ(present(more, true).kind, Damage::Kind::None);
}

TEST_F(ChangedArea, TheViewMovesAndScalesTheArea) {
    Commands zoomed = titleFrame();
    zoomed[0] = DrawCommand::view(100, 50, 0, 2);
    EXPECT_EQ(present(zoomed, true).kind, Damage::Kind::Whole);  // a new view: everything moved
    zoomed[4].rect[2] = 100;                                     // 20..100 x 120..160, doubled and moved
    EXPECT_EQ(present(zoomed, true), area(138, 288, 502, 372));

    Commands turned = titleFrame();
    turned[0] = DrawCommand::view(320, 240, 90, 1);
    present(turned, true);
    turned[4] = DrawCommand::rectangle(10, 20, 30, 60, {1, 1, 1, 1}, Blend::Opaque);
    // A quarter turn against the clock on screen: x goes up the screen, y goes right.
    const Damage d = present(turned, true);
    ASSERT_EQ(d.kind, Damage::Kind::Area);
    EXPECT_LE(d.area.left, 320 + 20 - 2);  // the new rectangle, y 20..60 to the right
    EXPECT_GE(d.area.right, 320 + 60 + 2);
    EXPECT_LE(d.area.top, 240 - 30 - 2);  // x 10..30 upwards
    EXPECT_GE(d.area.bottom, 240 - 10 + 2);
}

TEST_F(ChangedArea, WholeFramesWhereTheBufferCannotBeTrusted) {
    int n = 0;
    const auto changedFrame = [&n] {
        Commands f = titleFrame();
        f[4].rect[0] = 20 + (++n);
        return f;
    };
    EXPECT_EQ(present(changedFrame(), false).kind, Damage::Kind::Whole);  // swapped buffers

    Commands cleared = changedFrame();
    cleared[1].colour = {0, 0.5f, 0, 1};
    EXPECT_EQ(present(cleared, true).kind, Damage::Kind::Whole);

    EXPECT_EQ(present(changedFrame(), true).kind, Damage::Kind::Whole);  // after another clear colour
    recorder.invalidate();
    EXPECT_EQ(present(changedFrame(), true).kind, Damage::Kind::Whole);

    // A screenshot painted part of the next frame over the picture.
    const Commands next = changedFrame();
    for (std::size_t i = 0; i < 3; ++i) recorder.record(next[i]);
    recorder.flush(painter);
    for (std::size_t i = 3; i < next.size(); ++i) recorder.record(next[i]);
    EXPECT_EQ(recorder.present(painter, true).kind, Damage::Kind::Whole);

    Commands overlay = changedFrame();
    overlay.erase(overlay.begin() + 1);
    EXPECT_EQ(present(overlay, true).kind, Damage::Kind::Whole);
    EXPECT_EQ(present(changedFrame(), true).kind, Damage::Kind::Whole);  // the buffer held an overlay

    Commands unknown = changedFrame();
    present(unknown, true);
    unknown[2].v[0] = NAN;
    EXPECT_EQ(present(unknown, true).kind, Damage::Kind::Whole);

    EXPECT_EQ(present(changedFrame(), true).kind, Damage::Kind::Whole);  // replacing it, too
    EXPECT_EQ(present(changedFrame(), true).kind, Damage::Kind::Area);   // and back to areas
}

}  // namespace
}  // namespace sh
