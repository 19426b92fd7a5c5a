// sound_capture_check <capture.raw> <game folder>: the real game's device output (16-bit stereo at
// 44 100 Hz, written by SDL's disk driver) against the sound meter's rendering. The title theme
// must come out sample for sample as the meter plays it, and the hover sound over it must add
// exactly the meter's hover sound (within the rounding of two sums). Prints what it found; exit
// code 1 on a difference.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "played.h"

namespace {

constexpr int kRate = 44100;
constexpr double kFullScale = 32768.0;
constexpr std::size_t kLead = kRate / 10;  // the silence before the theme

meter::Signal readCapture(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto sample = [&](std::size_t at) {
        const auto lo = static_cast<unsigned char>(bytes[at]), hi = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<float>(static_cast<std::int16_t>(lo | hi << 8) / kFullScale);
    };
    meter::Signal s;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        s.left.push_back(sample(at));
        s.right.push_back(sample(at + 2));
    }
    return s;
}

meter::GameSound named(const std::string& name) {
    for (const meter::GameSound& s : meter::gameSounds())
        if (s.name == name) return s;
    return {};
}

bool silentAt(const meter::Signal& s, std::size_t i) { return s.left[i] == 0.0f && s.right[i] == 0.0f; }

std::size_t firstSound(const meter::Signal& s) {
    std::size_t i = 0;
    while (i < s.frames() && silentAt(s, i)) ++i;
    return i;
}

// Frames from `at` on that equal `sound` from its start, both sides.
std::size_t matching(const meter::Signal& capture, std::size_t at, const meter::Signal& sound) {
    std::size_t n = 0;
    while (at + n < capture.frames() && n < sound.frames() && capture.left[at + n] == sound.left[n] &&
           capture.right[at + n] == sound.right[n])
        ++n;
    return n;
}

// Where the theme starts: after a stretch of silence (the launcher's clicks come before it),
// its first sound lines up with the theme's first sound. The start that matches longest.
std::size_t themeStart(const meter::Signal& capture, const meter::Signal& theme) {
    const std::size_t lead = firstSound(theme);
    std::size_t best = 0, longest = 0, quiet = 0;
    for (std::size_t i = 0; i < capture.frames(); ++i) {
        if (silentAt(capture, i)) {
            ++quiet;
            continue;
        }
        if (quiet >= kLead && i >= lead) {
            const std::size_t n = matching(capture, i - lead, theme);
            if (n > longest) longest = n, best = i - lead;
        }
        quiet = 0;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_capture_check <capture.raw> <game folder>\n");
        return 2;
    }
    const meter::Signal capture = readCapture(argv[1]);
    const meter::Signal theme = meter::playAlone(argv[2], named("theme")).signal;
    const meter::Signal over = meter::playAlone(argv[2], named("over")).signal;
    if (capture.frames() < 6u * kRate || theme.frames() == 0 || over.frames() == 0) {
        std::fprintf(stderr, "sound_capture_check: %zu frames captured, nothing to compare\n", capture.frames());
        return 1;
    }
    const std::size_t start = themeStart(capture, theme);
    const std::size_t same = matching(capture, start, theme);
    std::printf("the theme starts at %.3f s of the capture and matches the meter for %.3f s\n",
                static_cast<double>(start) / kRate, static_cast<double>(same) / kRate);
    // Whatever differs from there on is the hover sound the test played over the theme: it lines
    // up where the difference and the meter's hover sound begin.
    meter::Signal rest;
    for (std::size_t i = start; i < capture.frames() && i - start < theme.frames(); ++i) {
        rest.left.push_back(capture.left[i] - theme.left[i - start]);
        rest.right.push_back(capture.right[i] - theme.right[i - start]);
    }
    const std::size_t hover = firstSound(rest), lead = firstSound(over);
    double worst = 0;
    for (std::size_t i = hover - std::min(hover, lead); i < rest.frames(); ++i) {
        const std::size_t k = i + lead - hover;
        const bool heard = k < over.frames();
        worst = std::max({worst, std::fabs(rest.left[i] - (heard ? over.left[k] : 0.0f)) * kFullScale,
                          std::fabs(rest.right[i] - (heard ? over.right[k] : 0.0f)) * kFullScale});
    }
    std::printf("the hover sound starts at %.3f s; the rest differs from it by %.0f LSB at most\n",
                static_cast<double>(start + hover) / kRate, worst);
    if (same < 2u * kRate) {
        std::fprintf(stderr, "sound_capture_check: the device does not play the theme as the meter does\n");
        return 1;
    }
    if (hover >= rest.frames()) {
        std::fprintf(stderr, "sound_capture_check: no hover sound was captured over the theme\n");
        return 1;
    }
    if (worst > 2) {
        std::fprintf(stderr, "sound_capture_check: over the theme the device plays more than the hover sound\n");
        return 1;
    }
    return 0;
}
