// Picture files as the game reads them: JPEG without chroma smearing, TGA in either row order,
// and damaged files refused with a message instead of a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "image_io.h"
#include "support/temp_folder.h"

namespace {

// Columns of pure red and pure blue, one pixel wide: the worst case for chroma subsampling.
art::Image stripes(int w, int h) {
    art::Image img = art::makeImage(w, h, 0x000000FF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = img.at(x, y);
            p[0] = x % 2 ? 0 : 255;
            p[2] = x % 2 ? 255 : 0;
        }
    return img;
}

TEST(PictureFiles, JpegKeepsOnePixelColourDetail) {
    const sh::test::TempFolder folder("safehands-art");
    const std::string path = folder.file("stripes.jpg");
    std::string error;
    ASSERT_TRUE(art::writeJpeg(path, stripes(32, 16), 96, error)) << error;
    art::Image back;
    ASSERT_TRUE(art::readImage(path, back, error)) << error;
    EXPECT_EQ(back.width, 32);
    EXPECT_EQ(back.height, 16);
    EXPECT_FALSE(back.hasAlpha);
    for (int x = 4; x < 28; ++x) {
        const std::uint8_t* p = back.at(x, 8);
        const int red = p[0], blue = p[2];
        if (x % 2 == 0)
            EXPECT_GT(red - blue, 150) << "column " << x;
        else
            EXPECT_GT(blue - red, 150) << "column " << x;
    }
}

TEST(PictureFiles, TgaIsWrittenTopDownWithEightAlphaBits) {
    art::Image img = art::makeImage(3, 2, 0x10203040);
    img.at(2, 1)[0] = 200;
    img.at(0, 0)[3] = 0;
    const sh::test::TempFolder folder("safehands-art");
    const std::string path = folder.file("pointer.tga");
    std::string error;
    ASSERT_TRUE(art::writeTga(path, img, error)) << error;
    art::TgaInfo info;
    ASSERT_TRUE(art::readTgaInfo(path, info, error)) << error;
    EXPECT_EQ(info.imageType, 2);
    EXPECT_EQ(info.bitsPerPixel, 32);
    EXPECT_EQ(info.alphaBits, 8);
    EXPECT_TRUE(info.topDown);
    art::Image back;
    ASSERT_TRUE(art::readTga(path, back, error)) << error;
    EXPECT_TRUE(back.hasAlpha);
    EXPECT_EQ(back.rgba, img.rgba);
}

TEST(PictureFiles, BottomUpTgaIsTurnedTheRightWayUp) {
    // 1 x 2 picture stored bottom row first (no origin bit): file rows are blue, then red.
    const std::uint8_t bytes[] = {0, 0, 2,   0,  0, 0,  0,    0,   0, 0, 0,
                                  0, 1, 0,   2,  0, 32, 0x08, 255, 0, 0, 255,  // bottom row: blue (stored B, G, R, A)
                                  0, 0, 255, 255};                             // top row: red
    const sh::test::TempFolder folder("safehands-art");
    const std::string path = folder.file("bottomup.tga");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    art::Image img;
    std::string error;
    ASSERT_TRUE(art::readTga(path, img, error)) << error;
    EXPECT_EQ(img.at(0, 0)[0], 255);  // top: red
    EXPECT_EQ(img.at(0, 1)[2], 255);  // bottom: blue
}

TEST(PictureFiles, DamagedFilesAreRefusedWithTheirName) {
    const sh::test::TempFolder folder("safehands-art");
    const art::Image img = stripes(40, 30);
    for (const char* ext : {"png", "jpg", "tga"}) {
        SCOPED_TRACE(ext);
        const std::string path = folder.file(std::string("damaged.") + ext);
        std::string error;
        ASSERT_TRUE(art::writeImage(path, img, error)) << error;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
        art::Image back;
        error.clear();
        EXPECT_FALSE(art::readImage(path, back, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    art::Image back;
    std::string error;
    EXPECT_FALSE(art::readImage(folder.file("never-written.png"), back, error));
    EXPECT_NE(error.find("never-written.png"), std::string::npos);
}

}  // namespace
