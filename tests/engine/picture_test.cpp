// Picture decoding and writing: hand-made TGA bytes, round trips through each writer, damaged files.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "engine/picture_io.h"
#include "fixtures.h"
#include "support/temp_folder.h"

namespace sh {
namespace {

using Px = std::array<int, 4>;

// Widens the channels to int, so Px literals can hold expressions such as a ? 128 : 255, which
// would be a narrowing error in a byte array.
Px at(const Image& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// A 2 x 2 TGA whose pixels, as seen on screen, are red, green / blue, white (top row first).
std::vector<std::uint8_t> tga(int type, int bits, bool topDown) {
    // The 18-byte TGA header, with little-endian sizes: the image type at byte 2, width at 12,
    // height at 14, bits per pixel at 16 and the descriptor at 17, whose bit 0x20 says that the
    // top row is stored first. Other tests patch these offsets directly, so the layout must stay
    // as it is.
    std::vector<std::uint8_t> b = {0,
                                   0,
                                   static_cast<std::uint8_t>(type),
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   2,
                                   0,
                                   2,
                                   0,
                                   static_cast<std::uint8_t>(bits),
                                   static_cast<std::uint8_t>(topDown ? 0x20 : 0)};
    const std::uint8_t alpha[4] = {255, 128, 64, 0};
    // TGA stores blue first, so {0, 0, 255} is red. This table and alpha share one index, the
    // pixel's place on screen: 0 and 1 on top, 2 and 3 below.
    const std::uint8_t bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
    const int rows[2][2] = {{0, 1}, {2, 3}};
    for (int r = 0; r < 2; ++r) {
        // A bottom-up file stores the lower row first: with topDown false, r = 0 picks rows[1],
        // which is blue and white. The picture on screen is therefore the same for both origins.
        const int* row = rows[topDown ? r : 1 - r];
        // The packet byte holds the count minus one, with its top bit clear for raw pixels, so 1
        // means two. Each row gets its own packet, so none crosses a row boundary.
        if (type == 10) b.push_back(1);  // a raw packet of two pixels
        for (int c = 0; c < 2; ++c) {
            b.insert(b.end(), bgr[row[c]], bgr[row[c]] + 3);
            if (bits == 32) b.push_back(alpha[row[c]]);
        }
    }
    return b;
}

TEST(Tga, DecodesBothOriginsAndCompression) {
    struct Case {
        int type, bits;
        bool topDown;
    };
    // Raw and run-length types are each tried with both bit depths and both origins, though not in
    // every combination. All must decode to the same colours, which is why one set of expectations
    // serves them all.
    for (const Case c :
         {Case{2, 24, false}, Case{2, 24, true}, Case{2, 32, false}, Case{10, 32, true}, Case{10, 24, false}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " bits " << c.bits << " topDown " << c.topDown);
        const auto image = decodeTga(tga(c.type, c.bits, c.topDown));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 2);
        EXPECT_EQ(image->hasAlpha, c.bits == 32);
        const bool a = c.bits == 32;
        EXPECT_EQ(at(*image, 0, 0), (Px{255, 0, 0, 255}));
        // Without an alpha channel in the file a pixel must come back opaque, so 128 is expected
        // only from the 32-bit cases. The red pixel above needs no such choice, as its stored
        // alpha is 255 anyway.
        EXPECT_EQ(at(*image, 1, 0), (Px{0, 255, 0, a ? 128 : 255}));
        EXPECT_EQ(at(*image, 0, 1), (Px{0, 0, 255, a ? 64 : 255}));
        EXPECT_EQ(at(*image, 1, 1), (Px{255, 255, 255, a ? 0 : 255}));
    }
}

// The packet byte 0x82 has its top bit set for a run and 2 in its low seven bits, which means 2 +
// 1 = 3 copies. The one stored pixel is 200, 100, 50 in blue, green, red order, so all three must
// read 50, 100, 200 with alpha 255.
TEST(Tga, RunLengthPacketRepeatsOnePixel) {
    // 3 x 1, one run packet of three grey-blue pixels.
    const std::vector<std::uint8_t> b = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 24, 0x20, 0x82, 200, 100, 50};
    const auto image = decodeTga(b);
    ASSERT_TRUE(image);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(at(*image, x, 0), (Px{50, 100, 200, 255}));
}

TEST(Pictures, DamagedFilesAreRefused) {
    std::vector<std::uint8_t> truncated = tga(2, 32, true);
    // The file has 18 + 4 * 4 = 34 bytes. Dropping one loses just the last pixel's alpha, the
    // smallest cut there is.
    truncated.pop_back();
    std::vector<std::uint8_t> huge = tga(2, 24, true);
    // Both sides become 65535 while the pixel data stays that of a 2 x 2 picture.
    huge[12] = 0xFF, huge[13] = 0xFF, huge[14] = 0xFF, huge[15] = 0xFF;
    std::vector<std::uint8_t> colourMapped = tga(2, 24, true);
    // Byte 1 announces a colour map, while the image type at byte 2 still says true colour.
    colourMapped[1] = 1;
    std::vector<std::uint8_t> rleCut = tga(10, 32, true);
    // Five bytes take the whole last pixel and the alpha of the one before it, so the second row's
    // packet promises two pixels and holds neither in full.
    rleCut.resize(rleCut.size() - 5);
    for (const auto& bytes : {truncated, huge, colourMapped, rleCut}) EXPECT_FALSE(decodeTga(bytes));

    // Only the first four bytes match the PNG signature. The same bytes serve the BMP decoder
    // below, since they do not begin with "BM".
    const std::vector<std::uint8_t> noise = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    EXPECT_FALSE(decodePng(noise));
    // A valid JPEG start whose first segment gives a length of 16, but the bytes end after its
    // four letters.
    const std::vector<std::uint8_t> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'};
    EXPECT_FALSE(decodeJpeg(jpegStart));
    EXPECT_FALSE(decodeBmp(noise));
}

// The CRC of PNG chunks (ISO 3309), so a test can patch a header and keep the file readable.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    // Starting from all ones and inverting at the end are both part of the PNG checksum; without
    // either, the patched chunks would fail their check. Zero bytes of input give 0. Being in this
    // namespace, the function is found before zlib's own crc32.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The mask 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only when a one is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Overwrites in place and never grows the vector, so at + bytes must lie within it, and bytes may
// be at most 4. Bits of v that do not fit are dropped. For v = 0x1234 and two bytes, the shifts
// are 8 and 0, which store 0x12 and then 0x34.
void putBigEndian(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * (bytes - 1 - i)));
}

// A PNG's header claiming width x height; its chunk CRC made to match.
std::vector<std::uint8_t> pngClaiming(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    // The signature takes 8 bytes, then come the chunk's length and its type at 12, so width is at
    // 16 and height at 20. The argument is a copy, which leaves the caller's good file usable for
    // further cases.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12, but not the length.
    // It must be computed after both sides are written, or a decoder could refuse the file for its
    // checksum and never reach the size.
    putBigEndian(png, 29, crc32(&png[12], 17), 4);
    return png;
}

// A whole PNG: a grey 1-bit header of width x height and one IDAT of the given filtered bytes.
std::vector<std::uint8_t> greyPng(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Appends one chunk to out: length, type, data, checksum. The length counts the data alone,
    // while the checksum covers type and data, so it starts at byte 4 and is written last.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> c(4 + 4 + data.size() + 4);
        putBigEndian(c, 0, static_cast<std::uint32_t>(data.size()), 4);
        std::memcpy(&c[4], type, 4);
        std::copy(data.begin(), data.end(), c.begin() + 8);
        putBigEndian(c, 8 + data.size(), crc32(&c[4], 4 + data.size()), 4);
        out.insert(out.end(), c.begin(), c.end());
    };
    // The bytes not set below stay zero, which in a PNG header means grey, the standard
    // compression and filtering, and no interlacing.
    std::vector<std::uint8_t> header(13, 0);
    putBigEndian(header, 0, width, 4);
    putBigEndian(header, 4, height, 4);
    header[8] = 1;  // one bit a pixel, grey
    chunk("IHDR", header);
    // packed goes in as the buffer's capacity and comes out as the compressed size. The resize
    // after compress2 is needed, or the chunk would carry unused bytes at its end.
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> idat(packed);
    compress2(idat.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), 9);
    idat.resize(packed);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return out;
}

// A progressive JPEG of noise, width x height, written by libjpeg: many coefficients to keep.
std::vector<std::uint8_t> progressiveJpeg(int width, int height) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // A null buffer makes libjpeg allocate its own and enlarge it as needed. Ownership passes to
    // this function, which has to free it.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so they come after it is set; quality and
    // progression then change those defaults and must follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    // The fixed seed gives the same noise in every run, so the size of the file and the outcome of
    // its tests do not vary.
    std::mt19937 noise(7);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        for (unsigned char& v : row) v = static_cast<unsigned char>(noise());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // out and size are final only once jpeg_finish_compress has flushed the last data. Destroying
    // the compressor does not release the buffer, hence the separate free.
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    jpeg_destroy_compress(&info);
    return bytes;
}

// A JPEG's frame header (baseline SOF0 or progressive SOF2) claiming width x height.
std::vector<std::uint8_t> jpegClaiming(std::vector<std::uint8_t> jpeg, std::uint32_t width, std::uint32_t height) {
    // After the two marker bytes come a 2-byte length and a precision byte, so height is at i + 5
    // and width, in second place, at i + 7. The loop bound keeps both inside the file. Only the
    // first match is patched, and a file without one is returned unchanged.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            putBigEndian(jpeg, i + 5, height, 2);
            putBigEndian(jpeg, i + 7, width, 2);
            break;
        }
    return jpeg;
}

// Headers that ask for more than the game ships or the file's bytes can hold are refused before
// the picture is allocated; a cut-off JPEG is damage, not a picture with a grey bottom.
TEST(Pictures, HeadersAskingForTooMuchAndCutFilesAreRefusedWithTheReason) {
    test::TempFolder folder{"sh-headers"};
    ASSERT_TRUE(writePictureFile(test::gridImage(16, 16), folder.file("a.png"), ScreenshotFormat::Png));
    ASSERT_TRUE(writePictureFile(test::gridImage(16, 16), folder.file("a.jpg"), ScreenshotFormat::Jpeg));
    const auto png = readWholeFile(folder.file("a.png")), jpeg = readWholeFile(folder.file("a.jpg"));
    ASSERT_TRUE(png && jpeg);
    std::vector<std::uint8_t> tgaHuge = tga(2, 24, true), tgaBig = tga(2, 24, true), rleBig = tga(10, 24, true);
    tgaHuge.resize(18);  // an 18-byte header claiming 16 384 x 16 384
    // Little-endian 0x4000 is 16384, and 0x0FA0 in the next two patches is 4000.
    tgaHuge[12] = 0x00, tgaHuge[13] = 0x40, tgaHuge[14] = 0x00, tgaHuge[15] = 0x40;
    tgaBig[12] = 0xA0, tgaBig[13] = 0x0F, tgaBig[14] = 0xA0, tgaBig[15] = 0x0F;  // 4000 x 4000
    rleBig[12] = 0xA0, rleBig[13] = 0x0F, rleBig[14] = 0xA0, rleBig[15] = 0x0F;
    const std::vector<std::uint8_t> progressive = progressiveJpeg(128, 128);
    // Two thirds of the file keeps the headers and loses the end of the picture data.
    std::vector<std::uint8_t> jpegCut(jpeg->begin(), jpeg->begin() + static_cast<long>(jpeg->size() * 2 / 3));
    // The decoders share one signature, so a plain function pointer lets a single loop run them
    // all. reason is just a part of the expected message.
    struct Case {
        const char* what;
        std::optional<Image> (*decode)(std::span<const std::uint8_t>, std::string*);
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The minimum sizes can be worked out. A 4000 x 4000 TGA at 3 bytes a pixel needs 48 000 000
    // bytes. With run packets of at most 128 pixels in 4 bytes it needs 16 000 000 / 128 * 4 = 500
    // 000. A 1-bit PNG row 4096 wide takes 512 bytes and a filter byte, so 4096 rows need 513 *
    // 4096 = 2 101 248.
    const Case cases[] = {
        {"png 16384", decodePng, pngClaiming(*png, 16384, 16384), "sides are limited to 4096"},
        {"png 4096", decodePng, pngClaiming(*png, 4096, 4096), "claims 4096 x 4096 pixels, which need at least"},
        {"png 0", decodePng, pngClaiming(*png, 0, 16), "not a readable PNG"},
        {"png cut", decodePng, std::vector<std::uint8_t>(png->begin(), png->begin() + 60), "pixel data is cut short"},
        // 2 KB that pass the bytes check, but inflate to 4 KB less than 4096 x 4096 needs.
        {"png 4096 short", decodePng, greyPng(4096, 4096, std::vector<std::uint8_t>(4096 * 513 - 4096)),
         "its pixel data is cut short (2 097 152 bytes of 2 101 248 bytes)"},
        {"jpeg 16384", decodeJpeg, jpegClaiming(*jpeg, 16384, 16384), "sides are limited to 4096"},
        {"jpeg 4096", decodeJpeg, jpegClaiming(*jpeg, 4096, 4096), "claims 4096 x 4096 pixels, which need at least"},
        {"jpeg cut", decodeJpeg, jpegCut, "damaged JPEG (Premature end of JPEG file)"},
        // Found by the fuzzer: 96 bytes of arithmetic-coded JPEG that libjpeg decodes to 1025 x 48.
        {"arithmetic", decodeJpeg,
         readWholeFile(SH_SOURCE_DIR "/tests/fuzz/corpus/jpeg/arithmetic_without_data").value(),
         "an arithmetic-coded JPEG, which the game does not read"},
        // Bytes enough for the pixels, not for the 25 MB of coefficients a progressive 2048 x 2048 keeps.
        {"progressive 2048", decodeJpeg, jpegClaiming(progressive, 2048, 2048),
         "a progressive JPEG that needs more memory than its"},
        {"tga 16384", decodeTga, tgaHuge, "a picture of 16384 x 16384 pixels; sides are limited to 4096"},
        {"tga 4000", decodeTga, tgaBig, "claims 4000 x 4000 pixels, which need at least 48 000 000 bytes"},
        {"tga rle 4000", decodeTga, rleBig, "claims 4000 x 4000 pixels, which need at least 500 000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh string for each case, so a decoder that gives no reason cannot pass on the text
        // of the one before.
        std::string reason;
        EXPECT_FALSE(c.decode(c.bytes, &reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    // The unpatched files decode: the refusals come from what was patched.
    EXPECT_TRUE(decodePng(*png));
    EXPECT_TRUE(decodeJpeg(*jpeg));
    EXPECT_TRUE(decodeJpeg(progressive));
    // Checks greyPng itself: 64 pixels at one bit are 8 bytes, plus the filter byte makes 9 a row.
    // Without this, its short case above might be refused for a badly built file.
    const auto whole = decodePng(greyPng(64, 32, std::vector<std::uint8_t>(32 * 9)));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 64);
}

// The test framework builds a new fixture object for each test, so the tests do not share a folder
// object and may reuse file names.
class WrittenPictures : public testing::Test {
protected:
    test::TempFolder folder{"sh-pictures"};
};

TEST_F(WrittenPictures, LosslessFormatsRoundTrip) {
    // An odd width makes BMP rows padded.
    const Image rgba = test::gridImage(5, 3, true);
    const Image rgb = test::gridImage(5, 3, false);
    // image is a reference, so the two pictures above must outlive the cases. The names mix upper
    // and lower case because the loader gets only the path, and has to accept .PNG and .Tga as
    // well.
    struct Case {
        const char* name;
        ScreenshotFormat format;
        const Image& image;
        bool keepsAlpha;
    };
    for (const Case& c :
         {Case{"a.png", ScreenshotFormat::Png, rgba, true}, Case{"b.PNG", ScreenshotFormat::Png, rgb, false},
          Case{"c.tga", ScreenshotFormat::Tga, rgba, true}, Case{"d.Tga", ScreenshotFormat::Tga, rgb, false},
          Case{"e.bmp", ScreenshotFormat::Bmp, rgba, false}}) {
        SCOPED_TRACE(c.name);
        // The writer is told the format, while the loader is not. The name and the format of a
        // case must therefore agree.
        ASSERT_TRUE(writePictureFile(c.image, folder.file(c.name), c.format));
        const auto back = loadPictureFile(folder.file(c.name));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width, 5);
        ASSERT_EQ(back->height, 3);
        EXPECT_EQ(back->hasAlpha, c.keepsAlpha);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                Px want = at(c.image, x, y);
                // Where alpha is not kept, the loaded picture must be opaque whatever the source
                // held, as with the BMP written from a picture with alpha.
                if (!c.keepsAlpha) want[3] = 255;
                EXPECT_EQ(at(*back, x, y), want) << x << "," << y;
            }
    }
}

TEST_F(WrittenPictures, JpegIsCloseAndOpaque) {
    Image image(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // The largest values are 31 * 8 = 248 and 15 * 16 = 240, so nothing wraps and the
            // slopes stay smooth, which suits JPEG. Alpha 7 is far from opaque, so the last check
            // would notice if it were carried through.
            p[0] = static_cast<std::uint8_t>(x * 8), p[1] = static_cast<std::uint8_t>(y * 16), p[2] = 90, p[3] = 7;
        }
    ASSERT_TRUE(writePictureFile(image, folder.file("shot.JPG"), ScreenshotFormat::Jpeg));
    const auto back = loadPictureFile(folder.file("shot.JPG"));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->hasAlpha);
    int worst = 0;
    // JPEG is lossy, so the test takes the largest difference over all colour channels and bounds
    // that, instead of asking for equal pixels. Alpha is left out here and checked on its own.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(at(*back, x, y)[c] - at(image, x, y)[c]));
    EXPECT_LE(worst, 12);
    EXPECT_EQ(at(*back, 3, 3)[3], 255);
}

TEST_F(WrittenPictures, LoaderRefusesUnknownMissingAndMislabelled) {
    ASSERT_TRUE(writePictureFile(test::gridImage(2, 2), folder.file("real.png"), ScreenshotFormat::Png));
    // Sound PNG bytes under a .jpg name. The load must fail, so the loader may not fall back on
    // what the content looks like.
    std::filesystem::copy_file(folder.file("real.png"), folder.file("fake.jpg"));
    EXPECT_FALSE(loadPictureFile(folder.file("real.gif")));
    EXPECT_FALSE(loadPictureFile(folder.file("missing.png")));
    EXPECT_FALSE(loadPictureFile(folder.file("fake.jpg")));
    EXPECT_FALSE(loadPictureFile(folder.path()));
}

// Each target pixel maps back by the ratio of the sizes, rounded down. Going from 4 x 2 to 8 x 4,
// (7, 3) comes from (3, 1) and (2, 1) from (1, 0), since 1 * 2 / 4 is 0. Shrinking to 2 x 1, x = 1
// comes from 1 * 4 / 2 = 2.
TEST(Pictures, ScaleNearestPicksSourcePixels) {
    const Image image = test::gridImage(4, 2);
    const Image big = scaleNearest(image, 8, 4);
    EXPECT_EQ(at(big, 7, 3), at(image, 3, 1));
    EXPECT_EQ(at(big, 2, 1), at(image, 1, 0));
    const Image small = scaleNearest(image, 2, 1);
    EXPECT_EQ(at(small, 1, 0), at(image, 2, 0));
}

}  // namespace
}  // namespace sh
