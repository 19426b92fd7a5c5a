#pragma once
// A screenshot of the real window against the headless game's picture of the same screen: the
// peak signal-to-noise ratio of their colour channels over the boxes that matter.

#include <vector>

#include "engine/image.h"

namespace sh::test {

struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
};

// In dB, 99 for equal pixels and 0 when no pixel is compared, over every box (a pixel in two boxes counts twice) except the pixels
// inside `skip` (the parked pointer). The pictures are of one size.
double psnrIn(const Image& a, const Image& b, const std::vector<PixelBox>& boxes, const PixelBox& skip = {});

}  // namespace sh::test
