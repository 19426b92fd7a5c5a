/*
 * Drives a whole game by queueing input at times on the kit's virtual clock and then running main
 * loop frames until it has been played. The click, key and text helpers all end in runScript, so
 * each returns with its input handled and a few frames drawn. The last methods hold the game's
 * world against the save written by the command-line tool.
 */
#include "support/play_fixture.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "career/title_screen.h"
#include "shell/main_loop.h"
#include "world/save_slot.h"
#include "world/world_data.h"

namespace sh::test {

namespace fs = std::filesystem;

// Only save/ is a real directory, so what is written there stays in the throw-away folder; the
// other three lead to the built files.
GameFolder::GameFolder() : TempFolder("safehands-play") {
    for (const char* sub : {"data", "gfx", "snd"}) fs::create_directory_symlink(fs::path(SH_GAME_DIR) / sub, file(sub));
    fs::create_directory(file("save"));
}

void PlayTest::openTitle() {
    const std::string dir = folder.path();
    startUp(game(), [&dir](World& w) { loadWorldData(w, dir); });
    shell().prefs.windowed = 1;
    ASSERT_TRUE(openGameWindow(game()));
    ASSERT_EQ(shell().currentScreen, ScreenId::Title);
    runFrames(2);
}

void PlayTest::quickCareer() {
    openTitle();
    makeQuickKeeper();
}

void PlayTest::makeQuickKeeper() {
    clickItem(1);
    ASSERT_EQ(game().state<TitleState>().page, TitlePage::KeeperCreation) << "the new-career page";
    ASSERT_TRUE(holdItemUntil(5, [this] { return career().handling == 40; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return career().reflexes == 40; }));
    ASSERT_TRUE(holdItemUntil(7, [this] { return career().jumping == 40; }));
    // This hold ends when the pool is empty, not at a set value, so the last skill takes whatever
    // points the first three left.
    ASSERT_TRUE(holdItemUntil(8, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    clickItem(14, 400);
    clickItem(16);
    ASSERT_EQ(game().state<TitleState>().page, TitlePage::NameAndClub) << "the name/team page";
    clickItem(4);  // ENGLAND
    click(511, 200);
    clickItem(9);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
}

void PlayTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) mainFrame(game());
}

void PlayTest::runScript(int settle) {
    // The cap of 5000 frames turns a script that never finishes into a failed test instead of a
    // hang.
    for (int i = 0; i < 5000 && !kit.scriptFinished(); ++i) mainFrame(game());
    ASSERT_TRUE(kit.scriptFinished()) << "the script did not play out";
    runFrames(settle);
}

bool PlayTest::runUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        mainFrame(game());
    }
    // One more check after the last frame, so a condition that this frame fulfilled still counts.
    return done();
}

void PlayTest::click(int x, int y, std::uint32_t heldMs, std::uint32_t gapMs) {
    // With the defaults and the clock at 1000, the pointer moves at 1001, the button goes down at
    // 1016 and up at 1056.
    const std::uint32_t t = kit.nowMs() + gapMs;
    kit.atTime(t, input::move(x, y));
    kit.atTime(t + 15, input::leftDown());
    kit.atTime(t + 15 + heldMs, input::leftUp());
    runScript();
}

void PlayTest::clickItem(int item, std::uint32_t gapMs) {
    // The middle is worked out before any frame runs, so a layout change caused by the click
    // cannot shift it. The index is not checked.
    const LayoutItem& it = shell().layout.items[item];
    click(it.x + it.width / 2, it.y + it.height / 2, 40, gapMs);
}

bool PlayTest::holdItemUntil(int item, const std::function<bool()>& done, int mostFrames) {
    const LayoutItem& it = shell().layout.items[item];
    kit.atTime(kit.nowMs() + 1, input::move(it.x + it.width / 2, it.y + it.height / 2));
    kit.atTime(kit.nowMs() + 15, input::leftDown());
    const bool reached = runUntil(done, mostFrames);
    // Released even when the condition was never met, so the next input starts with the button up.
    kit.atTime(kit.nowMs() + 1, input::leftUp());
    runScript();
    return reached;
}

void PlayTest::typeText(const std::string& utf8) {
    kit.atTime(kit.nowMs() + 1, input::text(utf8));
    runScript();
}

void PlayTest::pressKey(int kitKey) {
    kit.atTime(kit.nowMs() + 1, input::keyDown(kitKey));
    kit.atTime(kit.nowMs() + 40, input::keyUp(kitKey));
    runScript();
}

int PlayTest::soundsPlayed(const std::string& pathEnd) const {
    int n = 0;
    for (const SoundRecord& r : kit.soundLog())
        if (r.kind == SoundRecord::PlaySample && r.path.size() >= pathEnd.size() &&
            r.path.compare(r.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            ++n;
    return n;
}

void PlayTest::keepSaveBefore() { folder.write("before", encodeSlot(world())); }

// Needs keepSaveBefore first, then the same actions played in the game, because the tool starts
// from that save and the game's side is encoded only now.
void PlayTest::expectToolSavesTheWorld(const std::string& arguments) {
    const std::string command = std::string(SH_GAME_DIR) + "/safehands-sim " + arguments + " --data " + SH_GAME_DIR +
                                " --in " + folder.file("before") + " --out " + folder.file("after");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const std::vector<unsigned char> game = encodeSlot(world());
    const std::vector<unsigned char> tool = folder.read("after");
    // The three-iterator mismatch below reads as many bytes from tool as game has, so the sizes
    // must agree first.
    ASSERT_EQ(tool.size(), game.size());
    const auto differs = std::mismatch(game.begin(), game.end(), tool.begin()).first;
    EXPECT_EQ(differs, game.end()) << "the saves differ from byte " << differs - game.begin() << ": " << command;
}

}  // namespace sh::test
