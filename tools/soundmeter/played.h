#pragma once
// The game's sounds as the player hears them: decoded by the engine, played through the game's own
// mixer at the rate and volume the game gives them, and mixed over the music beds they play over.

#include <string>
#include <vector>

#include "analysis.h"

namespace meter {

struct GameSound {
    std::string name, file;  // file relative to the game folder
    int playbackRate = 0;    // 0: the file's own rate
    bool music = false, loops = false;
    std::vector<std::string> beds;  // the music an effect plays over in the game
};

// Every file of snd/, effects first.
std::vector<GameSound> gameSounds();

struct Played {
    Signal signal;  // empty when the file cannot be read
    int fileRate = 0;
};

// One sound alone through the mixer, at the default volumes. A loop plays one pass.
Played playAlone(const std::string& gameFolder, const GameSound& sound);

// An effect played over a bed, started at `plays` evenly spread moments (the same every run).
struct OverBed {
    int plays = 0;
    int overFullScale = 0;  // plays whose sum before the mixer's limit would clip
    int limited = 0;        // plays the limit turned down
    double deepestLimitDb = 0;
    double outputPeakDb = -200;
};
OverBed playOverBed(const Signal& effect, const Signal& bed, int plays);

// Two sounds started together, as the mixer sums them.
Signal together(const Signal& a, const Signal& b);

}  // namespace meter
