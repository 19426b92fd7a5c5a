/*
 * Measures how closely two pictures agree, as a PSNR pooled over all the boxes, and turns it into
 * an exit code for the checkers.
 */
#include "support/picture_compare.h"

#include <cmath>
#include <cstdio>

#include "engine/picture_io.h"

namespace sh::test {

// Boxes are not clipped, so they must lie inside both pictures.
double psnrIn(const Image& a, const Image& b, const std::vector<PixelBox>& boxes, const PixelBox& skip) {
    double sum = 0, count = 0;
    for (const PixelBox& box : boxes)
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                // The default skip box is all zeros, so no x lies inside it and nothing is left
                // out.
                if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) continue;
                for (int c = 0; c < 3; ++c) {
                    const double d = double(a.pixel(x, y)[c]) - double(b.pixel(x, y)[c]);
                    sum += d * d;
                }
                count += 3;
            }
    if (count == 0) return 0;  // nothing compared agrees with nothing
    const double mse = sum / count;
    // Equal pictures would divide by zero, hence the fixed 99. A mean squared error of 1 gives
    // about 48.1 dB.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

int compareShotFiles(const std::string& shotPath, const std::string& refPath, std::vector<PixelBox> boxes,
                     const PixelBox& skip, const std::string& what, double minimum) {
    const auto shot = loadPictureFile(shotPath);
    const auto ref = loadPictureFile(refPath);
    if (!shot || !ref || shot->width != ref->width || shot->height != ref->height) return 2;
    if (boxes.empty()) boxes.push_back({0, 0, ref->width, ref->height});
    const double psnr = psnrIn(*shot, *ref, boxes, skip);
    std::printf("%s: %.1f dB (at least %.1f)\n", what.c_str(), psnr, minimum);
    return psnr >= minimum ? 0 : 1;
}

}  // namespace sh::test
