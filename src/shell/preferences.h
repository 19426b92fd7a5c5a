#pragma once
// The preferences record: 60 raw little-endian bytes in the file "prefs" beside the game, read at
// start-up and written back when the game window closes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sh {

struct Preferences {
    std::int16_t effectsVolume = 0;  // 0..120 in steps of 10
    std::int16_t musicVolume = 0;    // 0..120 in steps of 10
    std::uint8_t reserved4 = 0;
    std::uint8_t windowed = 0;  // 1 window, 0 full screen
    std::uint8_t displayDepthOption = 0;
    std::uint8_t arcadeMode = 1;    // 1 arcade saves, 0 strategic
    std::uint8_t tutorialSeen = 0;  // set once the user has closed any popup
    std::uint8_t reserved9 = 0;
    std::int16_t difficulty = 1;  // 0 easy, 1 medium, 2 hard
    std::uint8_t reserved12[48] = {};
};

static_assert(sizeof(Preferences) == 60);
static_assert(offsetof(Preferences, musicVolume) == 2 && offsetof(Preferences, windowed) == 5);
static_assert(offsetof(Preferences, displayDepthOption) == 6 && offsetof(Preferences, arcadeMode) == 7);
static_assert(offsetof(Preferences, tutorialSeen) == 8 && offsetof(Preferences, difficulty) == 10);
static_assert(offsetof(Preferences, reserved12) == 12);

constexpr int kMaxVolume = 120;
constexpr int kVolumeStep = 10;

// A volume moved by `by`, kept within 0..kMaxVolume.
constexpr std::int16_t stepVolume(int volume, int by) {
    const int v = volume + by;
    return static_cast<std::int16_t>(v < 0 ? 0 : (v > kMaxVolume ? kMaxVolume : v));
}

// Reads the file over `prefs` (which holds the start values): a missing file leaves them all,
// a short one only the bytes it lacks. A file that is longer than 60 bytes or no regular file is
// not read. Values out of range are brought to the nearest valid one and the flag bytes to 0 or
// 1. Each problem is told in one line on standard error.
void readPreferences(const std::string& path, Preferences& prefs);

// The bytes of a file read over `prefs`, at most sizeof(Preferences) of them, then brought into range. Returns
// what was wrong, one line per kind; empty when nothing was.
std::vector<std::string> applyPreferenceBytes(const unsigned char* bytes, std::size_t size, Preferences& prefs);

// Brings every value of `prefs` into range; returns true when something had to change.
bool clampPreferences(Preferences& prefs);

// Writes the 60 bytes through a temporary file renamed over `path`, so an interrupted write
// keeps the old file. Returns false (and says why on standard error) when it cannot.
bool writePreferences(const std::string& path, const Preferences& prefs);

}  // namespace sh
