// The game's own loader puts each layout file into the hotspot table as its text file gives it.

#ifdef SH_WITH_SHELL

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "layout_codec.h"
#include "shell/layout.h"

namespace {

// Runs the game's loader on both data files and compares every record, field by field, with what
// parseLayoutText() makes of the matching text file. The text is parsed first and its record count
// checked, so the comparison has a known length. The layout is filled with marker values, reset,
// given its item count and only then loaded.
TEST(LayoutFilesInTheGame, LoadFieldByFieldIntoTheHotspotTable) {
    struct Case {
        const char* file;
        const char* textFile;
        std::int16_t count;
    };
    const Case cases[] = {{"data/GUI2a", SH_SOURCE_DIR "/assets/layouts/GUI2a.layout", 4},
                          {"data/GUI2b", SH_SOURCE_DIR "/assets/layouts/GUI2b.layout", 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(c.textFile, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        const auto fromText = layoutgen::parseLayoutText(text, error);
        ASSERT_TRUE(fromText.has_value()) << error;
        ASSERT_EQ(fromText->size(), static_cast<std::size_t>(c.count));

        sh::Layout layout;
        // A field that neither the reset nor the loader writes keeps its 7 and shows up below.
        for (sh::LayoutItem& item : layout.items) item = {7, 7, 7, 7, 7, 7, 7, 7, 7, {7, 7, 7}};
        layout.resetForEntry();
        layout.itemCount = c.count;
        ASSERT_EQ(sh::loadLayout(c.file, layout), c.count);
        for (std::size_t i = 0; i < fromText->size(); ++i) {
            const sh::LayoutItem& got = layout.items[i];
            // Listed in the order of the record's twelve fields, so index f means the same field
            // on both sides.
            const std::int16_t fields[12] = {got.srcX,    got.srcY,        got.width,       got.height,
                                             got.x,       got.y,           got.state,       got.highlight,
                                             got.picture, got.reserved[0], got.reserved[1], got.reserved[2]};
            for (std::size_t f = 0; f < 12; ++f)
                EXPECT_EQ(fields[f], (*fromText)[i][f]) << "item " << i << " field " << f;
        }
        // The first item after the loaded ones, index 4 for GUI2a, held 7 before the reset.
        EXPECT_EQ(layout.items[c.count].state, -1) << "records past the file stay inactive";
    }
}

}  // namespace

#endif
