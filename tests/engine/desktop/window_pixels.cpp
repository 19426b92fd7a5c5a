// Reads a window's pixels from the X server. Kept apart: the X headers' macros would clash with
// the test's own names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

#include "scene.h"

namespace sh::test {

namespace {

int ignoreError(Display*, XErrorEvent*) { return 0; }  // a window may go while we look

Window topWindowNamed(Display* display, const std::string& title) {
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

Image readWindow(const std::string& title, int width, int height) {
    // One connection for the whole run: opening and closing one per look upset the next window's
    // own connection now and then.
    static Display* const display = XOpenDisplay(nullptr);
    if (!display) return {};
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    Image picture;
    const Window window = topWindowNamed(display, title);
    XImage* image = window ? XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), AllPlanes, ZPixmap)
                           : nullptr;
    if (image) {
        picture = Image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);  // 24-bit true colour: 0xRRGGBB
                std::uint8_t* out = picture.pixel(x, y);
                out[0] = static_cast<std::uint8_t>(p >> 16), out[1] = static_cast<std::uint8_t>(p >> 8);
                out[2] = static_cast<std::uint8_t>(p), out[3] = 255;
            }
        XDestroyImage(image);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return picture;
}

}  // namespace sh::test
