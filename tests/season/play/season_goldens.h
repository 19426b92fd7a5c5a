#pragma once
// The files the season folder's golden pictures are drawn from; both golden tests list the same
// ones, since they share one fingerprint file.

#include <string>
#include <vector>

namespace sh::test {

inline const std::vector<std::string> kSeasonGoldenInputs = {
    "gfx/office.jpg", "gfx/endofcareer.jpg", "gfx/main.jpg",      "gfx/main2.jpg",  "gfx/select.jpg",
    "gfx/fonts.png",  "gfx/font.png",        "gfx/pointer2.png",  "gfx/Pointer.png", "gfx/Pointer_s.tga",
    "data/GUI2a",     "data/GUI2b",          "data/teams.ini"};

}  // namespace sh::test
