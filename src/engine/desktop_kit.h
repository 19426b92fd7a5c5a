#pragma once
// The desktop kit: an SDL2 window with an OpenGL 1.1 context, SDL audio with an Ogg Vorbis mixer.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/kit.h"

namespace sh {

// The folder of the running executable.
std::string executableFolder();

// gameFolder empty: the folder of the running executable.
std::unique_ptr<Kit> makeDesktopKit(std::string gameFolder = {});

// How many frames a desktop kit was asked to present and how many it really rendered and swapped
// (an unchanged frame is skipped). Zero for any other kit. For tests and benchmarks.
struct DesktopFrameCounts {
    std::uint64_t presented = 0;
    std::uint64_t rendered = 0;
};
DesktopFrameCounts desktopFrameCounts(const Kit& kit);

}  // namespace sh
