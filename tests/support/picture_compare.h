#pragma once
// A screenshot of the real window against the headless game's picture of the same screen: the
// peak signal-to-noise ratio of their colour channels over the boxes that matter.

#include <string>
#include <vector>

#include "engine/image.h"

namespace sh::test {

struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
};

// In dB, 99 for equal pixels and 0 when no pixel is compared, over every box (a pixel in two boxes counts twice) except the pixels
// inside `skip` (the parked pointer). The pictures are of one size.
double psnrIn(const Image& a, const Image& b, const std::vector<PixelBox>& boxes, const PixelBox& skip = {});

// The flow checkers' verdict on a screenshot file against its reference file: prints the PSNR
// over `boxes` (the whole picture when there are none) under `what` and returns 0 when it is at
// least `minimum`, 1 when it is not, 2 when a picture cannot be read or their sizes differ.
int compareShotFiles(const std::string& shotPath, const std::string& refPath, std::vector<PixelBox> boxes,
                     const PixelBox& skip, const std::string& what, double minimum);

}  // namespace sh::test
