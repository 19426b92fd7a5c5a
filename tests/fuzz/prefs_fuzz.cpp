// Feeds arbitrary bytes to the preferences reader over the start values. Checks: every value ends
// in its range and a second pass finds nothing to change; a whole record that needed no change
// reads back byte for byte; a problem is told whenever the bytes were not a whole valid record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/preferences.h"

namespace {

void expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "prefs fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sh::Preferences prefs;
    const auto problems = sh::applyPreferenceBytes(data, size, prefs);
    expect(prefs.effectsVolume >= 0 && prefs.effectsVolume <= sh::kMaxVolume, "effects volume");
    expect(prefs.musicVolume >= 0 && prefs.musicVolume <= sh::kMaxVolume, "music volume");
    expect(prefs.difficulty >= 0 && prefs.difficulty <= 2, "difficulty");
    for (std::uint8_t flag : {prefs.windowed, prefs.displayDepthOption, prefs.arcadeMode, prefs.tutorialSeen})
        expect(flag <= 1, "a flag other than 0 or 1");
    sh::Preferences again = prefs;
    expect(!sh::clampPreferences(again), "a second pass changed a value");
    if (size == sizeof prefs && problems.empty())
        expect(std::memcmp(&prefs, data, size) == 0, "a valid record did not read back unchanged");
    if (size != sizeof prefs) expect(!problems.empty(), "a record of the wrong size without a problem told");
    return 0;
}
