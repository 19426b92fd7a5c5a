/*
 * Moves the preferences record between memory and its file as raw bytes. Reading lays the file's
 * bytes over the start values already in the record, then forces the known fields into range;
 * writing stores the record as it is. Failures are reported on standard error, and the caller goes
 * on with a usable record.
 */
#include "shell/preferences.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "world/durable_file.h"
#include "world/file_read.h"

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

// Any value above 1 counts as set: 7 becomes 1.
bool normaliseFlag(std::uint8_t& flag) {
    if (flag <= 1) return false;
    flag = 1;
    return true;
}

}  // namespace

bool clampPreferences(Preferences& prefs) {
    bool changed = false;
    // `|=` evaluates its right side even when `changed` is already true; a `||` chain would stop
    // at the first correction and leave later fields unchecked. The reserved bytes are left as
    // read.
    changed |= clampValue(prefs.effectsVolume, 0, kMaxVolume);
    changed |= clampValue(prefs.musicVolume, 0, kMaxVolume);
    changed |= clampValue(prefs.difficulty, 0, 2);
    changed |= normaliseFlag(prefs.windowed);
    changed |= normaliseFlag(prefs.displayDepthOption);
    changed |= normaliseFlag(prefs.arcadeMode);
    changed |= normaliseFlag(prefs.tutorialSeen);
    return changed;
}

std::vector<std::string> applyPreferenceBytes(const unsigned char* bytes, std::size_t size, Preferences& prefs) {
    std::vector<std::string> problems;
    // A short file overlays just its own bytes: 10 of them reach up to `reserved9`, so
    // `difficulty` keeps its start value.
    const std::size_t used = std::min(size, sizeof prefs);
    if (used > 0) std::memcpy(&prefs, bytes, used);
    const std::string whole = std::to_string(sizeof prefs);
    if (size < sizeof prefs)
        problems.push_back("the file has " + std::to_string(size) + " of " + whole +
                           " bytes; the rest keep their start values");
    if (size > sizeof prefs) problems.push_back("the file has more than " + whole + " bytes; only those are read");
    // Runs after the copy whatever the size, as even a short file can hold bad values.
    if (clampPreferences(prefs)) problems.push_back("values out of range were brought to the nearest valid ones");
    return problems;
}

void readPreferences(const std::string& path, Preferences& prefs) {
    const FileRead read = readFileBounded(path, sizeof prefs);
    // Tested before `ok()`, so a first start prints no message.
    if (read.missing) return;  // first start: the start values stay
    if (!read.ok()) {
        std::fprintf(stderr, "%s: %s; the preferences keep their start values\n", path.c_str(), read.refusal.c_str());
        return;
    }
    for (const std::string& problem : applyPreferenceBytes(read.bytes.data(), read.bytes.size(), prefs))
        std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
}

bool writePreferences(const std::string& path, const Preferences& prefs) {
    // The bytes are the struct's own memory, so its field order and size are the file format.
    const DurableWrite written = writeFileDurably(path, &prefs, sizeof prefs);
    if (!written.written)
        std::fprintf(stderr, "prefs: could not write %s (%s); the old file is kept\n", path.c_str(),
                     written.reason.c_str());
    return written.written;
}

}  // namespace sh
