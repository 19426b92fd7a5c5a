#include "shell/preferences.h"

#include <cstdio>
#include <cstring>

#include "world/durable_file.h"

namespace sh {

namespace {

bool clampValue(std::int16_t& v, int lo, int hi) {
    if (v < lo) {
        v = static_cast<std::int16_t>(lo);
        return true;
    }
    if (v > hi) {
        v = static_cast<std::int16_t>(hi);
        return true;
    }
    return false;
}

bool normaliseFlag(std::uint8_t& flag) {
    if (flag <= 1) return false;
    flag = 1;
    return true;
}

}  // namespace

bool clampPreferences(Preferences& prefs) {
    bool changed = false;
    changed |= clampValue(prefs.effectsVolume, 0, kMaxVolume);
    changed |= clampValue(prefs.musicVolume, 0, kMaxVolume);
    changed |= clampValue(prefs.difficulty, 0, 2);
    changed |= normaliseFlag(prefs.windowed);
    changed |= normaliseFlag(prefs.displayDepthOption);
    changed |= normaliseFlag(prefs.arcadeMode);
    changed |= normaliseFlag(prefs.tutorialSeen);
    return changed;
}

void readPreferences(const std::string& path, Preferences& prefs) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;  // first start: the start values stay
    unsigned char bytes[sizeof(Preferences)];
    std::size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    std::memcpy(&prefs, bytes, got);
    if (got < sizeof bytes)
        std::fprintf(stderr, "prefs: file has %zu of 60 bytes; the rest keep their start values\n", got);
    if (clampPreferences(prefs))
        std::fprintf(stderr, "prefs: values out of range were brought to the nearest valid ones\n");
}

bool writePreferences(const std::string& path, const Preferences& prefs) {
    const DurableWrite written = writeFileDurably(path, &prefs, sizeof prefs);
    if (!written.written)
        std::fprintf(stderr, "prefs: could not write %s (%s); the old file is kept\n", path.c_str(),
                     written.reason.c_str());
    return written.written;
}

}  // namespace sh
