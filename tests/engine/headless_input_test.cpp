// The headless backend's virtual clock, frame pacing, scripted input and window events.
#include <gtest/gtest.h>

#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "engine/text_input.h"
#include "fixtures.h"
#include "support/temp_folder.h"

namespace sh {
namespace {

// Keeps every window event in the order delivered, so tests can check both the state the kit
// reports and what the game would have been told. Returning true from the callback is the same for
// all events.
class Headless : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit.createWindow(640, 480, 16, true, "input"));
        kit.setEventCallback([this](const WindowEvent& e) {
            events.push_back(e);
            return true;
        });
    }
    // The virtual clock starts at 1000 ms and creating the window does not move it. Times given to
    // atTime are on this clock, not counted from the start of the test.
    HeadlessKit kit{".", 1000};
    std::vector<WindowEvent> events;
};

TEST_F(Headless, FramesArePacedToFourteenMilliseconds) {
    kit.presentFrame(true, true);
    // The first frame is paced from the clock's start: 1000 + 14.
    EXPECT_EQ(kit.nowMs(), 1014u);
    kit.waitMs(5, false);  // a short frame still ends 14 ms after the previous one
    kit.presentFrame(true, true);
    // The wait reached 1019, so the frame adds only the missing 9 ms.
    EXPECT_EQ(kit.nowMs(), 1028u);
    kit.waitMs(14, false);  // exactly 14 ms: "no more than 14" still waits, but has nothing left
    kit.presentFrame(true, true);
    EXPECT_EQ(kit.nowMs(), 1042u);
    kit.waitMs(40, false);  // a long frame does not wait at all
    kit.presentFrame(true, true);
    // 1042 + 40: the lost time is not made up, and pacing counts on from the late frame.
    EXPECT_EQ(kit.nowMs(), 1082u);
    EXPECT_EQ(kit.framesPresented(), 4u);
}

TEST_F(Headless, ScriptedStateFollowsTheClockAndFrames) {
    // Entries due at the same time are applied in the order they were scripted.
    kit.atTime(1050, input::move(120, -7));
    kit.atTime(1050, input::leftDown());
    kit.atTime(1100, input::leftUp());
    kit.atFrame(2, input::keyDown(key::F12));
    EXPECT_FALSE(kit.isLeftButtonDown());
    // Stops at 1049, one millisecond short of the press; the next wait reaches 1050, and an entry
    // is due at exactly its time.
    kit.waitMs(49, true);
    EXPECT_FALSE(kit.isLeftButtonDown());
    kit.waitMs(1, true);
    EXPECT_TRUE(kit.isLeftButtonDown());
    EXPECT_EQ(kit.readPointerX(), 120);
    // Positions left of or above the window are passed on as negative numbers, not clamped.
    EXPECT_EQ(kit.readPointerY(), -7);
    kit.presentFrame(false, false);
    EXPECT_FALSE(kit.isKeyDown(key::F12));
    kit.presentFrame(false, false);
    EXPECT_TRUE(kit.isKeyDown(key::F12));
    // Zero and Count lie outside the valid keys and must read as not pressed.
    EXPECT_FALSE(kit.isKeyDown(0));
    EXPECT_FALSE(kit.isKeyDown(key::Count));
    // Takes the clock to at least 1150, past the release scripted for 1100.
    kit.waitMs(100, true);
    EXPECT_FALSE(kit.isLeftButtonDown());
}

TEST_F(Headless, EverythingTypedReachesTheGameWithTheNextFrame) {
    // However fast the keys come, one frame hands all of them over, in order.
    kit.atTime(1000, input::text("ab"));
    kit.atTime(1000, input::move(1, 1));
    kit.atTime(1000, input::move(2, 2));  // moves in a row collapse into the last
    kit.atTime(1000, input::text("c"));
    kit.atTime(1000, input::keyDown(key::Backspace));
    kit.atTime(1000, input::keyUp(key::Backspace));
    kit.atTime(1000, input::text("d"));
    kit.presentFrame(false, false);
    std::string typed;
    for (const WindowEvent& e : events)
        if (e.kind == WindowEvent::Character) typed += static_cast<char>(e.character);
    // The \b comes from the Backspace key press, and its place shows that keys and text share one
    // queue.
    EXPECT_EQ(typed, "abc\bd");
    // Two letters, one move left of the two, c, then key down, its character and key up for
    // Backspace, and d: eight in all.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[2].kind, WindowEvent::PointerMoved);
    EXPECT_EQ(events[2].x, 2);
    kit.presentFrame(false, false);
    // A second frame brings nothing new, so no event is delivered twice.
    EXPECT_EQ(events.size(), 8u);
}

TEST_F(Headless, KeysThatTypeAlsoDeliverTheirCharacter) {
    kit.atTime(1000, input::keyDown(key::Backspace));
    kit.atTime(1000, input::keyUp(key::Backspace));
    kit.atTime(1000, input::keyDown(key::Enter));
    kit.atTime(1000, input::text("n\xC3\xA9\xE2\x82\xAC!"));  // n, e acute, euro sign, !
    // No frame is presented here: a wait with true hands over the events that are due as well.
    kit.waitMs(1, true);
    std::vector<std::pair<int, int>> seen;  // kind, character or key
    for (const WindowEvent& e : events)
        seen.emplace_back(e.kind, e.kind == WindowEvent::Character ? e.character : e.key);
    // Backspace types 8 and Enter 13, each right after its key down. The accented e arrives as the
    // single Latin-1 code E9, and the euro sign, which Latin-1 lacks, gives no event at all.
    const std::vector<std::pair<int, int>> want = {
        {WindowEvent::KeyDown, key::Backspace}, {WindowEvent::Character, 8},  {WindowEvent::KeyUp, key::Backspace},
        {WindowEvent::KeyDown, key::Enter},     {WindowEvent::Character, 13}, {WindowEvent::Character, 'n'},
        {WindowEvent::Character, 0xE9},         {WindowEvent::Character, '!'}};
    EXPECT_EQ(seen, want);
}

TEST_F(Headless, WaitKeyUpEndsAtTheReleaseOrLetsGo) {
    kit.atTime(1000, input::keyDown(key::Escape));
    kit.atTime(1230, input::keyUp(key::Escape));
    kit.waitKeyUp(key::Escape);
    // The wait moves the virtual clock to the scripted release, 230 ms after the press.
    EXPECT_EQ(kit.nowMs(), 1230u);
    // Nothing in the script will release it: the wait still ends, after a bounded virtual time.
    kit.atTime(1300, input::keyDown(key::F4));
    kit.atTime(1300, input::leftDown());
    kit.waitKeyUp(key::F4);
    EXPECT_FALSE(kit.isKeyDown(key::F4));
    EXPECT_FALSE(kit.isLeftButtonDown());
    EXPECT_LT(kit.nowMs(), 1300u + 20000u);
}

TEST_F(Headless, BackgroundWindowPausesOnlyWhenAsked) {
    kit.atTime(1000, input::deactivate());
    kit.atTime(5000, input::activate());
    // With false as first argument the game runs on in the background, so this is an ordinary 14
    // ms frame.
    kit.presentFrame(false, true);
    EXPECT_EQ(kit.nowMs(), 1014u);
    kit.presentFrame(true, true);
    // With true the frame holds until the window is active again, which the script does at 5000.
    EXPECT_EQ(kit.nowMs(), 5000u);
    EXPECT_TRUE(kit.active());
    // Left in the background for good: the frame returns instead of hanging.
    kit.atTime(6000, input::deactivate());
    // Brings the clock from 5000 to 6000, when the window goes to the background again.
    kit.waitMs(1000, false);
    kit.presentFrame(true, true);
    EXPECT_FALSE(kit.active());
}

TEST_F(Headless, WindowLifecycle) {
    EXPECT_FALSE(kit.windowClosed());
    kit.atFrame(1, input::close());
    kit.presentFrame(true, true);
    EXPECT_TRUE(kit.windowClosed());
    kit.hideSystemCursor();
    kit.destroyWindow();
    // Destroying the window brings back the cursor hidden just before, so it does not stay hidden
    // on the desktop.
    EXPECT_TRUE(kit.cursorVisible());
    EXPECT_EQ(kit.windowWidth(), 0);
    ASSERT_TRUE(kit.createWindow(400, 300, -1, false, "launcher"));
    // A new window starts as not closed, although the previous one was closed by its user.
    EXPECT_FALSE(kit.windowClosed());
    // The fourth argument asks for a windowed display, so false means full screen.
    EXPECT_TRUE(kit.isFullScreen());
    EXPECT_EQ(kit.screen().width, 400);
    kit.requestClose();
    EXPECT_TRUE(kit.windowClosed());
    // A width of zero is refused with false.
    EXPECT_FALSE(kit.createWindow(0, 300, -1, true, "bad"));
}

TEST(ProgramPath, JoinsToTheGameFolder) {
    HeadlessKit kit("/games/sh");
    // One leading slash, backslash or colon is dropped before the folder and a slash are put in
    // front, and backslashes become slashes. Only one goes, which is why //twice keeps a double
    // slash. Letter case is left alone.
    const std::pair<const char*, const char*> cases[] = {{"gfx\\select.jpg", "/games/sh/gfx/select.jpg"},
                                                         {"\\prefs", "/games/sh/prefs"},
                                                         {"/save\\slot3", "/games/sh/save/slot3"},
                                                         {":data\\teams.ini", "/games/sh/data/teams.ini"},
                                                         {"gfx/Pointer.png", "/games/sh/gfx/Pointer.png"},
                                                         {"", "/games/sh/"},
                                                         {"//twice", "/games/sh//twice"}};
    for (const auto& [in, want] : cases) EXPECT_EQ(kit.programPath(in), want) << in;
}

TEST(Utf8ToLatin1, KeepsLatin1AndDropsTheRest) {
    // Latin-1's upper half takes two bytes in UTF-8, led by C2 or C3: C3 BC is 3 * 64 + 3C hex =
    // FC. Some literals are split because a hex escape would swallow a following b or c, and the
    // last string gives its length because a plain literal would end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"Safe Hands", "Safe Hands"},
        {"M\xC3\xBCller \xC3\xB1", "M\xFCller \xF1"},  // two-byte forms of Latin-1
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},              // the ends of the range
        {"a\xE2\x82\xAC"
         "b\xF0\x9F\x98\x80"
         "c",
         "abc"},                         // euro sign, emoji
        {"\xC3", ""},                    // cut short
        {"\xC3x", "x"},                  // lead without continuation
        {"\x80\xBFok", "ok"},            // stray continuation bytes
        {"\xC1\xA9", ""},                // overlong form of ')'
        {"\xE0\x80\xA9", ""},            // overlong in three bytes
        {std::string("a\0b", 3), "ab"},  // a zero would end the game's text
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(utf8ToLatin1(in), want);
}

// The same window and clock, with a folder to hold the files written.
class Screenshots : public Headless {
protected:
    test::TempFolder folder{"sh-shots"};
};

TEST_F(Screenshots, TakeTheFrameShownUntilSomethingIsDrawn) {
    kit.beginFrame(0, 0, 0, 1, true);
    kit.fillRect(0, 0, 640, 480, 1, 0, 0, 1);
    kit.presentFrame(true, true);  // runs resetView, which is not drawing
    // A size of 0 x 0 keeps the window's own size, as the width of 640 below confirms.
    ASSERT_TRUE(kit.saveScreenshot(folder.file("shown.tga"), ScreenshotFormat::Tga, 0, 0));
    // Drawing again moves the next screenshot to the unfinished frame, so the first file must be
    // red and the second blue.
    kit.fillRect(0, 0, 640, 480, 0, 0, 1, 1);
    ASSERT_TRUE(kit.saveScreenshot(folder.file("drawing.png"), ScreenshotFormat::Png, 320, 240));
    const auto shown = loadPictureFile(folder.file("shown.tga"));
    const auto drawing = loadPictureFile(folder.file("drawing.png"));
    // Stops the test here if a file did not load, since the lines below look inside both pictures.
    ASSERT_TRUE(shown && drawing);
    EXPECT_EQ(shown->width, 640);
    EXPECT_EQ(shown->pixel(5, 5)[0], 255);
    EXPECT_EQ(drawing->width, 320);
    EXPECT_EQ(drawing->height, 240);
    EXPECT_EQ(drawing->pixel(5, 5)[2], 255);
    // The folder does not exist, and the failure is reported through the result.
    EXPECT_FALSE(kit.saveScreenshot(folder.file("no/such/folder.bmp"), ScreenshotFormat::Bmp, 0, 0));
}

}  // namespace
}  // namespace sh
