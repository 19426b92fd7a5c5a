#include "support/slot_player.h"

#include "engine/picture_io.h"
#include "shell/main_loop.h"
#include "world/options_screen.h"
#include "world/world_data.h"

namespace sh::test {

namespace {
constexpr int kRowX = 270, kLoadX = 540, kLoadY = 42, kContinueX = 444, kContinueY = 237;
constexpr int kMostFrames = 20000;
}  // namespace

SlotPlayer::SlotPlayer(const std::string& gameDir) : kit_(gameDir) {
    game_ = std::make_unique<Game>(kit_, *world_, rng_);
    startUp(*game_, [&gameDir](World& w) { loadWorldData(w, gameDir); });
    game_->shell.prefs.windowed = 1;
}

bool SlotPlayer::open() { return openGameWindow(*game_); }

void SlotPlayer::play() {
    for (int i = 0; i < kMostFrames && !kit_.scriptFinished(); ++i) mainFrame(*game_);
    for (int i = 0; i < 3; ++i) mainFrame(*game_);
}

void SlotPlayer::press(int x, int y) {
    const std::uint32_t t = kit_.nowMs() + 400;
    kit_.atTime(t, input::move(x, y));
    kit_.atTime(t + 15, input::leftDown());
    kit_.atTime(t + 55, input::leftUp());
    play();
}

void SlotPlayer::pressRow(int slot) { press(kRowX, kSlotRowTop + kSlotRowHeight * slot + kSlotRowHeight / 2); }

void SlotPlayer::continueWith(int slot) {
    play();
    press(kContinueX, kContinueY);
    pressRow(slot);
    press(kLoadX, kLoadY);
}

bool SlotPlayer::saveFrame(const std::string& path, int parkX, int parkY) {
    kit_.atTime(kit_.nowMs() + 1, input::move(parkX, parkY));
    play();
    return writePictureFile(kit_.lastFrame(), path, ScreenshotFormat::Jpeg);
}

}  // namespace sh::test
