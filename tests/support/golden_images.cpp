/*
 * Judges drawn frames against stored PNG pictures, pixel by pixel within a tolerance. checkInputs
 * compares the recorded fingerprint of the input files with a fresh one, and expect loads a
 * golden, insists on equal sizes and measures the share of pixels that are too far off. In update
 * mode both write their files instead of checking.
 */
#include "support/golden_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/picture_io.h"

namespace sh::test {

namespace {

namespace fs = std::filesystem;

constexpr int kLevelTolerance = 8;              // per channel
constexpr double kPixelShareTolerance = 0.002;  // share of pixels beyond it

struct Difference {
    long pixels = 0;
    Image picture;
};

// Reads b at the coordinates of a, so both must be of one size; expect asserts that before the
// call. Alpha is not compared.
Difference compare(const Image& a, const Image& b) {
    Difference d;
    d.picture = Image(a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            // The worst channel decides, not the sum: differences of 8, 8 and 8 pass, while 0, 0
            // and 9 count the pixel.
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]));
            if (worst > kLevelTolerance) ++d.pixels;
            std::uint8_t* p = d.picture.pixel(x, y);
            // Grey at four times the difference, so even a tolerated 8 shows up as 32; from 64
            // upwards it is clipped to 255.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::min(255, worst * 4));
            p[3] = 255;
        }
    return d;
}

}  // namespace

GoldenImages::GoldenImages(std::string goldenDir, std::string artifactDir, std::vector<std::string> inputs)
    : goldenDir_(std::move(goldenDir)), artifactDir_(std::move(artifactDir)), inputs_(std::move(inputs)) {}

bool GoldenImages::updating() {
    const char* update = std::getenv("SH_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// FNV-1a over each file's bytes, one line per file.
std::string GoldenImages::fingerprint() const {
    std::ostringstream out;
    for (const std::string& name : inputs_) {
        std::ifstream in(std::string(SH_GAME_DIR) + "/" + name, std::ios::binary);
        std::uint64_t h = 1469598103934665603ull;
        for (char c; in.get(c);) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        out << name << ' ' << std::hex << h << '\n';
    }
    return out.str();
}

std::string GoldenImages::checkInputs() const {
    const std::string file = goldenDir_ + "/inputs.txt";
    if (updating()) {
        std::ofstream(file) << fingerprint();
        return {};
    }
    std::ifstream in(file);
    const std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The names and their order are part of the text, so reordering the inputs also counts as a
    // change.
    if (recorded == fingerprint()) return {};
    return "the pictures, fonts or data changed since the golden pictures were made: look at the new frames "
           "(SH_UPDATE_GOLDEN=1 writes them into " +
           goldenDir_ + ") and commit them";
}

void GoldenImages::expect(const Image& frame, const std::string& name) const {
    const std::string golden = goldenDir_ + "/" + name + ".png";
    if (updating()) {
        ASSERT_TRUE(writePictureFile(frame, golden, ScreenshotFormat::Png));
        return;
    }
    const auto expected = loadPictureFile(golden);
    ASSERT_TRUE(expected.has_value()) << "no golden picture " << golden << " (SH_UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(expected->width, frame.width);
    ASSERT_EQ(expected->height, frame.height);
    const Difference d = compare(frame, *expected);
    const double share = double(d.pixels) / (double(frame.width) * frame.height);
    // A 640 x 480 frame has 307200 pixels: 614 differing ones still pass, 615 do not.
    if (share > kPixelShareTolerance) {
        fs::create_directories(artifactDir_);
        const std::string base = artifactDir_ + "/" + name;
        writePictureFile(frame, base + "-actual.png", ScreenshotFormat::Png);
        writePictureFile(d.picture, base + "-difference.png", ScreenshotFormat::Png);
    }
    EXPECT_LE(share, kPixelShareTolerance) << name << ": " << d.pixels << " pixels differ; see " << artifactDir_;
}

}  // namespace sh::test
