// The layout files: their byte encoding, and the hotspots they give the title screen.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "layout_codec.h"

namespace {

using layoutgen::LayoutRecord;

// The game's reader, written out independently: a text-mode stream turns 0D 0A into 0A, keeps
// any other 0D and ends at 1A; the records are then read field by field, little-endian.
std::vector<LayoutRecord> readLikeTheGame(const std::vector<unsigned char>& disk, std::size_t count) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < disk.size() && disk[i] != 0x1A; ++i) {
        if (disk[i] == 0x0D && i + 1 < disk.size() && disk[i + 1] == 0x0A) continue;
        bytes.push_back(disk[i]);
    }
    std::vector<LayoutRecord> out;
    for (std::size_t r = 0; r < count && (r + 1) * 24 <= bytes.size(); ++r) {
        LayoutRecord rec{};
        for (std::size_t f = 0; f < 12; ++f) {
            const std::size_t at = r * 24 + f * 2;
            rec[f] = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
        }
        out.push_back(rec);
    }
    return out;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::string& path) {
    const auto bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

LayoutRecord record(std::initializer_list<int> fields) {
    LayoutRecord r{};
    std::size_t i = 0;
    for (int v : fields) r[i++] = static_cast<std::int16_t>(v);
    return r;
}

TEST(LayoutEncoding, StoresLineFeedsAsTextModeWouldAndRefusesTheEndMark) {
    struct Case {
        int value;
        std::vector<unsigned char> bytes;  // the field's bytes on disk; empty: refused
    };
    const Case cases[] = {
        {10, {0x0D, 0x0A, 0x00}},  // the value 10 as the game's own files hold it
        {0x0A0A, {0x0D, 0x0A, 0x0D, 0x0A}},
        {0x0A0D, {0x0D, 0x0D, 0x0A}},  // a lone 0D stays, the 0A behind it gains its own
        {13, {0x0D, 0x00}},
        {-1, {0xFF, 0xFF}},
        {-32768, {0x00, 0x80}},
        {26, {}},
        {282, {}},
        {6656, {}},
        {-230, {}},  // a byte 1A would end the file early
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        const auto disk = layoutgen::encodeLayoutFile({record({c.value})}, error);
        if (c.bytes.empty()) {
            EXPECT_FALSE(disk.has_value());
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(disk.has_value()) << error;
        ASSERT_GE(disk->size(), c.bytes.size());
        EXPECT_EQ(std::vector<unsigned char>(disk->begin(), disk->begin() + static_cast<long>(c.bytes.size())),
                  c.bytes);
        EXPECT_EQ(readLikeTheGame(*disk, 1).at(0)[0], c.value);
    }
}

TEST(LayoutEncoding, RoundTripsEveryFieldThroughTheGamesReader) {
    const std::vector<LayoutRecord> records = {
        record({0, 0, 0, 0, 0, 0, -1, 0, 2}),
        record({10, 13, 0x0D0A, 0x0A0D, 32767, -32768, 1, 1, 2, 10, 0x0D0D, 0x0A00}),
        record({2570, 3341, 255, 256, -2, 100, 0, 1, 99, 0, 0, 0}),
    };
    std::string error;
    const auto disk = layoutgen::encodeLayoutFile(records, error);
    ASSERT_TRUE(disk.has_value()) << error;
    EXPECT_EQ(readLikeTheGame(*disk, records.size()), records);
}

TEST(LayoutText, ReportsTheLineOfABrokenDescription) {
    const char* broken[] = {
        "0 0 0 0 0 0 0 -1 0 2\n2 1 1 1 1 1 1 1 1 2\n",  // item 1 skipped
        "0 0 0 0 0 0 0 -1 0\n",                         // a field missing
        "0 0 0 0 0 40000 0 -1 0 2\n",                   // too large for 16 bits
        "# only a comment\n",
    };
    for (const char* text : broken) {
        std::string error;
        EXPECT_FALSE(layoutgen::parseLayoutText(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty());
    }
}

struct Box {
    int left, top, right, bottom;  // right and bottom inclusive, as the hover test counts them
};

Box screenBox(const LayoutRecord& r) { return {r[4], r[5], r[4] + r[2], r[5] + r[3]}; }

bool apart(const Box& a, const Box& b, int gap) {
    return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

void expectHotspotsUsable(const std::vector<LayoutRecord>& items) {
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0], record({0, 0, 0, 0, 0, 0, -1, 0, 2})) << "item 0 is never hovered and draws nothing";
    for (std::size_t i = 1; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const LayoutRecord& r = items[i];
        EXPECT_GE(r[6], 0) << "active";
        EXPECT_EQ(r[7], 1) << "lit while hovered";
        EXPECT_EQ(r[8], 2) << "lit region cut from the title picture";
        EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= 1024 && r[1] + r[3] <= 1024) << "inside select.jpg";
        const Box b = screenBox(r);
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right < 640 && b.bottom < 480) << "on the screen";
        for (std::size_t j = 1; j < i; ++j) EXPECT_TRUE(apart(b, screenBox(items[j]), 4)) << "too close to " << j;
    }
}

TEST(LayoutFiles, TitleMenuGivesThreeButtons) {
    const auto disk = readFile("data/GUI2a");
    EXPECT_EQ(disk.size(), 96u) << "four records and no byte the text mode would change";
    const auto items = readLikeTheGame(disk, 4);
    ASSERT_EQ(items.size(), 4u);
    std::string error;
    const auto fromText = layoutgen::parseLayoutText(readText(SH_SOURCE_DIR "/assets/layouts/GUI2a.layout"), error);
    ASSERT_TRUE(fromText.has_value()) << error;
    EXPECT_EQ(items, *fromText);
    expectHotspotsUsable(items);
}

TEST(LayoutFiles, KeeperCreationPageFitsWhatThePageDraws) {
    const auto disk = readFile("data/GUI2b");
    EXPECT_EQ(disk.size(), 408u) << "seventeen records and no byte the text mode would change";
    const auto items = readLikeTheGame(disk, 17);
    ASSERT_EQ(items.size(), 17u);
    std::string error;
    const auto fromText = layoutgen::parseLayoutText(readText(SH_SOURCE_DIR "/assets/layouts/GUI2b.layout"), error);
    ASSERT_TRUE(fromText.has_value()) << error;
    EXPECT_EQ(items, *fromText);
    expectHotspotsUsable(items);

    // Skill rows: bars of up to 106 px start at x 465 on these rows; items 1-4 lower, 5-8 raise
    // and 9-12 name the skills, in the order handling, reflexes, jumping, charisma.
    const int barRows[] = {211, 238, 265, 292};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        for (int item : {1 + k, 5 + k, 9 + k}) {
            const Box b = screenBox(items[static_cast<std::size_t>(item)]);
            EXPECT_TRUE(b.top <= barRows[k] && b.bottom >= barRows[k] + 11) << "item " << item << " beside its bar";
        }
        EXPECT_LT(screenBox(items[static_cast<std::size_t>(1 + k)]).right, 465);
        EXPECT_GT(screenBox(items[static_cast<std::size_t>(5 + k)]).left, 465 + 106);
        EXPECT_LT(screenBox(items[static_cast<std::size_t>(9 + k)]).right, 465);
    }
    // The help panel at (0, 208) covers no hotspot; the face arrows flank the face at 135,9-208,95.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_TRUE(apart(screenBox(items[i]), {0, 208, 254, 448}, 1)) << i;
    EXPECT_LT(screenBox(items[13]).right, 135);
    EXPECT_GT(screenBox(items[14]).left, 208);
}

}  // namespace
