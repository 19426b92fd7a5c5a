// A game killed while it saved a slot or wrote its preferences leaves the temporary file of that
// write; the next start-up removes it and keeps every file the writes were to replace.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/main_loop.h"
#include "support/headless_game.h"
#include "world/durable_file.h"
#include "world/save_slot.h"

namespace sh {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

TEST(InterruptedWrites, StartUpRemovesTheirTemporaryFilesAndKeepsEveryOldFile) {
    test::HeadlessGame h;
    const std::string dir = h.folder.path();
    fs::create_directory(h.folder.file("save"));
    const Bytes slot(kSlotFileSize, 0x33), half(1000, 0x44);
    const Bytes prefs(sizeof(Preferences), 0);
    for (int n : {0, 3, 9}) {
        h.folder.write("save/slot" + std::to_string(n), slot);
        h.folder.write("save/slot" + std::to_string(n) + ".tmp", half);
    }
    h.folder.write("save/slot5.tmp", half);  // a save into an empty slot, cut short
    fs::create_directory(h.folder.file("save/slot7.tmp"));
    h.folder.write("prefs", prefs);
    h.folder.write("prefs.tmp", half);

    startUp(*h.game, nullptr);

    for (int n = 0; n < kSlotCount; ++n)
        EXPECT_EQ(fs::exists(slotTempPath(dir, n)), n == 7) << "slot " << n << " (a folder is left alone)";
    for (int n : {0, 3, 9}) EXPECT_EQ(h.folder.read("save/slot" + std::to_string(n)), slot) << n;
    EXPECT_FALSE(fs::exists(slotPath(dir, 5)));
    EXPECT_FALSE(h.folder.exists("prefs.tmp"));
    EXPECT_EQ(h.folder.read("prefs"), prefs);
}

}  // namespace
}  // namespace sh
