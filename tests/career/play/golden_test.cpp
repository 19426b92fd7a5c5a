// Golden images of the title menu, both new-career pages and the career main screen, drawn by the
// headless kit from the built pictures, fonts and world data (support/golden_images.h).

#include "career/title_screen.h"
#include "support/golden_images.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

class Golden : public test::PlayTest {
protected:
    // The pointer is parked where it lights nothing and changes no hint.
    void parkPointer() {
        kit.atTime(kit.nowMs() + 1, input::move(2, 470));
        runScript(3);
    }

    void SetUp() override {
        if (const std::string skip = golden.checkInputs(); !skip.empty()) GTEST_SKIP() << skip;
    }

    void expectGolden(const std::string& name) { golden.expect(kit.lastFrame(), name); }

    // What the frames are drawn from, besides the code.
    const test::GoldenImages golden{
        SH_GOLDEN_DIR,
        SH_ARTIFACT_DIR,
        {"gfx/select.jpg", "gfx/main.jpg", "gfx/main2.jpg", "gfx/gface6.jpg", "gfx/fonts.png", "gfx/font.png",
         "gfx/pointer2.png", "gfx/Pointer_s.tga", "data/GUI2a", "data/GUI2b", "data/teams.ini"}};
};

// One run through the pages, so each picture shows the state the player reaches.
TEST_F(Golden, TitleNewCareerPagesAndMainScreen) {
    openTitle();
    parkPointer();
    expectGolden("title_menu");

    clickItem(1);
    ASSERT_TRUE(holdItemUntil(5, [this] { return career().handling == 50; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return career().reflexes == 35; }));
    ASSERT_TRUE(holdItemUntil(7, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    for (int i = 0; i < 6; ++i) clickItem(14, 400);
    kit.atTime(kit.nowMs() + 1, input::move(300, 220));  // holds the HANDLING label: its help panel
    kit.atTime(kit.nowMs() + 20, input::leftDown());
    kit.atTime(kit.nowMs() + 60, input::leftUp());
    runScript();
    parkPointer();
    expectGolden("keeper_creation");

    clickItem(16);
    typeText("Sam Gloves");
    clickItem(5);  // ITALY
    click(511, 225);
    kit.atTime(kit.nowMs() + 1, input::move(511, 250));  // the next row lit in yellow
    runScript(3);
    shell().text.caretVisible = true;
    shell().text.caretBlinkTime = kit.nowMs();
    runFrames(1);
    expectGolden("name_and_club");

    clickItem(9);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    parkPointer();
    expectGolden("career_main_tutorial");
    click(300, 120);
    parkPointer();
    expectGolden("career_main");
}

}  // namespace
}  // namespace sh
