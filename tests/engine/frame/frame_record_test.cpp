// Which frames the desktop kit renders and what its screenshots repaint, checked on the frame
// record alone with a painter that keeps what it was handed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/desktop_frame.h"

namespace sh {
namespace {

using Commands = std::vector<DrawCommand>;

struct LogPainter final : FramePainter {
    void paint(const DrawCommand& command) override { log.push_back(command); }
    Commands log;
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
    bool show(const Commands& frame) {
        for (const DrawCommand& c : frame) recorder.record(c);
        return recorder.present(painter);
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
        {"texture", [](Commands& f) { f[3].texture = {3, 13, 256, 128}; }},
        {"source rectangle", [](Commands& f) { f[3].v[8] += 1; }},
        {"destination corner", [](Commands& f) { f[3].v[5] += 0.5f; }},
        {"blending", [](Commands& f) { f[2].blend = Blend::Alpha; }},
        {"clear colour", [](Commands& f) { f[1].colour.b = 0.1f; }},
        {"view", [](Commands& f) { f[0].v[0] = 3; }},
        {"rectangle", [](Commands& f) { f[4].rect[2] -= 1; }},
        {"line", [](Commands& f) { f[5].v[3] += 1; }},
        {"order", [](Commands& f) { std::swap(f[3], f[4]); }},
        {"one more", [](Commands& f) { f.push_back(DrawCommand::rectangle(0, 0, 1, 1, {1, 1, 1, 1}, Blend::Opaque)); }},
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
    recorder.present(painter);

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
    EXPECT_TRUE(recorder.present(painter));
    Commands expected = frame;
    expected[0] = DrawCommand::view(5, 5, 0, 1);
    EXPECT_EQ(painter.log, expected);

    // Flushed for a screenshot, yet the same as the frame shown: nothing more to render.
    painter.log.clear();
    for (const DrawCommand& c : expected) recorder.record(c);
    recorder.flush(painter);
    EXPECT_FALSE(recorder.present(painter));
    EXPECT_EQ(painter.log, expected);
}

TEST_F(FrameRecord, APictureStaysInUseWhileAKeptFrameDrawsIt) {
    Commands textOnly = titleFrame();
    textOnly.erase(textOnly.begin() + 2);  // no sheet
    recorder.record(titleFrame()[2]);
    EXPECT_TRUE(recorder.uses(kSheet.picture));  // drawn in the frame not yet presented
    recorder.present(painter);
    EXPECT_TRUE(recorder.uses(kSheet.picture));  // on screen
    show(textOnly);
    EXPECT_FALSE(recorder.uses(kSheet.picture));
    EXPECT_TRUE(recorder.uses(kFont.picture));
}

}  // namespace
}  // namespace sh
