// Screen entry and its pictures: which slots each entry loads and frees, that a loaded slot is
// never reloaded, and what the launcher draws from its picture. The pictures are small files made
// here, each of one colour, so what lands on the screen can be told apart.

#include <gtest/gtest.h>

#include <filesystem>

#include "career/contract_screen.h"
#include "career/training_screen.h"
#include "engine/picture_io.h"
#include "season/statistics_screen.h"
#include "shell/input.h"
#include "shell/launcher.h"
#include "shell/main_loop.h"
#include "shell/screen_entry.h"
#include "shell/screens.h"
#include "support/headless_game.h"

namespace sh {
namespace {

// Gives an opaque picture of one colour; every pixel's alpha is set to 255.
Image filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image(w, h);
    image.hasAlpha = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return image;
}

// Right and bottom are exclusive, so 40, 310 to 55, 325 paints 15 x 15 pixels. Nothing is clipped
// here, so the rectangle has to lie inside the image.
void paint(Image& image, int left, int top, int right, int bottom, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
}

// Gives each test a game folder with its own small picture files and an open window, so that real
// entries can load and free slots.
class Entry : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(h.folder.file("gfx"));
        // The two faces differ in size as well as colour: a slot width of 30 means face 3 was
        // loaded, and 50 means face 5.
        picture("gfx/gface3.jpg", filled(30, 40, 200, 0, 0));
        picture("gfx/gface5.jpg", filled(50, 60, 0, 200, 0));
        picture("gfx/main.jpg", filled(64, 64, 10, 10, 10));
        picture("gfx/main2.jpg", filled(64, 64, 20, 20, 20));
        picture("gfx/match.jpg", filled(64, 64, 30, 30, 30));
        picture("gfx/ball.png", filled(32, 32, 255, 255, 255));
        h.openWindow();
    }
    // The file's ending picks the format, and any name not ending in ".png" is written as JPEG. A
    // failed ASSERT leaves only this helper, so SetUp would still go on with the next picture.
    void picture(const std::string& name, const Image& image) {
        const ScreenshotFormat format = name.ends_with(".png") ? ScreenshotFormat::Png : ScreenshotFormat::Jpeg;
        ASSERT_TRUE(writePictureFile(image, h.folder.file(name), format));
    }
    // Returns a reference to the live slot, so a value to be compared across entries has to be
    // copied out first.
    const PictureSlot& slot(int n) { return h.game->pictures[n]; }

    test::HeadlessGame h;
};

TEST_F(Entry, SlotsStayLoadedUntilTheirScreenFreesThem) {
    Game& game = *h.game;
    game.world.career.face = 3;
    goToScreen(game, ScreenId::CareerMain);
    ASSERT_TRUE(slot(4).picture);
    EXPECT_EQ(slot(4).width, 30);
    EXPECT_TRUE(slot(3).picture && slot(5).picture);
    // The id is copied now, because slot(4) may change under later entries. Finding the same id
    // afterwards shows that the picture was kept and not loaded again.
    const std::uint32_t face = slot(4).picture.id;

    // A new face only shows after the title was entered: a loaded slot is never reloaded.
    game.world.career.face = 5;
    goToScreen(game, ScreenId::Options);
    goToScreen(game, ScreenId::CareerMain);
    EXPECT_EQ(slot(4).picture.id, face);

    // The match entry swaps the sheets: slot 3 is freed, and slots 6 and 8 are loaded. The ball in
    // slot 8 is 32 pixels wide but its frame width is 20, so the frame width does not simply
    // follow the file.
    goToScreen(game, ScreenId::Match);
    EXPECT_FALSE(slot(3).picture) << "the match frees the main sheet";
    EXPECT_EQ(slot(8).frameWidth, 20);
    EXPECT_EQ(slot(8).width, 32);
    EXPECT_TRUE(slot(6).picture);
    goToScreen(game, ScreenId::CareerMain);
    EXPECT_FALSE(slot(6).picture) << "and the career main screen frees the match picture";
    EXPECT_TRUE(slot(3).picture);

    // Only this entry empties the face slot. The face has been 5 since the middle of the test, so
    // the next career main entry finds slot 4 free and loads the picture that is 50 wide.
    goToScreen(game, ScreenId::Title);
    for (int n : {3, 4, 5, 8}) EXPECT_FALSE(slot(n).picture) << n;
    goToScreen(game, ScreenId::CareerMain);
    EXPECT_EQ(slot(4).width, 50) << "the next career shows its own face";
}

TEST_F(Entry, EntryResetsHoverAndLayoutAndBuildsTheScreensItems) {
    Game& game = *h.game;
    Layout& layout = game.shell.layout;
    goToScreen(game, ScreenId::Options);
    // Stale values are planted on purpose, so that the checks after the next entry can tell a
    // reset from a value that was never touched.
    layout.hoveredItem = 4;
    layout.lastHoveredItem = 4;
    game.state<ContractState>().page = 1;
    goToScreen(game, ScreenId::Contract);
    EXPECT_EQ(layout.hoveredItem, 0);
    // Item numbers are not negative, so -1 equals none of them, and the first item hovered after
    // the entry counts as a new one.
    EXPECT_EQ(layout.lastHoveredItem, -1);
    EXPECT_EQ(layout.itemCount, 4);
    EXPECT_EQ(layout.items[4].state, -1) << "options items beyond the contract's are inactive";
    EXPECT_EQ(layout.items[3].x, 527);
    EXPECT_EQ(layout.items[3].picture, 5);
    EXPECT_EQ(game.state<ContractState>().page, 0) << "the entry starts on the contract page";

    // The match report builds no layout of its own: the count of 4 is still the contract's, while
    // the items themselves have been switched off. Code that walks the items must therefore look
    // at state and not trust the count alone.
    game.state<StatisticsState>().view.page = 3;
    goToScreen(game, ScreenId::MatchReport);
    EXPECT_EQ(game.state<StatisticsState>().view.page, 3) << "an entry leaves other screens' values alone";
    EXPECT_EQ(layout.itemCount, 4) << "and a screen that builds no layout keeps the count, all inactive";
    EXPECT_EQ(layout.items[1].state, -1);

    game.state<TrainingState>().selectedSlot = 3;
    goToScreen(game, ScreenId::Training);
    EXPECT_EQ(layout.itemCount, 5);
    EXPECT_EQ(layout.items[4].x, 250) << "the clear button";
    EXPECT_EQ(game.state<TrainingState>().selectedSlot, 0) << "the entry selects the first slot";
}

// Every screen of the game is registered, and an id that is no screen is harmless.
TEST_F(Entry, EveryScreenIsInTheTable) {
    // Input handlers are checked for one group of screens and enter handlers for another; a screen
    // missing from a group is simply not checked for that handler here.
    const ScreenTable table = buildScreenTable();
    for (ScreenId id :
         {ScreenId::Launcher, ScreenId::Title, ScreenId::CareerMain, ScreenId::MatchReport, ScreenId::CareerEnd})
        EXPECT_NE(table[id].input, nullptr) << screenIndex(id);
    for (ScreenId id : {ScreenId::Options, ScreenId::Contract, ScreenId::Statistics, ScreenId::Match})
        EXPECT_NE(table[id].enter, nullptr) << screenIndex(id);
    EXPECT_EQ(table[ScreenId::Launcher].draw, launcherScreen().draw);
    // There are two kinds of wrong id. 11 lies inside the table and yields an entry whose draw is
    // null, while 40 lies outside and yields no entry at all, so callers have to check both the
    // pointer and the handler.
    EXPECT_EQ(handlersFor(table, static_cast<ScreenId>(11))->draw, nullptr) << "11 is no screen, but harmless";
    EXPECT_EQ(handlersFor(table, static_cast<ScreenId>(40)), nullptr);
    // There is nothing to compare after these two calls: the test passes when both return with an
    // id outside the table.
    h.game->shell.currentScreen = static_cast<ScreenId>(40);
    drawScreen(*h.game);
    handleInput(*h.game);
}

// The launcher picture: dark background, red tick boxes, blue start button, a green tick.
class Launcher : public Entry {
protected:
    // The base SetUp comes first because it makes the gfx folder and opens the window that is
    // replaced below. The launcher is entered last, once its picture file exists and the 400 x 300
    // window is open.
    void SetUp() override {
        Entry::SetUp();
        // The sheet is 34 rows taller than the window, and the tick box, the start button and the
        // tick are all painted into those extra rows, below the part that serves as background.
        Image sheet = filled(400, 334, 0, 0, 40);
        paint(sheet, 40, 310, 55, 325, 250, 0, 0);
        paint(sheet, 69, 304, 169, 334, 0, 0, 250);
        paint(sheet, 5, 305, 26, 328, 0, 250, 0);
        picture("gfx/launcher.png", sheet);
        h.kit.destroyWindow();
        h.kit.createWindow(400, 300, -1, true, "launcher");
        goToScreen(*h.game, ScreenId::Launcher);
    }
    // Starts from a black frame each time, so nothing drawn earlier can pass for part of this one.
    // The tests read the returned screen before they ask for the next frame.
    const Image& frame() {
        h.kit.beginFrame(0, 0, 0, 1, true);
        launcherScreen().draw(*h.game);
        return h.kit.screen();
    }
};

TEST_F(Launcher, TicksFollowTheirPreferences) {
    Preferences& prefs = h.game->shell.prefs;
    // The four rows cover each pairing of the two preferences. The first tick is the reverse of
    // its value, as it shows full screen and so is on when windowed is 0; the depth tick follows
    // its value directly.
    struct Case {
        std::uint8_t windowed, depth;
        bool fullScreenTick, depthTick;
    } cases[] = {{0, 0, true, false}, {1, 0, false, false}, {1, 1, false, true}, {0, 1, true, true}};
    for (const Case& c : cases) {
        prefs.windowed = c.windowed;
        prefs.displayDepthOption = c.depth;
        const Image& image = frame();
        // The tick is drawn at the box's position less (2, 8); its top rises above the box.
        EXPECT_EQ(test::pixelIs(image, 210, 190, 0, 250, 0), c.fullScreenTick) << int(c.windowed);
        EXPECT_EQ(test::pixelIs(image, 30, 190, 0, 250, 0), c.depthTick) << int(c.depth);
    }
}

TEST_F(Launcher, ItemsAreFadedUntilHovered) {
    h.game->shell.prefs.windowed = 1;
    // Faded: 0.7 of the box's red over the 40 of blue background.
    const Image& faded = frame();
    // Red is 0.7 * 250 = 175, and blue is the remaining 0.3 * 40 = 12. The margin of 2 leaves room
    // for rounding.
    EXPECT_NEAR(faded.pixel(215, 200)[0], 175, 2);
    EXPECT_NEAR(faded.pixel(215, 200)[2], 12, 2);
    // Item 3 is the right-hand box, which now shows its full 250 of red with no blue of the
    // background coming through.
    h.game->shell.layout.hoveredItem = 3;
    const Image& lit = frame();
    EXPECT_TRUE(test::pixelIs(lit, 215, 200, 250, 0, 0));
    EXPECT_NEAR(lit.pixel(35, 200)[0], 175, 2) << "the other box stays faded";
}

}  // namespace
}  // namespace sh
