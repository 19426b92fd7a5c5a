#pragma once
// The desktop kit: an SDL2 window with an OpenGL 1.1 context, SDL audio with an Ogg Vorbis mixer.

#include <memory>
#include <string>

#include "engine/kit.h"

namespace sh {

// gameFolder empty: the folder of the running executable.
std::unique_ptr<Kit> makeDesktopKit(std::string gameFolder = {});

}  // namespace sh
