#pragma once
// Typed text arrives from the window system as UTF-8; the game's texts are 8-bit Latin-1.

#include <string>
#include <string_view>

namespace sh {

// Each character U+0001..U+00FF becomes its Latin-1 byte; other characters and damaged sequences
// (stray continuation bytes, overlong or truncated forms) are dropped.
std::string utf8ToLatin1(std::string_view utf8);

}  // namespace sh
