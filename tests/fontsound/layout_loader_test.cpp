// The layout files read through the game's own loader land in the hotspot table as described.

#ifdef SH_WITH_SHELL

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "layout_codec.h"
#include "shell/layout.h"

namespace {

TEST(LayoutFilesInTheGame, LoadFieldByFieldIntoTheHotspotTable) {
    struct Case {
        const char* file;
        const char* description;
        std::int16_t count;
    };
    const Case cases[] = {{"data/GUI2a", SH_SOURCE_DIR "/assets/layouts/GUI2a.layout", 4},
                          {"data/GUI2b", SH_SOURCE_DIR "/assets/layouts/GUI2b.layout", 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(c.description, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        const auto described = layoutgen::parseLayoutText(text, error);
        ASSERT_TRUE(described.has_value()) << error;
        ASSERT_EQ(described->size(), static_cast<std::size_t>(c.count));

        sh::Layout layout;
        for (sh::LayoutItem& item : layout.items) item = {7, 7, 7, 7, 7, 7, 7, 7, 7, {7, 7, 7}};
        layout.resetForEntry();
        layout.itemCount = c.count;
        ASSERT_EQ(sh::loadLayout(c.file, layout), c.count);
        for (std::size_t i = 0; i < described->size(); ++i) {
            const sh::LayoutItem& got = layout.items[i];
            const std::int16_t fields[12] = {got.srcX, got.srcY,   got.width,   got.height,
                                             got.x,    got.y,      got.state,   got.highlight,
                                             got.picture, got.reserved[0], got.reserved[1], got.reserved[2]};
            for (std::size_t f = 0; f < 12; ++f) EXPECT_EQ(fields[f], (*described)[i][f]) << "item " << i << " field " << f;
        }
        EXPECT_EQ(layout.items[c.count].state, -1) << "records past the file stay inactive";
    }
}

}  // namespace

#endif
