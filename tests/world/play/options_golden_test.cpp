// Golden images of the options screen: slots saved, damaged and empty with a row lit and the
// chosen one boxed; and its help window reached from the title menu, where the popup frame's
// picture is not loaded yet.

#include "support/golden_images.h"
#include "support/play_fixture.h"
#include "world/options_screen.h"

namespace sh {
namespace {

constexpr int kSave = 2, kMainOptions = 5, kTitleContinue = 2;

std::tm pinnedTime() {
    std::tm t{};
    t.tm_year = 124, t.tm_mon = 2, t.tm_mday = 4, t.tm_wday = 1, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 1;
    return t;
}

class OptionsGolden : public test::PlayTest {
protected:
    void SetUp() override {
        if (const std::string skip = golden.checkInputs(); !skip.empty()) GTEST_SKIP() << skip;
        game().calendar = pinnedTime;
    }
    void moveTo(int x, int y) {
        kit.atTime(kit.nowMs() + 1, input::move(x, y));
        runScript(3);
    }
    int rowMiddle(int row) const { return kSlotRowTop + kSlotRowHeight * row + kSlotRowHeight / 2; }
    void saveTo(int row) {
        click(270, rowMiddle(row));
        clickItem(kSave);
        click(300, 470);  // closes "Game Saved"
    }
    void expectGolden(const std::string& name) { golden.expect(kit.lastFrame(), name); }

    const test::GoldenImages golden{
        SH_GOLDEN_DIR,
        SH_ARTIFACT_DIR,
        {"gfx/select.jpg", "gfx/main.jpg", "gfx/main2.jpg", "gfx/fonts.png", "gfx/font.png", "gfx/pointer2.png",
         "gfx/Pointer_s.tga", "data/GUI2a", "data/GUI2b", "data/teams.ini"}};
};

TEST_F(OptionsGolden, SlotListWithSavedDamagedAndEmptySlots) {
    quickCareer();
    click(300, 120);
    clickItem(kMainOptions);
    saveTo(0);
    saveTo(3);
    const std::vector<unsigned char> saved = folder.read("save/slot3");
    folder.write("save/slot5", std::vector<unsigned char>(saved.begin(), saved.begin() + 4000));
    folder.write("save/slot6", std::vector<unsigned char>(saved.begin(), saved.begin() + 10));
    pressKey(key::F4);          // the list read again
    click(270, rowMiddle(0));   // row 0 chosen
    moveTo(300, rowMiddle(3));  // row 3 lit, the list's hint
    game().state<OptionsState>().blinkOn = true;
    game().state<OptionsState>().blinkStamp = kit.nowMs();
    runFrames(1);
    expectGolden("options_slots");
}

TEST_F(OptionsGolden, HelpWindowFromTheTitleMenu) {
    openTitle();
    clickItem(kTitleContinue);
    ASSERT_EQ(shell().currentScreen, ScreenId::Options);
    pressKey(key::F1);
    moveTo(2, 470);
    expectGolden("options_help_from_title");
}

}  // namespace
}  // namespace sh
