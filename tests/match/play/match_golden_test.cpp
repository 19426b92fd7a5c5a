// Golden images of the match and its report, drawn by the headless kit from the built pictures,
// fonts and world data (support/golden_images.h): the set-up, a running minute, half time, full
// time with the finish bar, a strategic save being chosen and its outcome after a goal and a save,
// the arcade save's introduction for each kind of shot, a flight, both after-flight animations and
// the result, and both pages of the report.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "match/arcade_save.h"
#include "match/match_input.h"
#include "match/match_state.h"
#include "match/saves.h"
#include "shell/screen_entry.h"
#include "support/golden_images.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

constexpr int kNextMatch = 1;

std::vector<std::string> goldenInputs() {
    std::vector<std::string> inputs = {"gfx/match.jpg",    "gfx/tv.jpg",       "gfx/gloves.png", "gfx/ball.png",
                                       "gfx/fonts.png",    "gfx/font.png",     "gfx/main.jpg",   "gfx/main2.jpg",
                                       "gfx/pointer2.png", "gfx/Pointer_s.tga"};
    std::vector<std::string> data;
    for (const auto& e : std::filesystem::directory_iterator(std::string(SH_GAME_DIR) + "/data"))
        if (e.path().extension() == ".ini") data.push_back("data/" + e.path().filename().string());
    std::sort(data.begin(), data.end());
    inputs.insert(inputs.end(), data.begin(), data.end());
    return inputs;
}

class MatchGolden : public test::PlayTest {
protected:
    void SetUp() override {
        if (const std::string skip = golden.checkInputs(); !skip.empty()) GTEST_SKIP() << skip;
        quickCareer();
        click(300, 120);  // closes the tutorial
        shell().prefs.arcadeMode = 0;
        clickItem(kNextMatch);
        ASSERT_EQ(shell().currentScreen, ScreenId::Match);
    }
    MatchState& match() { return game().session.match; }
    void park() {
        kit.atTime(kit.nowMs() + 1, input::move(2, 470));
        runScript(3);
    }
    void expect(const std::string& name) {
        park();
        golden.expect(kit.lastFrame(), name);
    }
    // An attack of the opponent's number 10 at the user's goal, as the event round starts one.
    void startShot(int kind) {
        const bool home = match().homeTeam == career().team;
        match().shooter = (home ? match().awayLineup : match().homeLineup)[9].player;
        match().shotKind = static_cast<i16>(kind);
        match().savePhase = SaveSetUp;
        match().saveDifficulty = 0;
        match().missDistance = 0;
    }

    const test::GoldenImages golden{SH_GOLDEN_DIR, SH_ARTIFACT_DIR, goldenInputs()};
};

TEST_F(MatchGolden, TheMatchFromKickOffToTheReport) {
    expect("match_setup");
    clickItem(SpeedSlow);
    ASSERT_TRUE(runUntil([this] { return match().minute >= 3; }, 2000));
    clickItem(kPauseButton);
    match().shotKind = NoShot;
    expect("match_running");

    startShot(FreeKick);
    runFrames(2);
    ASSERT_EQ(match().savePhase, SaveChoosing);
    expect("strategic_choosing");
    match().saveDifficulty = 60;
    MatchNews news;
    concedeGoal(world(), match(), news, SaveMode::Strategic);
    match().savePhase = SaveResult;
    expect("strategic_goal");
    startShot(CounterAttack);
    runFrames(2);
    match().saveDifficulty = 30;
    makeSave(world(), match(), news);
    match().savePhase = SaveResult;
    expect("strategic_save");
    click(300, 300);  // back to the match

    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([this] { return match().half == SecondHalf; }, 5000));
    expect("match_half_time");
    clickItem(kInstantButton);
    ASSERT_TRUE(runUntil([this] { return match().half == MatchFinished; }, 5000));
    expect("match_full_time");

    clickItem(kPauseButton);
    ASSERT_EQ(shell().currentScreen, ScreenId::MatchReport);
    shell().text.caretBlinkTime = kit.nowMs();
    shell().text.caretVisible = false;
    expect("report_result");
    shell().text.caretVisible = true;
    shell().text.caretBlinkTime = kit.nowMs();
    expect("report_news");
}

TEST_F(MatchGolden, TheArcadeSaveInEachPhase) {
    shell().prefs.arcadeMode = 1;
    const char* kinds[] = {"counter", "free_kick", "side", "corner", "distance", "penalty"};
    for (int kind = CounterAttack; kind <= Penalty; ++kind) {
        startShot(kind);
        runFrames(2);
        ASSERT_EQ(match().savePhase, ArcadeIntro);
        expect(std::string("arcade_intro_") + kinds[kind - 1]);
    }
    click(320, 280);  // the penalty's introduction: place the gloves
    ASSERT_TRUE(runUntil([this] { return match().savePhase == ArcadeFlight; }, 500));
    runFrames(8);
    expect("arcade_flight");
    for (const bool missed : {true, false}) {
        match().savePhase = ArcadeAfterFlight;
        match().flightCounter = 20;
        match().missDistance = static_cast<i16>(missed ? 60 : 12);
        match().ballZoom = 1.2f;
        match().ballAlpha = 0.8f;
        expect(missed ? "arcade_after_miss" : "arcade_after_touch");
    }
    ASSERT_TRUE(runUntil([this] { return match().savePhase == ArcadeResult; }, 2000));
    expect("arcade_result");
}

}  // namespace
}  // namespace sh
