// Which way the desktop kit draws: through OpenGL on a graphics card, or with its own rasteriser
// into the window surface where OpenGL would only draw on the CPU itself (Mesa's llvmpipe,
// softpipe or swrast) or is missing. Finding out means loading the GL driver and making a
// context, which takes longer than everything else before the first frame; so a window opened
// before the answer is known is drawn in software, and the driver is asked once that window
// shows its first frame (see DesktopKit::presentFrame).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/desktop_internal.h"

namespace sh {

namespace {

std::optional<bool> softwareGl;  // the answer, once asked: the GL driver is the same all run long

bool namesSoftwareRenderer(const char* renderer) {
    return !renderer || std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
           std::strstr(renderer, "Software");
}

}  // namespace

DrawPath forcedDrawPath() {
    // SH_RENDERER=gl or software chooses the path whatever the driver (for tests and benchmarks).
    const char* forced = std::getenv("SH_RENDERER");
    if (!forced) return DrawPath::Unknown;
    if (std::strcmp(forced, "gl") == 0) return DrawPath::Gl;
    if (std::strcmp(forced, "software") == 0) return DrawPath::Software;
    return DrawPath::Unknown;
}

DrawPath knownDrawPath() {
    const DrawPath forced = forcedDrawPath();
    if (forced != DrawPath::Unknown) return forced;
    if (!softwareGl) return DrawPath::Unknown;
    return *softwareGl ? DrawPath::Software : DrawPath::Gl;
}

bool currentGlIsSoftware() { return namesSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER))); }

// A hidden window of one pixel with a context of its own; no window at all, or no context, is
// as good as software GL.
void askGlDriver() {
    if (softwareGl) return;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = probe ? SDL_GL_CreateContext(probe) : nullptr;
    softwareGl = !context || currentGlIsSoftware();
    if (context) SDL_GL_DeleteContext(context);
    if (probe) SDL_DestroyWindow(probe);
}

}  // namespace sh
