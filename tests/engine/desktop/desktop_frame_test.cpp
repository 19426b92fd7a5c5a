// The desktop backend for real, under the virtual X server started by run_under_xvfb.sh.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/desktop_kit.h"
#include "engine/headless_kit.h"
#include "engine/picture_io.h"
#include "fixtures.h"
#include "scene.h"
#include "support/temp_folder.h"
#include "support/x_window.h"

namespace sh {
namespace {

double psnr(const Image& a, const Image& b) {
    double squared = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = a.pixel(x, y)[c] - b.pixel(x, y)[c];
                squared += d * d;
            }
    const double mse = squared / (3.0 * a.width * a.height);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        test::writeScenePictures(folder.path());
    }
    Image headlessScene() {
        HeadlessKit headless;
        EXPECT_TRUE(headless.createWindow(640, 480, 16, true, "scene"));
        EXPECT_TRUE(test::drawScene(headless, folder.path()));
        return headless.screen();
    }
    Image shot(Kit& kit, const std::string& name) {
        const std::string path = folder.file(name);
        EXPECT_TRUE(kit.saveScreenshot(path, ScreenshotFormat::Png, 0, 0));
        return loadPictureFile(path).value_or(Image{});
    }
    test::TempFolder folder{"sh-desktop"};
};

TEST_F(Desktop, FrameAgreesWithTheHeadlessBackend) {
    const Image expected = headlessScene();
    auto kit = makeDesktopKit(folder.path());
    ASSERT_TRUE(kit->createWindow(640, 480, 16, true, "Safe Hands test"));
    ASSERT_TRUE(test::drawScene(*kit, folder.path()));
    const Image drawn = shot(*kit, "back.png");  // mid-frame: the back buffer
    ASSERT_EQ(drawn.width, 640);
    ASSERT_EQ(drawn.height, 480);
    const double db = psnr(drawn, expected);
    std::printf("desktop against headless: %.1f dB\n", db);
    EXPECT_GE(db, 35.0);

    kit->presentFrame(false, true);
    const Image shown = shot(*kit, "front.png");  // after the frame: what is on screen
    ASSERT_EQ(shown.width, 640);
    EXPECT_GE(psnr(shown, expected), 35.0);
    kit->destroyWindow();
}

// A frame the same as the one on screen is neither rendered nor swapped; any change, or the window
// losing its picture, renders again, and screenshots between frames stay right throughout.
TEST_F(Desktop, OnlyChangedFramesAreRendered) {
    const Image expected = headlessScene();
    auto kit = makeDesktopKit(folder.path());
    ASSERT_TRUE(kit->createWindow(640, 480, 16, true, "Safe Hands skip test"));
    const test::ScenePictures pictures = test::loadScenePictures(*kit, folder.path());
    ASSERT_TRUE(pictures.loaded());
    const auto frame = [&](Colour tint = {1, 0.5f, 0.5f, 1}) {
        test::drawScene(*kit, pictures, tint);
        kit->presentFrame(false, true);
        return desktopFrameCounts(*kit).rendered;
    };
    frame();
    kit->waitMs(200, true);  // the new window is mapped and exposed meanwhile
    const std::uint64_t first = frame();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), first);
    EXPECT_EQ(desktopFrameCounts(*kit).presented, 5u);
    EXPECT_GE(psnr(shot(*kit, "skipped.png"), expected), 35.0);

    EXPECT_EQ(frame({1, 0.5f, 0.6f, 1}), first + 1);  // one tint changed
    EXPECT_EQ(frame(), first + 2);
    EXPECT_EQ(frame(), first + 2);

    // Unmapped and mapped again, the window is exposed and its picture must be drawn anew.
    if (std::system("command -v xdotool >/dev/null") == 0) {
        EXPECT_EQ(
            std::system("xdotool search --name '^Safe Hands skip test$' windowunmap --sync %@ windowmap --sync %@"), 0);
        kit->waitMs(100, true);
        EXPECT_EQ(frame(), first + 3);
    }

    // A picture freed after its frame was shown still shows in a screenshot of that frame.
    Picture background = pictures.background;
    kit->freePicture(background);
    EXPECT_GE(psnr(shot(*kit, "freed.png"), expected), 35.0);
    kit->destroyWindow();
}

// Frames that change only in part, presented by copying the changed area or by swapping, leave
// the window showing the last frame in full.
TEST_F(Desktop, TheWindowShowsEachChangedFrameInFull) {
    const Colour last{0.2f, 1, 0.3f, 1};
    HeadlessKit headless;
    ASSERT_TRUE(headless.createWindow(640, 480, 16, true, "scene"));
    test::drawScene(headless, test::loadScenePictures(headless, folder.path()), last);
    const Image expected = headless.screen();

    for (const char* mode : {"copy", "swap"}) {
        SCOPED_TRACE(mode);
        setenv("SH_GL_PRESENT", mode, 1);
        auto kit = makeDesktopKit(folder.path());
        const std::string title = std::string("Safe Hands ") + mode + " test";
        ASSERT_TRUE(kit->createWindow(640, 480, 16, true, title));
        unsetenv("SH_GL_PRESENT");
        const test::ScenePictures pictures = test::loadScenePictures(*kit, folder.path());
        ASSERT_TRUE(pictures.loaded());
        test::drawScene(*kit, pictures);
        kit->presentFrame(false, true);
        kit->waitMs(200, true);
        for (const Colour tint : {Colour{1, 1, 1, 1}, Colour{0, 0, 1, 1}, last}) {
            test::drawScene(*kit, pictures, tint);  // only the first sprite changes
            kit->presentFrame(false, true);
        }
        Image shown;
        for (int attempt = 0; attempt < 10 && shown.width != 640; ++attempt) {
            kit->waitMs(100, true);  // until the server has the window mapped and named
            shown = test::readWindow(title, 640, 480);
        }
        ASSERT_EQ(shown.width, 640);
        const double db = psnr(shown, expected);
        std::printf("window after partial changes (%s): %.1f dB\n", mode, db);
        EXPECT_GE(db, 35.0);
        kit->destroyWindow();
    }
}

// In the background the game stands still inside presentFrame; a window uncovered meanwhile gets
// its last frame back instead of keeping what lay over it.
TEST_F(Desktop, AWindowInTheBackgroundKeepsShowingItsLastFrame) {
    const std::string title = "Safe Hands background test";
    const Image expected = headlessScene();
    auto kit = makeDesktopKit(folder.path());
    ASSERT_TRUE(kit->createWindow(640, 480, 16, true, title));
    const test::ScenePictures pictures = test::loadScenePictures(*kit, folder.path());
    ASSERT_TRUE(pictures.loaded());
    const auto frame = [&] {
        test::drawScene(*kit, pictures);
        kit->presentFrame(true, true);
    };
    frame();
    kit->waitMs(200, true);
    test::focusWindow(title);
    for (int i = 0; i < 10; ++i) frame();

    enum Phase { Shown, Away, Back };
    std::atomic<int> phase = Shown;
    bool covered = false;
    Image uncovered;
    std::thread other([&] {  // another program, while the game's thread waits in presentFrame
        using namespace std::chrono_literals;
        covered = test::coverWindow(title);
        std::this_thread::sleep_for(100ms);
        phase = Away;
        std::this_thread::sleep_for(300ms);
        test::uncoverWindow();
        std::this_thread::sleep_for(400ms);
        uncovered = test::readWindow(title, 640, 480);
        phase = Back;
        test::focusWindow(title);
    });
    int framesAway = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (phase != Back && std::chrono::steady_clock::now() < deadline) {
        frame();
        if (phase == Away) ++framesAway;
    }
    other.join();
    ASSERT_TRUE(covered);
    EXPECT_LE(framesAway, 1) << "the game ran on while in the background";
    ASSERT_EQ(uncovered.width, 640);
    const double db = psnr(uncovered, expected);
    std::printf("uncovered in the background: %.1f dB\n", db);
    EXPECT_GE(db, 35.0);
    kit->destroyWindow();
}

// Under the virtual server OpenGL is Mesa's software renderer, so every window is drawn by the
// kit's own rasteriser: one opened before the driver was asked, and the ones after its answer.
// The test's second run forces OpenGL (SH_RENDERER=gl), which every window then uses.
TEST_F(Desktop, SoftwareOpenGlLeavesTheDrawingToTheKit) {
    const char* forced = std::getenv("SH_RENDERER");
    const bool glForced = forced && std::string(forced) == "gl";
    for (const char* title : {"Safe Hands first window", "Safe Hands second window"}) {
        SCOPED_TRACE(title);
        auto kit = makeDesktopKit(folder.path());
        ASSERT_TRUE(kit->createWindow(320, 200, 16, true, title));
        EXPECT_EQ(desktopDrawsInSoftware(*kit), !glForced);
        kit->beginFrame(0, 0, 0, 1, true);
        kit->fillRect(10, 10, 50, 50, 1, 0, 0, 1);
        kit->presentFrame(false, true);
        EXPECT_EQ(desktopFrameCounts(*kit).rendered, 1u);
        kit->destroyWindow();
        EXPECT_FALSE(desktopDrawsInSoftware(*kit)) << "no window, no way of drawing";
    }
}

TEST_F(Desktop, TheWindowCarriesItsIcon) {
    Image icon(16, 8);
    icon.hasAlpha = true;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            std::uint8_t* p = icon.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(16 * x), p[1] = static_cast<std::uint8_t>(30 * y), p[2] = 90;
            p[3] = x < 4 ? 0 : 255;  // a transparent edge, as the game's icon has round corners
        }
    ASSERT_TRUE(writePictureFile(icon, folder.file("icon.png"), ScreenshotFormat::Png));
    auto kit = makeDesktopKit(folder.path());
    EXPECT_FALSE(kit->setWindowIcon(folder.file("icon.png"))) << "no window yet";
    ASSERT_TRUE(kit->createWindow(320, 200, 16, true, "Safe Hands icon test"));
    EXPECT_TRUE(kit->setWindowIcon(folder.file("icon.png")));
    EXPECT_FALSE(kit->setWindowIcon(folder.file("missing.png")));
    kit->waitMs(50, true);
    const Image shown = test::readWindowIcon("Safe Hands icon test");
    ASSERT_EQ(shown.width, 16);
    ASSERT_EQ(shown.height, 8);
    for (int x = 4; x < 16; ++x) {  // where it is transparent only the alpha counts
        const std::uint8_t* want = icon.pixel(x, 5);
        const std::uint8_t* got = shown.pixel(x, 5);
        EXPECT_EQ(std::vector<int>(got, got + 4), std::vector<int>(want, want + 4)) << "x " << x;
    }
    EXPECT_EQ(shown.pixel(1, 1)[3], 0);
    kit->destroyWindow();
}

// Window-system pointer positions come back in the game's window pixels. (The scaled full-screen
// mapping is not checked here: without a window manager the virtual server places full-screen
// windows unreliably.)
TEST_F(Desktop, PointerIsMappedIntoTheWindow) {
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool not installed";
    auto kit = makeDesktopKit(folder.path());
    auto pointerAt = [&](int x, int y) {
        const std::string command = "xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y);
        EXPECT_EQ(std::system(command.c_str()), 0);
        kit->waitMs(30, true);
        return std::pair{kit->readPointerX(), kit->readPointerY()};
    };
    ASSERT_TRUE(kit->createWindow(640, 480, 16, true, "windowed"));
    kit->waitMs(100, true);
    EXPECT_EQ(pointerAt(320 + 10, 160 + 20), (std::pair{10, 20}));  // centred on 1280 x 800
    EXPECT_EQ(pointerAt(320 + 639, 160 + 479), (std::pair{639, 479}));

    // Switching an open window: where it lands is up to the window manager (there is none here), so
    // only the picture size and the way back are checked.
    kit->setFullScreen(true);
    kit->waitMs(200, true);
    EXPECT_TRUE(kit->isFullScreen());
    kit->beginFrame(0, 0, 0, 1, true);
    kit->fillRect(0, 0, 640, 480, 1, 1, 1, 1);
    EXPECT_EQ(shot(*kit, "full.png").width, 640);  // the game's picture, not the whole screen
    kit->setFullScreen(false);
    kit->waitMs(200, true);
    EXPECT_EQ(pointerAt(320 + 10, 160 + 20), (std::pair{10, 20}));

    ASSERT_TRUE(kit->createWindow(640, 480, 16, false, "full screen from the start"));
    EXPECT_TRUE(kit->isFullScreen());
    kit->presentFrame(false, true);
    kit->beginFrame(0, 0, 0, 1, true);
    EXPECT_EQ(shot(*kit, "start.png").width, 640);
    kit->destroyWindow();
}

TEST_F(Desktop, KeysButtonsAndClose) {
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool not installed";
    auto kit = makeDesktopKit(folder.path());
    ASSERT_TRUE(kit->createWindow(640, 480, 16, true, "keys"));
    std::vector<WindowEvent> events;
    kit->setEventCallback([&](const WindowEvent& e) {
        events.push_back(e);
        return true;
    });
    ASSERT_EQ(std::system("xdotool mousemove --sync 640 400"), 0);
    kit->waitMs(50, true);
    ASSERT_EQ(std::system("xdotool mousedown 1 keydown F12"), 0);
    kit->waitMs(100, true);
    EXPECT_TRUE(kit->isLeftButtonDown());
    EXPECT_TRUE(kit->isKeyDown(key::F12));
    ASSERT_EQ(std::system("xdotool mouseup 1 keyup F12 type 'e'"), 0);
    kit->waitMs(100, true);
    EXPECT_FALSE(kit->isLeftButtonDown());
    EXPECT_FALSE(kit->isKeyDown(key::F12));
    bool typed = false;
    for (const WindowEvent& e : events) typed = typed || (e.kind == WindowEvent::Character && e.character == 'e');
    EXPECT_TRUE(typed);
    EXPECT_FALSE(kit->windowClosed());
    kit->requestClose();
    EXPECT_TRUE(kit->windowClosed());
    kit->destroyWindow();
}

// Typed at a key every 30 ms and as fast as the server takes them, accented letters included:
// the frame after the last key has handed every character to the game, in order, in Latin-1.
TEST_F(Desktop, EverythingTypedReachesTheGameByTheNextFrame) {
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool not installed";
    const std::string title = "Safe Hands typing test";
    const std::string utf8 = "Jos\xC3\xA9 M\xC3\xBCller \xC3\x85sa \xC3\x91o\xC3\xB1o \xC3\x87\xC3\xA0\xC3\xBF";
    const std::string latin1 = "Jos\xE9 M\xFCller \xC5sa \xD1o\xF1o \xC7\xE0\xFF";
    ASSERT_TRUE(test::bindLatin1Keys(latin1));
    auto kit = makeDesktopKit(folder.path());
    ASSERT_TRUE(kit->createWindow(320, 200, 16, true, title));
    std::string typed;
    kit->setEventCallback([&](const WindowEvent& e) {
        if (e.kind == WindowEvent::Character) typed += static_cast<char>(e.character);
        return true;
    });
    kit->waitMs(200, true);
    test::focusWindow(title);
    kit->waitMs(100, true);
    for (const char* delayMs : {"30", "0"}) {
        SCOPED_TRACE(delayMs);
        typed.clear();
        std::atomic<bool> done = false;
        std::thread typist([&] {
            const std::string command = std::string("xdotool type --delay ") + delayMs + " '" + utf8 + "'";
            EXPECT_EQ(std::system(command.c_str()), 0);
            done = true;
        });
        while (!done) kit->presentFrame(true, true);
        typist.join();
        kit->waitMs(50, false);  // the last keys reach the kit, not yet the game
        kit->presentFrame(true, true);
        EXPECT_EQ(typed, latin1);
    }
    kit->destroyWindow();
}

TEST_F(Desktop, SoundsPlayOnTheDevice) {
    test::writeWav(folder.file("click.wav"), 22050, 2205);
    test::writeOgg(folder.file("theme.ogg"), 22050, 0.3);
    auto kit = makeDesktopKit(folder.path());
    auto click = kit->createSound();
    auto music = kit->createSound();
    ASSERT_TRUE(click->loadSample(folder.file("click.wav"), 100, false, 2));
    click->setPlaybackRate(15000);
    click->playSample();
    click->playSample();
    EXPECT_FALSE(click->loadSample(folder.file("missing.ogg"), 100, false, 1));
    click->playSample();  // silent, harmless
    ASSERT_TRUE(music->loadMusic(folder.file("theme.ogg")));
    kit->setMasterVolumes(50, 50);
    music->playMusic(false);
    kit->waitMs(400, false);  // past its end
    music->playMusic(true);
    kit->waitMs(100, false);
    music->stopMusic();
    music->stopMusic();
}

}  // namespace
}  // namespace sh
