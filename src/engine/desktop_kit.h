#pragma once
// The desktop kit: an SDL2 window drawn through OpenGL 1.1 on a graphics card, or by the kit's own
// rasteriser into the window surface where OpenGL is software or missing; SDL audio with an Ogg
// Vorbis mixer. SH_RENDERER=gl or SH_RENDERER=software forces one way of drawing (for tests).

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

// Whether the kit's open window is drawn by its own rasteriser rather than OpenGL. False for any
// other kit.
bool desktopDrawsInSoftware(const Kit& kit);

}  // namespace sh
