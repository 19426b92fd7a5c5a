#pragma once
// Top-level X windows seen from outside, as another program sees them (x_window.cpp): their
// pixels and icon as the X server holds them, a window laid over them, the keyboard focus. Kept
// apart: the X headers' macros would clash with the tests' own names.

#include <string>

#include "engine/image.h"

namespace sh::test {

// The top-left width x height pixels of the top-level X window of that title; empty when there is
// no such window.
Image readWindow(const std::string& title, int width, int height);
// The same for the X window of that id (as xdotool names it); empty when there is none.
Image readWindowById(unsigned long window, int width, int height);

// A plain white window laid over the top-level window of that title, taking the keyboard focus
// from it; false when there is no such window.
bool coverWindow(const std::string& title);
// Takes the covering window away again, uncovering the window beneath.
void uncoverWindow();
// Gives the keyboard focus to the top-level window of that title.
void focusWindow(const std::string& title);

// The window's icon as the window manager reads it (_NET_WM_ICON, its first size), as RGBA; empty
// when it has none.
Image readWindowIcon(const std::string& title);

// Puts every Latin-1 letter of `latin1` on a keyboard key of its own, lower case plain and upper
// case with Shift, as a keyboard layout with those letters has them; then typing them (xdotool
// type) never has to remap keys on the fly, which loses keys when typed fast. False when the
// keyboard has too few unused keys.
bool bindLatin1Keys(const std::string& latin1);
// Whether every Latin-1 letter of `latin1` is on a key, lower and upper case, as bindLatin1Keys
// leaves them.
bool latin1KeysBound(const std::string& latin1);

}  // namespace sh::test
