// Presenting by copying part of the back buffer to the window, for software OpenGL on X11. There
// every swap costs the whole picture's worth of shading and copying on the CPU; copying just the
// changed rectangle also keeps the back buffer's picture for the next frame to build on.
// Only this file sees the X11 and GLX headers, included last: their macros (None, Bool...) would
// break the engine's own names.
#include "engine/desktop_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <GL/glx.h>
#include <SDL_syswm.h>

namespace sh {

namespace {

// Xlib calls taken from the library SDL has loaded already (the engine does not link it itself).
struct Xlib {
    int (*sync)(Display*, Bool) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    Status (*getGeometry)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                          unsigned*) = nullptr;
};

const Xlib* xlib() {
    static const Xlib loaded = [] {
        Xlib x;
        void* library = SDL_LoadObject("libX11.so.6");
        if (!library) return x;
        x.sync = reinterpret_cast<decltype(x.sync)>(SDL_LoadFunction(library, "XSync"));
        x.setErrorHandler =
            reinterpret_cast<decltype(x.setErrorHandler)>(SDL_LoadFunction(library, "XSetErrorHandler"));
        x.getGeometry = reinterpret_cast<decltype(x.getGeometry)>(SDL_LoadFunction(library, "XGetGeometry"));
        return x;
    }();
    return loaded.sync && loaded.setErrorHandler && loaded.getGeometry ? &loaded : nullptr;
}

int copyErrors = 0;
int countCopyError(Display*, XErrorEvent*) {
    ++copyErrors;
    return 0;
}

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

bool FrontCopy::open(SDL_Window* window) {
    close();
    // SH_GL_PRESENT=swap keeps buffer swaps even on software OpenGL (to test that way too).
    const char* forced = std::getenv("SH_GL_PRESENT");
    if (forced && std::strcmp(forced, "swap") == 0) return false;
    if (!currentGlIsSoftware() || !glXGetCurrentContext() || !xlib()) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    if (!hasExtension(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
        return false;
    const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    if (!copy) return false;
    display_ = display;
    drawable_ = info.info.x11.window;
    copy_ = reinterpret_cast<void (*)()>(copy);
    return true;
}

// The rectangle is kept inside the window as the X server has it (it may differ from what SDL
// reports for a moment, or for good without a window manager), and any error the copy still
// causes is caught here rather than ending the program: then this window swaps from now on.
bool FrontCopy::copy(int x, int y, int width, int height) {
    if (!ready()) return false;
    const Xlib& x11 = *xlib();
    auto* display = static_cast<Display*>(display_);
    Window root = 0;
    int gx = 0, gy = 0;
    unsigned gw = 0, gh = 0, border = 0, depth = 0;
    if (!x11.getGeometry(display, drawable_, &root, &gx, &gy, &gw, &gh, &border, &depth)) return false;
    const int right = std::min(x + width, static_cast<int>(gw)), top = std::min(y + height, static_cast<int>(gh));
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (right <= x || top <= y) return true;
    copyErrors = 0;
    const XErrorHandler previous = x11.setErrorHandler(countCopyError);
    reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(copy_)(display, static_cast<GLXDrawable>(drawable_), x, y, right - x,
                                                         top - y);
    x11.sync(display, False);
    x11.setErrorHandler(previous);
    if (copyErrors == 0) return true;
    std::fprintf(stderr, "engine: copying the picture to the window failed; swapping buffers instead\n");
    close();
    return false;
}

}  // namespace sh
