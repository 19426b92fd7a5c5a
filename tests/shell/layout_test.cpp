// Hotspots: which item the pointer hovers, when the "over" effect is due, the layout files' byte
// rule, and the hover highlight.

#include <gtest/gtest.h>

#include <cstring>

#include "shell/input.h"
#include "shell/layout.h"
#include "shell/pictures.h"
#include "support/headless_game.h"

namespace sh {
namespace {

// Items 1 and 2 overlap at x 50..60; item 3 is inactive; item 4 is active without highlight.
Layout sampleLayout() {
    Layout layout;
    layout.resetForEntry();
    layout.itemCount = 5;
    layout.setItem(1, 0, 0, 60, 20, 0, 0, 1, 1, 0);      // 0..60 x 0..20
    layout.setItem(2, 0, 0, 50, 20, 50, 0, 0, 1, 0);     // 50..100 x 0..20, state 0 is active
    layout.setItem(3, 0, 0, 40, 40, 0, 100, -1, 1, 0);   // inactive
    layout.setItem(4, 0, 0, 40, 40, 100, 100, 1, 0, 0);  // no highlight
    return layout;
}

TEST(Hover, FindsTheLowestNumberedActiveItemWithBothEdgesIncluded) {
    struct Case {
        int x, y, expected;
    } cases[] = {
        {55, 10, 1},                                // overlap: the lower number wins
        {60, 20, 1},                                // right and bottom edge of item 1
        {61, 10, 2},   {100, 20, 2},                // right-bottom corner of item 2
        {101, 10, 0},  {-1, 0, 0},   {20, 120, 0},  // over the inactive item
        {140, 140, 4},                              // no highlight, still hovered
    };
    for (const Case& c : cases) {
        Layout layout = sampleLayout();
        hoverStep(layout, c.x, c.y);
        EXPECT_EQ(layout.hoveredItem, c.expected) << c.x << "," << c.y;
    }
}

TEST(Hover, OverIsDueOnlyWhenMovingOntoAnotherItem) {
    Layout layout = sampleLayout();
    // After an entry the first hovered item always plays; moving off and back onto it does not;
    // a different item does; the count excludes items at or beyond it.
    EXPECT_TRUE(hoverStep(layout, 10, 10));
    EXPECT_FALSE(hoverStep(layout, 10, 10));
    EXPECT_FALSE(hoverStep(layout, 300, 300));
    EXPECT_FALSE(hoverStep(layout, 10, 10));
    EXPECT_TRUE(hoverStep(layout, 80, 10));
    EXPECT_TRUE(hoverStep(layout, 140, 140));
    layout.itemCount = 4;
    EXPECT_FALSE(hoverStep(layout, 140, 140));
    EXPECT_EQ(layout.hoveredItem, 0);
}

TEST(LayoutFile, TextModeBytesAreUndone) {
    const std::vector<unsigned char> raw = {1, 0x0D, 0x0A, 2, 0x0D, 3, 0x0D, 0x0D, 0x0A, 0x1A, 9, 9};
    const std::vector<unsigned char> expected = {1, 0x0A, 2, 0x0D, 3, 0x0D, 0x0A};
    EXPECT_EQ(decodeTextModeBytes(raw), expected);
}

// The file bytes of one record, written the way a text-mode stream stores them.
std::vector<unsigned char> recordOnDisk(std::int16_t fields[12]) {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 12; ++i) {
        const auto v = static_cast<std::uint16_t>(fields[i]);
        for (unsigned char b : {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)}) {
            if (b == 0x0A) bytes.push_back(0x0D);
            bytes.push_back(b);
        }
    }
    return bytes;
}

TEST(LayoutFile, ReadsRecordsThroughTheTextModeRuleAndLeavesTheRestInactive) {
    test::TempFolder folder;
    std::int16_t first[12] = {1, 2, 10, 4, 5, 6, 0, 1, 3, 7, 8, 9};
    std::int16_t second[12] = {0x0D, 0x0A0D, 30, 40, 50, 60, 1, 0, 2, 0, 0, 0};
    std::vector<unsigned char> bytes = recordOnDisk(first);
    const std::vector<unsigned char> more = recordOnDisk(second);
    bytes.insert(bytes.end(), more.begin(), more.end());
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 4, bytes.begin() + 7),
              (std::vector<unsigned char>{0x0D, 0x0A, 0x00}));
    folder.write("GUI", bytes);

    Layout layout;
    layout.resetForEntry();
    layout.itemCount = 2;
    EXPECT_EQ(loadLayout(folder.file("GUI"), layout), 2);
    EXPECT_EQ(std::memcmp(&layout.items[0], first, 24), 0);
    EXPECT_EQ(std::memcmp(&layout.items[1], second, 24), 0);
    EXPECT_EQ(layout.items[2].state, -1);  // records past the items the screen reads stay inactive
}

// A file that is missing, of the wrong size or shape is refused whole: the table keeps what it
// held and the reason names what is wrong.
TEST(LayoutFile, RefusesFilesOfTheWrongSizeOrShapeAndKeepsTheTable) {
    test::TempFolder folder;
    std::int16_t good[12] = {1, 2, 10, 4, 5, 6, 1, 1, 3, 0, 0, 0};
    auto records = [&](int n) {
        std::vector<unsigned char> bytes;
        for (int i = 0; i < n; ++i) {
            const std::vector<unsigned char> one = recordOnDisk(good);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        return bytes;
    };
    auto withField = [&](int field, std::int16_t value) {
        std::vector<unsigned char> bytes = records(1);
        std::int16_t fields[12];
        std::memcpy(fields, good, sizeof fields);
        fields[field] = value;
        const std::vector<unsigned char> odd = recordOnDisk(fields);
        bytes.insert(bytes.end(), odd.begin(), odd.end());
        return bytes;
    };
    std::vector<unsigned char> cutByEndMark = records(2);
    cutByEndMark[30] = 0x1A;
    std::vector<unsigned char> partial = records(2);
    partial.pop_back();
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "holds 0 record(s), the screen reads 2"},
        {"one_record", records(1), "holds 1 record(s), the screen reads 2"},
        {"partial", partial, "ends inside record 1"},
        {"end_mark", cutByEndMark, "ends inside record 1"},
        {"too_many", records(kLayoutItemCapacity + 1), "more than the 50 of the table"},
        {"huge", std::vector<unsigned char>(5000, 0x0A), "is 5 000 bytes, more than the 2 402 bytes it may have"},
        {"picture", withField(8, kPictureSlotCount), "record 1 has picture slot 100"},
        {"state", withField(6, -2), "record 1 has a state below -1"},
        {"highlight", withField(7, 2), "record 1 has a highlight other than -1, 0 or 1"},
        {"negative", withField(2, -10), "record 1 has a negative size"},
        {"off_screen", withField(4, 635), "record 1 has a hotspot off the 640 x 480 screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        Layout layout;
        layout.itemCount = 2;
        layout.setItem(1, 9, 9, 9, 9, 9, 9, 1, 1, 9);
        std::string reason;
        EXPECT_EQ(loadLayout(folder.file(c.name), layout, &reason), 0);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(layout.items[1].srcX, 9);
        EXPECT_EQ(layout.items[0].state, 0);
    }
    Layout untouched;
    untouched.itemCount = 2;
    std::string reason;
    EXPECT_EQ(loadLayout(folder.file("missing"), untouched, &reason), 0);
    EXPECT_EQ(reason, "is missing");
    EXPECT_EQ(loadLayout(folder.path(), untouched, &reason), 0);
    EXPECT_EQ(reason, "is a folder, not a file");
}

// The highlight copies the item's lit region of its picture slot over the screen.
TEST(HoverHighlight, DrawsOnlyActiveItemsWithHighlightOne) {
    test::HeadlessGame h;
    h.openWindow();
    Image red(20, 20);
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = 255, red.rgba[i + 3] = 255;
    h.game->pictures[7].picture = h.kit.addPicture(red);
    Layout& layout = h.game->shell.layout;
    layout.itemCount = 4;
    layout.setItem(1, 0, 0, 10, 10, 100, 100, 1, 1, 7);
    layout.setItem(2, 0, 0, 10, 10, 200, 100, 1, 0, 7);
    layout.setItem(3, 0, 0, 10, 10, 300, 100, 1, 1, 7);

    struct Case {
        int item, x;
        bool drawn;
    } cases[] = {{1, 100, true}, {2, 200, false}, {3, 300, false}};
    layout.items[3].state = -1;  // deactivated while hovered
    for (const Case& c : cases) {
        h.kit.beginFrame(0, 0, 0, 1, true);
        layout.hoveredItem = static_cast<std::int16_t>(c.item);
        drawHoverHighlight(*h.game);
        EXPECT_EQ(test::pixelIs(h.kit.screen(), c.x + 5, 105, 255, 0, 0), c.drawn) << c.item;
        EXPECT_TRUE(test::pixelIs(h.kit.screen(), c.x + 10, 105, 0, 0, 0)) << "region is 10 wide";
    }
}

}  // namespace
}  // namespace sh
