// The desktop kit's window scale: a window shows the game's picture at a whole-number scale, so
// on a large desktop its pixels are doubled or tripled instead of blurred. The picture and the
// pointer follow through the viewport (placeViewport, toWindow), as in full screen.
#include <cstdio>

#include "engine/desktop_internal.h"

namespace sh {

namespace {

// Room left below a scaled window for the window manager's title bar and frame.
constexpr int kFrameAllowance = 40;

int largestOn(int display, int width, int height) {
    SDL_Rect usable{0, 0, 0, 0};
    if (width <= 0 || height <= 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / width, (usable.h - kFrameAllowance) / height));
}

}  // namespace

bool DesktopKit::startVideo() {
    if (videoUp_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "engine: no video (%s)\n", SDL_GetError());
        return false;
    }
    videoUp_ = true;
    return true;
}

// The scale asked for, brought down to what the display's usable area holds.
int DesktopKit::fittingScale(int display, int width, int height) const {
    return std::min(wantedScale_, largestOn(display, width, height));
}

int DesktopKit::largestWindowScale(int width, int height) {
    if (!startVideo()) return 1;
    return largestOn(window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0, width, height);
}

void DesktopKit::setWindowScale(int scale) {
    wantedScale_ = std::max(1, scale);
    if (!window_) {
        setWindowScaleInEffect(wantedScale_);  // brought to the display when a window opens
        return;
    }
    const int fitting = fittingScale(std::max(0, SDL_GetWindowDisplayIndex(window_)), windowWidth(), windowHeight());
    if (fitting == windowScale()) return;
    setWindowScaleInEffect(fitting);
    if (fullScreen_) return;  // the window takes the scale when it leaves full screen
    SDL_SetWindowSize(window_, windowWidth() * fitting, windowHeight() * fitting);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    placeViewport();
}

}  // namespace sh
