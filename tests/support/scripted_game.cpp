/*
 * Replays presses and text on a headless game and saves what it shows. Each input is queued
 * relative to the current virtual time, and play then runs frames until the queue is empty, so
 * calls take effect in the order they are made.
 */
#include "support/scripted_game.h"

#include "engine/picture_io.h"
#include "shell/main_loop.h"
#include "world/world_data.h"

namespace sh::test {

namespace {
constexpr int kMostFrames = 20000;
constexpr std::uint32_t kBeforePress = 400, kMoveToDown = 15;
}  // namespace

ScriptedGame::ScriptedGame(const std::string& gameDir, ScriptedSettings settings)
    : settings_(settings), kit_(gameDir) {
    game_ = std::make_unique<Game>(kit_, *world_, rng_);
    startUp(*game_, [&gameDir](World& w) { loadWorldData(w, gameDir); });
    game_->shell.prefs.windowed = 1;
    if (settings_.tutorialSeen) game_->shell.prefs.tutorialSeen = 1;
}

bool ScriptedGame::open() { return openGameWindow(*game_); }

void ScriptedGame::frames(int n) {
    for (int i = 0; i < n; ++i) mainFrame(*game_);
}

void ScriptedGame::play() {
    // The cap ends the loop if the script never finishes; the settling frames run either way.
    for (int i = 0; i < kMostFrames && !kit_.scriptFinished(); ++i) mainFrame(*game_);
    frames(settings_.framesAfterInput);
}

void ScriptedGame::press(int x, int y, std::uint32_t heldMs) {
    // With the clock at 1000 and the default hold, the move comes at 1400, the press at 1415 and
    // the release at 1455.
    const std::uint32_t t = kit_.nowMs() + kBeforePress;
    kit_.atTime(t, input::move(x, y));
    kit_.atTime(t + kMoveToDown, input::leftDown());
    kit_.atTime(t + kMoveToDown + heldMs, input::leftUp());
    play();
}

void ScriptedGame::type(const std::string& text) {
    kit_.atTime(kit_.nowMs() + 1, input::text(text));
    play();
}

bool ScriptedGame::saveFrame(const std::string& path, int parkX, int parkY) {
    kit_.atTime(kit_.nowMs() + 1, input::move(parkX, parkY));
    play();
    return writePictureFile(kit_.lastFrame(), path, ScreenshotFormat::Jpeg);
}

}  // namespace sh::test
