// The drawing rules on the headless backend: tint, blending, blitEx, rectangles, lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/headless_kit.h"
#include "engine/raster.h"
#include "fixtures.h"

namespace sh {
namespace {

using Px = std::array<int, 3>;

// Each test gets a fresh fixture, so tint, pictures and pixels never carry over from one test to
// the next. The window is only 16 x 12, which keeps every expected pixel easy to work out by hand
// and its edges close enough to test clipping.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit.createWindow(16, 12, -1, true, "drawing"));
        kit.beginFrame(0, 0, 0, 1, true);
    }
    Px at(int x, int y) const {
        const std::uint8_t* p = kit.screen().pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    // Allows one step either way per channel, because half alpha over 0 or 255 gives 127.5 and may
    // land on 127 or 128. Tests whose colours are only copied compare exactly instead.
    void expectNear(Px got, Px want, int x, int y) const {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 1) << "pixel " << x << "," << y << " channel " << c;
    }
    Picture solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return kit.addPicture(test::solidImage(w, h, r, g, b, a));
    }
    HeadlessKit kit;
    static constexpr Px kBlack{0, 0, 0};
};

// A blended picture over what is below rounds src * a + dst * (1 - a) to the nearest byte, for
// every alpha over every value below, in each of the four channels on its own (the rasteriser
// blends a pixel's four bytes in one go, so a carry between them would show here).
TEST(Raster, BlendingRoundsEveryAlphaOverEveryValueBelow) {
    // Row y is the sprite's alpha. For each alpha, channels 1 and 3 run through every value below,
    // while channels 0 and 2 run through every source value over one value below.
    Image below(256, 256), sprite(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The casts wrap on purpose: 7 is odd, so x * 7 modulo 256 still gives each byte once
            // per row, in scattered order (x = 37 gives 259, stored as 3).
            const std::uint8_t s[4] = {std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(x * 7), std::uint8_t(y)};
            const std::uint8_t d[4] = {std::uint8_t(y), std::uint8_t(x ^ y), std::uint8_t(255 - y), std::uint8_t(x)};
            std::copy(s, s + 4, sprite.pixel(x, y));
            std::copy(d, d + 4, below.pixel(x, y));
        }
    // rasterQuad writes into below, so the old values needed for the expected result must be
    // copied first.
    const Image before = below;
    const Quad whole{{{0, 0}, {256, 0}, {256, 256}, {0, 256}}};
    // Source and destination are the same 256 x 256 square and the tint is white, so each pixel
    // takes exactly its own texel and only the blend changes the numbers.
    rasterQuad(below, &sprite, false, {0, 0, 256, 256}, whole, {1, 1, 1, 1}, Blend::Alpha);
    int wrong = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            for (int c = 0; c < 4; ++c) {
                const int s = sprite.pixel(x, y)[c], d = before.pixel(x, y)[c], a = y;
                // At x = 200, y = 128, channel 0 is (200 * 128 + 128 * 127) / 255 = 164.1, so 164.
                // As 255 is odd the quotient never falls on a half, and there is no tie to round
                // one way or the other.
                const long want = std::lround((s * a + d * (255 - a)) / 255.0);
                // Every mismatch is counted but only the first five are printed, since a broken
                // blend could fail at up to 262144 places.
                if (below.pixel(x, y)[c] != want && ++wrong <= 5)
                    ADD_FAILURE() << "at " << x << "," << y << " channel " << c << ": " << int(below.pixel(x, y)[c])
                                  << ", want " << want;
            }
    EXPECT_EQ(wrong, 0);
}

// Plain blits leave the tint for the next call, while blitEx, fillRect and drawLine reset it to
// white, blitEx even when it draws nothing. Drawing code that wants a tint after one of those must
// set it again.
TEST_F(Drawing, TintAfterEachOperation) {
    const Picture p = solid(2, 2, 10, 20, 30, 255);
    const Colour tinted{0.5f, 0.25f, 1, 0.75f}, white{1, 1, 1, 1};
    struct Case {
        const char* name;
        std::function<void()> draw;
        Colour after;
    };
    const Case cases[] = {
        {"blit", [&] { kit.blit(p, 0, 0, 2, 2, 0, 0); }, tinted},
        {"blitBlended", [&] { kit.blitBlended(p, 0, 0, 2, 2, 0, 0); }, tinted},
        {"blitEx", [&] { kit.blitEx(p, 0, 0, 2, 2, 0, 0, 30, 1, 1); }, white},
        {"blitEx drawing nothing", [&] { kit.blitEx(p, 0, 0, 2, 2, 0, 0, 0, 0, 1); }, white},
        {"blit of an empty picture", [&] { kit.blit(Picture{}, 0, 0, 2, 2, 0, 0); }, tinted},
        {"fillRect", [&] { kit.fillRect(0, 0, 2, 2, 0, 0, 0, 0.5f); }, white},
        {"drawLine", [&] { kit.drawLine(0, 0, 3, 3, 1, 0, 0, 1); }, white},
        {"setTint", [&] { kit.setTint(0.1f, 0.2f, 0.3f, 0.4f); }, Colour{0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const Case& c : cases) {
        // Set anew for each case, since several of them leave white behind and the next would
        // otherwise start from that.
        kit.setTint(tinted.r, tinted.g, tinted.b, tinted.a);
        c.draw();
        EXPECT_EQ(kit.tint(), c.after) << c.name;
    }
}

TEST_F(Drawing, BlitMultipliesByTintAndIgnoresAlpha) {
    // Alpha 0 would make this picture vanish if blit blended. It shows in full instead: 200 * 0.5
    // = 100, 100 * 1 = 100, 52 * 0.25 = 13.
    const Picture clear = solid(2, 2, 200, 100, 52, 0);
    kit.setTint(0.5f, 1, 0.25f, 1);
    kit.blit(clear, 0, 0, 2, 2, 3, 4);
    expectNear(at(3, 4), {100, 100, 13}, 3, 4);
    expectNear(at(4, 5), {100, 100, 13}, 4, 5);
    // The 2 x 2 picture at 3,4 covers 3..4 x 4..5, so these two are the first pixels past its
    // right and bottom edges.
    EXPECT_EQ(at(5, 4), kBlack);
    EXPECT_EQ(at(3, 6), kBlack);
}

TEST_F(Drawing, BlendedBlitsMixWithWhatIsBelow) {
    const Picture half = solid(1, 1, 200, 100, 50, 128);
    // Besides giving a white right half, this leaves the tint white, so the next two blits are
    // untinted.
    kit.fillRect(8, 0, 16, 12, 1, 1, 1, 1);
    kit.blitBlended(half, 0, 0, 1, 1, 0, 0);  // over black
    kit.blitBlended(half, 0, 0, 1, 1, 8, 0);  // over white
    kit.setTint(1, 1, 1, 0.5f);               // the tint's alpha multiplies the picture's
    kit.blitBlended(half, 0, 0, 1, 1, 1, 0);
    expectNear(at(0, 0), {100, 50, 25}, 0, 0);
    // Alpha 128 is 0.502: the picture adds 100, 50 and 25, and the white below keeps 255 * 127 /
    // 255 = 127 of itself, giving 227, 177 and 152.
    expectNear(at(8, 0), {227, 177, 152}, 8, 0);
    // The two alphas multiply to 0.502 * 0.5 = 0.251, so red is 200 * 0.251 = 50 over black.
    expectNear(at(1, 0), {50, 25, 13}, 1, 0);
}

TEST_F(Drawing, BlitExFadesWithoutTheTint) {
    const Picture opaque = solid(1, 1, 200, 100, 50, 255);
    kit.setTint(1, 0, 0, 1);
    kit.blitEx(opaque, 0, 0, 1, 1, 0, 0, 0, 1, 0.5f);  // faded: tint not applied
    // Needed again, because the blitEx before it reset the tint to white.
    kit.setTint(1, 0, 0, 1);
    kit.blitEx(opaque, 0, 0, 1, 1, 1, 0, 0, 1, 1);  // alpha 1: tint applied
    // All three channels are simply halved; had the red tint counted, green and blue would be 0.
    expectNear(at(0, 0), {100, 50, 25}, 0, 0);
    expectNear(at(1, 0), {200, 0, 0}, 1, 0);
    // Nothing at all for scale 0 or alpha 0 or less.
    kit.blitEx(opaque, 0, 0, 1, 1, 2, 0, 0, 0, 1);
    kit.blitEx(opaque, 0, 0, 1, 1, 3, 0, 0, 1, 0);
    kit.blitEx(opaque, 0, 0, 1, 1, 4, 0, 0, 1, -0.5f);
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(at(x, 0), kBlack) << x;
}

TEST_F(Drawing, BlitExTurnsAndScalesAboutTheDestinationCentre) {
    Image strip(3, 1);  // red, green, blue from left to right
    const std::uint8_t colours[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int x = 0; x < 3; ++x) std::copy_n(colours[x], 4, strip.pixel(x, 0));
    const Picture p = kit.addPicture(strip);
    // Destination 4,4..7,5 has its centre at 5.5,4.5; a quarter turn counter-clockwise stands the
    // strip up with its right end (blue) on top.
    kit.blitEx(p, 0, 0, 3, 1, 4, 4, 90, 1, 1);
    // Blue's centre starts one pixel right of the turning centre, at 6.5,4.5, and ends one above
    // it, at 5.5,3.5. Green sits on the centre and stays.
    EXPECT_EQ(at(5, 3), (Px{0, 0, 255}));
    EXPECT_EQ(at(5, 4), (Px{0, 255, 0}));
    EXPECT_EQ(at(5, 5), (Px{255, 0, 0}));
    // The strip would cover these two pixels if it were not turned.
    EXPECT_EQ(at(4, 4), kBlack);
    EXPECT_EQ(at(6, 4), kBlack);

    // Twice the size about the centre 11,9 of 10,8..12,10: 9,7..13,11, each texel 2 x 2 pixels.
    const Image grid = test::gridImage(2, 2, false);
    const Picture g = kit.addPicture(grid);
    kit.blitEx(g, 0, 0, 2, 2, 10, 8, 0, 2, 1);
    // The grid's red is 10 times the column and its green 10 times the row, so each colour names
    // the texel that reached the pixel.
    EXPECT_EQ(at(9, 7), (Px{0, 0, 100}));
    EXPECT_EQ(at(10, 8), (Px{0, 0, 100}));
    EXPECT_EQ(at(12, 10), (Px{10, 10, 100}));
    EXPECT_EQ(at(11, 7), (Px{10, 0, 100}));
    EXPECT_EQ(at(8, 7), kBlack);
    EXPECT_EQ(at(13, 11), kBlack);
}

TEST_F(Drawing, FillRectTruncatesCornersAndBlendsOnlyWhenTranslucent) {
    kit.fillRect(1.9f, 2.7f, 4.2f, 5.99f, 1, 0, 0, 1);  // pixels 1..3 x 2..4
    // Right and bottom edges are exclusive: 4.2 and 5.99 become 4 and 5, and neither column 4 nor
    // row 5 is painted.
    for (const auto& [x, y, inside] : std::vector<std::tuple<int, int, bool>>{
             {1, 2, true}, {3, 4, true}, {4, 4, false}, {3, 5, false}, {0, 2, false}, {1, 1, false}})
        EXPECT_EQ(at(x, y), (inside ? Px{255, 0, 0} : kBlack)) << x << "," << y;
    kit.fillRect(-2.5f, -1.5f, 1.9f, 1.2f, 0, 1, 0, 1);  // toward zero: -2,-1..1,1, only pixel 0,0 on screen
    EXPECT_EQ(at(0, 0), (Px{0, 255, 0}));
    EXPECT_EQ(at(1, 0), kBlack);
    EXPECT_EQ(at(0, 1), kBlack);
    kit.fillRect(1, 2, 3, 3, 1, 1, 1, 0.5f);  // over the red block
    // Red is 255 in both layers and stays so, while green and blue go half way from 0 to 255.
    expectNear(at(1, 2), {255, 128, 128}, 1, 2);
    kit.fillRect(8, 8, 20, 20, 0, 0, 1, 1);  // clipped at the window's edge
    EXPECT_EQ(at(15, 11), (Px{0, 0, 255}));
}

TEST_F(Drawing, LinesLeaveOutTheirLastPixelAndBlend) {
    kit.drawLine(2, 3, 6, 3, 0, 1, 0, 1);
    for (int x = 2; x <= 5; ++x) EXPECT_EQ(at(x, 3), (Px{0, 255, 0})) << x;
    EXPECT_EQ(at(6, 3), kBlack);
    EXPECT_EQ(at(1, 3), kBlack);
    kit.drawLine(1, 6, 4, 9, 1, 1, 1, 0.5f);
    for (int i = 0; i < 3; ++i) expectNear(at(1 + i, 6 + i), {128, 128, 128}, 1 + i, 6 + i);
    // The diagonal runs through 1,6 then 2,7 then 3,8 and leaves out its end 4,9. It takes one
    // pixel per step, so 2,6 beside it stays black.
    EXPECT_EQ(at(4, 9), kBlack);
    EXPECT_EQ(at(2, 6), kBlack);
}

TEST_F(Drawing, EmptyOutsideAndStalePicturesDrawNothing) {
    Picture p = solid(2, 2, 255, 255, 255, 255);
    kit.blitBlended(p, 0, 0, 4, 2, 0, 0);  // the right half of the source lies outside the picture
    EXPECT_EQ(at(1, 0), (Px{255, 255, 255}));
    EXPECT_EQ(at(2, 0), kBlack);
    // freePicture empties only the handle it is given. The copy still looks valid, so the kit
    // itself has to notice that its picture is gone.
    Picture copy = p;
    kit.freePicture(p);
    EXPECT_FALSE(p);
    kit.blit(copy, 0, 0, 2, 2, 5, 5);
    EXPECT_EQ(at(5, 5), kBlack);
    const Picture old = solid(1, 1, 255, 255, 255, 255);
    kit.destroyWindow();
    ASSERT_TRUE(kit.createWindow(16, 12, -1, true, "again"));
    kit.beginFrame(0, 0, 0, 1, true);
    // A handle from the destroyed window must not draw in the new one, though the kit is the same
    // object.
    kit.blit(old, 0, 0, 1, 1, 0, 0);
    EXPECT_EQ(at(0, 0), kBlack);
}

TEST_F(Drawing, ViewOffsetMovesEverything) {
    // The first two arguments shift all later drawing by 2,1: the picture at 0,0 lands on 2,1 and
    // the rectangle at 0,2 on 2,3.
    kit.beginFrame(2, 1, 0, 1, false);
    kit.blit(solid(1, 1, 9, 9, 9, 255), 0, 0, 1, 1, 0, 0);
    kit.fillRect(0, 2, 1, 3, 1, 1, 1, 1);
    EXPECT_EQ(at(2, 1), (Px{9, 9, 9}));
    EXPECT_EQ(at(2, 3), (Px{255, 255, 255}));
    EXPECT_EQ(at(0, 0), kBlack);
}

}  // namespace
}  // namespace sh
