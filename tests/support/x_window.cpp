/*
 * Finds other programs' windows by title in the X window tree, then copies their pixels or icon
 * into an Image, covers them or moves the keyboard focus. All calls share one connection, opened
 * on first use; without a server they return empty or false, or do nothing. The cover window is
 * shared too: coverWindow sets it and uncoverWindow destroys it. Where a window may vanish midway,
 * an error handler that ignores errors is put in for the time of the calls and the previous one
 * put back afterwards.
 */
#include "support/x_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace sh::test {

namespace {

// One connection for the whole run: opening and closing one per look upset the next window's
// own connection now and then.
Display* server() {
    // Initialised once, so a failed open is remembered as null and not tried again.
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

Window cover = 0;

// Xlib's default handler ends the program on an error such as BadWindow; with this one the failing
// call just returns its failure value.
int ignoreError(Display*, XErrorEvent*) { return 0; }  // a window may go while we look

// The window of that title among the root's children, or a level or two below them, where a
// window manager puts the frame it draws round each window.
Window windowNamed(Display* display, Window parentOf, const std::string& title, int levels) {
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parentOf, &root, &parent, &children, &count)) return 0;
    // All children of this parent are compared before the loop below goes into any of them.
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
    }
    for (unsigned i = 0; i < count && !found && levels > 1; ++i)
        found = windowNamed(display, children[i], title, levels - 1);
    if (children) XFree(children);
    return found;
}

Window topWindowNamed(Display* display, const std::string& title) {
    // The levels count the first one: 3 covers the root's children, their children and one
    // generation more.
    return windowNamed(display, DefaultRootWindow(display), title, 3);
}

}  // namespace

namespace {

// 24-bit true colour, 32 bits a pixel (Xvfb's depth 24): the rows are read directly; other
// layouts pixel by pixel.
Image imageOf(XImage* image, int width, int height) {
    Image picture(width, height);
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
                        image->blue_mask == 0xff && image->byte_order == LSBFirst;
    for (int y = 0; y < height; ++y) {
        // A row may be padded beyond its pixels, so its start comes from bytes_per_line and not
        // from 4 * width.
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(image->data) + static_cast<long>(y) * image->bytes_per_line;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* out = picture.pixel(x, y);
            if (direct) {
                const std::uint8_t* p = row + 4 * x;  // B, G, R, unused
                out[0] = p[2], out[1] = p[1], out[2] = p[0];
            } else {
                const unsigned long p = XGetPixel(image, x, y);  // 0xRRGGBB
                // Each cast keeps the low 8 bits: 0x336699 gives 0x33, 0x66 and 0x99.
                out[0] = static_cast<std::uint8_t>(p >> 16), out[1] = static_cast<std::uint8_t>(p >> 8);
                out[2] = static_cast<std::uint8_t>(p);
            }
            out[3] = 255;
        }
    }
    return picture;
}

Image readPixels(Display* display, Window window, int width, int height) {
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    Image picture;
    // XGetImage fails when the window is not viewable or the rectangle reaches outside it; the
    // picture then stays empty, as it does for window 0.
    XImage* image = window ? XGetImage(display, window, 0, 0, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), AllPlanes, ZPixmap)
                           : nullptr;
    if (image) {
        picture = imageOf(image, width, height);
        XDestroyImage(image);
    }
    // Errors arrive later than the requests that cause them; waiting here lets them reach the
    // ignoring handler before the previous one returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    return picture;
}

}  // namespace

Image readWindow(const std::string& title, int width, int height) {
    Display* const display = server();
    if (!display) return {};
    const XErrorHandler previous = XSetErrorHandler(ignoreError);  // a window may go while we look
    const Window window = topWindowNamed(display, title);
    // The search makes only calls that wait for a reply, so its errors have already arrived and no
    // XSync is needed.
    XSetErrorHandler(previous);
    return readPixels(display, window, width, height);
}

Image readWindowById(unsigned long window, int width, int height) {
    Display* const display = server();
    if (!display) return {};
    return readPixels(display, static_cast<Window>(window), width, height);
}

bool coverWindow(const std::string& title) {
    Display* const display = server();
    if (!display) return false;
    const Window target = topWindowNamed(display, title);
    XWindowAttributes where{};
    if (!target || !XGetWindowAttributes(display, target, &where)) return false;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame; translating the window's own corner 0,0 gives root coordinates, where the cover is
    // created.
    XTranslateCoordinates(display, target, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XSetWindowAttributes look{};
    look.override_redirect = True;  // placed exactly over the target, window manager or not
    look.background_pixel = WhitePixel(display, DefaultScreen(display));
    // The mask names the two fields of `look` that the server is to use.
    cover = XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(where.width),
                          static_cast<unsigned>(where.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWBackPixel, &look);
    XMapRaised(display, cover);
    XSync(display, False);
    // Focus can only go to a viewable window, so the mapping above has to come first.
    XSetInputFocus(display, cover, RevertToParent, CurrentTime);
    XSync(display, False);
    return true;
}

void uncoverWindow() {
    Display* const display = server();
    if (!display || !cover) return;
    XDestroyWindow(display, cover);
    // Cleared so that a second call does nothing and does not destroy a window that is gone.
    cover = 0;
    XSync(display, False);
}

void focusWindow(const std::string& title) {
    Display* const display = server();
    if (!display) return;
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    if (const Window target = topWindowNamed(display, title))
        XSetInputFocus(display, target, RevertToParent, CurrentTime);
    // XSetInputFocus has no reply, so its error, say for a window that is not viewable, is
    // collected here while it is still ignored.
    XSync(display, False);
    XSetErrorHandler(previous);
}

// _NET_WM_ICON holds width, height and width x height ARGB values, one long each, per size.
Image readWindowIcon(const std::string& title) {
    Display* const display = server();
    if (!display) return {};
    const Window target = topWindowNamed(display, title);
    if (!target) return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    // The length counts 32-bit units: 1 << 20 of them hold the two size values and an icon of up
    // to 1023 x 1023.
    if (XGetWindowProperty(display, target, property, 0, 1 << 20, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success ||
        !data)
        return {};
    // Xlib hands out format-32 data as longs, which take 8 bytes each on 64-bit Linux, so stepping
    // by a 32-bit type would misread it.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    Image icon;
    // Guards the reads below: a 16 x 16 icon needs 2 + 256 = 258 values, and with fewer the icon
    // stays empty.
    if (count >= 2 && values[0] > 0 && values[1] > 0 && count >= 2 + values[0] * values[1]) {
        icon = Image(static_cast<int>(values[0]), static_cast<int>(values[1]));
        icon.hasAlpha = true;
        for (int i = 0; i < icon.width * icon.height; ++i) {
            // Alpha is the top byte and moves to the end: 0x80FF0000 becomes FF, 00, 00, 80.
            const unsigned long argb = values[2 + i];
            std::uint8_t* out = icon.rgba.data() + 4 * i;
            out[0] = static_cast<std::uint8_t>(argb >> 16), out[1] = static_cast<std::uint8_t>(argb >> 8);
            out[2] = static_cast<std::uint8_t>(argb), out[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    XFree(data);
    return icon;
}

namespace {

// Latin-1 keysyms are the letters' codes.
void casesOf(char c, KeySym& lower, KeySym& upper) { XConvertCase(static_cast<unsigned char>(c), &lower, &upper); }

// Both cases must be on a key; for a character without case, XConvertCase gives the same keysym
// twice.
bool onKeys(Display* display, KeySym lower, KeySym upper) {
    return XKeysymToKeycode(display, lower) != 0 && XKeysymToKeycode(display, upper) != 0;
}

}  // namespace

bool latin1KeysBound(const std::string& latin1) {
    Display* const display = server();
    if (!display) return false;
    for (const char c : latin1) {
        KeySym lower = 0, upper = 0;
        casesOf(c, lower, upper);
        if (!onKeys(display, lower, upper)) return false;
    }
    return true;
}

bool bindLatin1Keys(const std::string& latin1) {
    Display* const display = server();
    if (!display) return false;
    int low = 0, high = 0, perKey = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perKey);
    if (!map) return false;
    // A key is free only when all its perKey entries are empty. The map starts at keycode `low`:
    // with low 8 and 7 entries a key, keycode 10 begins at entry 14.
    const auto unused = [&](int code) {
        for (int k = 0; k < perKey; ++k)
            if (map[(code - low) * perKey + k] != NoSymbol) return false;
        return true;
    };
    // Only moves forward. The map is a snapshot from before the changes, so a key just given away
    // still looks unused in it and has to be stepped over.
    int code = low;
    bool placed = true;
    for (const char c : latin1) {
        KeySym lower = 0, upper = 0;
        casesOf(c, lower, upper);
        // A letter already on the keyboard in both cases takes no new key.
        if (onKeys(display, lower, upper)) continue;
        while (code <= high && !unused(code)) ++code;
        if (code > high) {
            // Letters bound before the keys ran out stay bound.
            placed = false;
            break;
        }
        // The first keysym is typed plain, the second with Shift.
        KeySym pair[2] = {lower, upper};
        XChangeKeyboardMapping(display, code++, 2, pair, 1);
        XSync(display, False);
    }
    XFree(map);
    return placed;
}

}  // namespace sh::test
