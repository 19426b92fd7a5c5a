// The asset check: blank regions, misaligned painted buttons, layout records, sounds and the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "checks.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A game folder of the test's own with empty gfx/, data/ and snd/.
struct GameFolder : sh::test::TempFolder {
    // create_directory makes one level only, so it relies on the base class having created the
    // folder before this body runs.
    GameFolder() : TempFolder("safehands-assets") {
        for (const char* sub : {"gfx", "data", "snd"}) fs::create_directory(file(sub));
    }
};

// Rectangles are left, top, right, bottom, with right and bottom just outside the region: {0, 0,
// 40, 20} is 40 wide and 20 high. The flags stay empty, and a test that needs them sets them
// afterwards.
art::Region region(const std::string& file, const std::string& id, art::Rect r, const std::string& kind = "region",
                   const std::string& ref = "") {
    art::Region reg;
    reg.file = file;
    reg.id = id;
    reg.kind = kind;
    reg.rect = r;
    reg.ref = ref;
    return reg;
}

// Paints a grey of value v and leaves alpha as it was. Nothing is clipped, so the rectangle must
// lie inside the image.
void fill(art::Image& img, art::Rect r, std::uint8_t v) {
    for (int y = r.t; y < r.b; ++y)
        for (int x = r.l; x < r.r; ++x) {
            std::uint8_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = v;
        }
}

TEST(BlankRegions, FlatUnlessSomethingIsDrawn) {
    struct Case {
        const char* what;
        void (*paint)(art::Image&);
        bool flat;
    };
    const Case cases[] = {
        {"one fill", [](art::Image&) {}, true},
        {"fill with JPEG-like noise",
         [](art::Image& img) {
             // Only green changes, on every third pixel, to 60..66 against a ground of 60.
             // Differences this small must still count as flat.
             for (int i = 0; i < 16 * 16; i += 3) img.at(i % 16, i / 16)[1] = static_cast<std::uint8_t>(60 + i % 7);
         },
         true},
        {"a one-pixel frame",
         [](art::Image& img) {
             // Just the top row, 16 of the 256 pixels, goes from 60 to 200. A check that averaged
             // over the whole region could miss it.
             for (int x = 0; x < 16; ++x) fill(img, {x, 0, x + 1, 1}, 200);
         },
         false},
        {"fully transparent",
         [](art::Image& img) {
             // The colours stay in place under alpha 0; a region where nothing can be seen counts
             // as blank.
             for (int i = 0; i < 16 * 16; ++i) img.at(i % 16, i / 16)[3] = 0;
         },
         true},
        {"one-colour silhouette",
         [](art::Image& img) {
             // Red, green and blue are the same in every pixel and only alpha tells the opaque
             // left 8 columns from the clear right 8, so a check of colour alone would wrongly
             // call this flat.
             for (int i = 0; i < 16 * 16; ++i) img.at(i % 16, i / 16)[3] = (i % 16) < 8 ? 255 : 0;
         },
         false},
        {"a colour change of equal brightness",
         [](art::Image& img) {
             for (int y = 0; y < 16; ++y)
                 for (int x = 8; x < 16; ++x) {
                     std::uint8_t* p = img.at(x, y);
                     p[0] = 130, p[1] = 40, p[2] = 190;
                 }
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh image for every case, since paint changes it in place. The ground is an opaque
        // grey of 0x3C, which is 60.
        art::Image img = art::makeImage(16, 16, 0x3C3C3CFF);
        c.paint(img);
        EXPECT_EQ(art::isFlat(img, {0, 0, 16, 16}), c.flat) << c.what;
    }
}

// A lit button with lettering-like detail, and a sheet where its normal look is painted faded.
art::Image buttonArt(int w, int h) {
    // The detail is a diagonal pattern of blocks 3 wide and 4 high: at (6, 4), 6/3 + 4/4 = 3
    // divides by 3 and is bright, while at (9, 4) the sum is 4 and stays dark. Such edges in both
    // directions are what gives a small shift something to show up against.
    art::Image img = art::makeImage(w, h, 0x203050FF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1 || ((x / 3 + y / 4) % 3 == 0 && x > 4 && x < w - 4))
                fill(img, {x, y, x + 1, y + 1}, 230);
    return img;
}

// Mixes the colours and leaves the target's alpha alone. With alpha 0.5, a bright 230 over the
// sheet's 16 gives 8 + 115 = 123; with 1.0 the source is copied unchanged. The source must fit
// inside the target at dx, dy.
void paste(art::Image& dst, const art::Image& src, int dx, int dy, double alpha) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                std::uint8_t& d = dst.at(dx + x, dy + y)[c];
                d = static_cast<std::uint8_t>(std::lround(d * (1 - alpha) + src.at(x, y)[c] * alpha));
            }
}

TEST(PaintedSites, MustLineUpWithTheirLitCopy) {
    const art::Image lit = buttonArt(40, 20);
    for (int shift : {0, 2}) {
        art::Image sheet = art::makeImage(200, 100, 0x101010FF);
        paste(sheet, lit, 0, 0, 1.0);
        // The region table puts the site at x = 100 in both rounds, so with shift 2 the faded copy
        // starts at 102 and only the picture is out of place. Half strength also shows that a site
        // may be dimmer than its lit copy and still match.
        paste(sheet, lit, 100 + shift, 50, 0.5);
        std::map<std::string, art::Image> loaded{{"gfx/s.jpg", sheet}};
        const std::vector<art::Region> regions = {region("gfx/s.jpg", "LIT", {0, 0, 40, 20}),
                                                  region("gfx/s.jpg", "LIT-SITE", {100, 50, 140, 70}, "site", "LIT")};
        const auto problems = art::checkSites(regions, loaded);
        EXPECT_EQ(problems.empty(), shift == 0) << "shifted by " << shift;
    }
}

TEST(PictureRules, SizeAlphaAndMissingFilesAreReported) {
    const GameFolder folder;
    const fs::path dir = folder.path();
    std::string error;
    art::Image opaque = buttonArt(40, 40);
    ASSERT_TRUE(art::writePng((dir / "gfx/gloves.png").string(), opaque, error));
    art::Image half = buttonArt(40, 40);
    // One half-transparent pixel inside SPRITE (0..19 each way) is enough to break the rule that
    // it be fully opaque.
    half.at(5, 5)[3] = 100;
    // The flat square reaches 2 pixels beyond EMPTY on every side, so no lettering touches that
    // region and it must be reported as blank.
    fill(half, {24, 24, 36, 36}, 90);
    ASSERT_TRUE(art::writePng((dir / "gfx/sprite.png").string(), half, error));

    // The file on disk is 40 x 40, so a rule with the exact flag set and 32 x 32 must fail,
    // although the picture is larger than asked.
    art::FileRule exact{"gfx/gloves.png", "png", true, 32, 32, true, 32, 32, "pictures", 0, 0, 0};
    art::FileRule sprite{"gfx/sprite.png", "png", true, 40, 40, false, 64, 64, "pictures", 0, 0, 0};
    art::FileRule missing{"gfx/ball.png", "png", true, 20, 20, false, 32, 32, "pictures", 0, 0, 0};
    const std::vector<art::Region> regions = {region("gfx/sprite.png", "SPRITE", {0, 0, 20, 20}),
                                              region("gfx/sprite.png", "EMPTY", {26, 26, 34, 34})};
    std::map<std::string, art::Image> loaded;
    // Looks for the text in any of the lines, because one picture can break several rules at once
    // and the order of the reports is not under test.
    auto has = [](const std::vector<std::string>& list, const std::string& text) {
        for (const auto& line : list)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    const auto wrongSize = art::checkPicture(dir.string(), exact, regions, loaded);
    EXPECT_TRUE(has(wrongSize, "gfx/gloves.png: is 40 x 40, must be exactly 32 x 32"));
    const auto spriteProblems = art::checkPicture(dir.string(), sprite, regions, loaded);
    EXPECT_TRUE(has(spriteProblems, "SPRITE must be fully opaque"));
    EXPECT_TRUE(has(spriteProblems, "EMPTY is blank"));
    EXPECT_FALSE(has(spriteProblems, "SPRITE is blank"));
    auto pointer = region("gfx/sprite.png", "ARROW", {0, 0, 20, 20});
    pointer.flags = "alpha tip";
    EXPECT_FALSE(has(art::checkPicture(dir.string(), sprite, {pointer}, loaded), "no visible tip"));
    // The first ARROW check passes with an opaque corner pixel. Clearing just the alpha at (0, 0)
    // must turn the verdict, so that pixel is the tip. The file is written again under the same
    // name, and the check has to see the new contents even though `loaded` is shared by all the
    // calls.
    half.at(0, 0)[3] = 0;
    ASSERT_TRUE(art::writePng((dir / "gfx/sprite.png").string(), half, error));
    EXPECT_TRUE(has(art::checkPicture(dir.string(), sprite, {pointer}, loaded), "ARROW has no visible tip"));
    const auto gone = art::checkPicture(dir.string(), missing, regions, loaded);
    // A missing file gives exactly one problem, with no further complaints about its size or
    // regions.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_TRUE(has(gone, "gfx/ball.png"));
}

// Stores each value as two bytes, low byte first, and pads with zeros to the 24 bytes of a record:
// 650 is 0x028A and becomes 8A 02, and -1 becomes FF FF. More than 12 values would be cut off by
// the resize.
std::vector<std::uint8_t> record(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    out.resize(24, 0);
    return out;
}

TEST(LayoutFiles, RecordsMustReadOurRegionsAndSurviveTextMode) {
    const std::vector<art::Region> regions = {region("gfx/select.jpg", "T-A", {650, 10, 850, 54}),
                                              region("gfx/select.jpg", "T-B", {26, 0, 46, 20})};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        long size;
        const char* problem;  // nullptr: none expected
    };
    auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto empty = record({0, 0, 0, 0, 0, 0, -1, 0, 2});
    // The first four values are left, top, width and height: 650 + 200 = 850 and 10 + 44 = 54,
    // which is exactly T-A.
    const auto good = record({650, 10, 200, 44, 344, 150, 1, 1, 2});
    // y = 10 is stored as 0D 0A 00 in text mode; the reader turns it back into 10.
    auto crlf = good;
    crlf.insert(crlf.begin() + 2, 0x0D);
    // One pixel to the right of T-A, it reads 651,10-851,54, which no region has. Being close is
    // not enough.
    const auto unknown = record({651, 10, 200, 44, 344, 150, 1, 1, 2});
    // 26 is 0x1A, which ends a file read in text mode on Windows. The rectangle itself is T-B, so
    // the byte is the only thing wrong; it comes first in the second record, at offset 24.
    const auto endOfFile = record({26, 0, 20, 20, 30, 30, 1, 1, 2});
    const Case cases[] = {
        {"good", join(empty, good), 48, nullptr},
        {"value 10 stored as CR LF", join(empty, crlf), 49, nullptr},
        {"wrong size", join(empty, good), 96, "is 48 bytes, must be 96"},
        {"lit region not in the table", join(empty, unknown), 48, "record 1 reads 651,10-851,54"},
        {"0x1A byte", join(empty, endOfFile), 48, "byte 0x1A at offset 24"},
    };
    for (const Case& c : cases) {
        const GameFolder folder;
        const fs::path dir = folder.path();
        // The stream is a temporary, so the file is closed and complete before checkLayout reads
        // it. Binary mode keeps the 0x0A bytes as they are on every platform.
        std::ofstream(dir / "data/GUI2a", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        art::FileRule rule{"data/GUI2a", "layout", false, 0, 0, false, 0, 0, "fontsound", 0, 0, c.size};
        const auto problems = art::checkLayout(dir.string(), rule, regions);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems[0]);
        } else {
            ASSERT_FALSE(problems.empty()) << c.what;
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
        }
    }
}

// Encodes `ms` milliseconds of a quiet tone as Ogg Vorbis.
void writeOgg(const fs::path& path, int rate, int channels, int ms) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // ASSERT_EQ returns from the function it stands in, so writeOgg must return void, and a
    // failure here does not stop the test that called it.
    ASSERT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.3f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::ofstream out(path, std::ios::binary);
    auto writePage = [&](const ogg_page& og) {
        out.write(reinterpret_cast<const char*>(og.header), og.header_len);
        out.write(reinterpret_cast<const char*>(og.body), og.body_len);
    };
    ogg_packet h1, h2, h3;
    vorbis_analysis_headerout(&vd, &vc, &h1, &h2, &h3);
    // The three header packets go first and are flushed to pages of their own, since Ogg Vorbis
    // requires the audio to begin on a fresh page.
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_stream_packetin(&os, &h3);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) writePage(og);
    // A frame is one sample for every channel: 120 ms is 2646 frames at 22050 Hz and 5292 at 44100
    // Hz, whatever the number of channels.
    const int frames = rate * ms / 1000;
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    vorbis_analysis_wrote(&vd, frames);
    // Writing zero frames tells the encoder that the input has ended. Without it the last blocks
    // would not come out and the stream would lack its end mark.
    vorbis_analysis_wrote(&vd, 0);
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        // No packet is asked for here because the bitrate manager takes the block and hands out
        // the packets in the inner loop.
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &op)) {
            ogg_stream_packetin(&os, &op);
            while (ogg_stream_pageout(&os, &og)) writePage(og);
        }
    }
    while (ogg_stream_flush(&os, &og)) writePage(og);
    ogg_stream_clear(&os);
    // The block and the encoder state refer to what was set up before them, so they are cleared in
    // reverse order, with vorbis_info last.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

TEST(Sounds, LengthIsMeasuredInFramesWhateverTheChannels) {
    const GameFolder folder;
    const fs::path dir = folder.path();
    writeOgg(dir / "snd/mono.ogg", 22050, 1, 120);
    writeOgg(dir / "snd/stereo.ogg", 44100, 2, 120);
    std::ofstream(dir / "snd/text.ogg") << "not a sound";
    for (const char* name : {"snd/mono.ogg", "snd/stereo.ogg"}) {
        art::FileRule fits{name, "ogg", false, 0, 0, false, 0, 0, "fontsound", 100, 250, 0};
        // At 40 to 80 ms the sound is too long, and the message reveals the measured length.
        // Counting both channels of the stereo file would give 240 ms, which still fits the 100 to
        // 250 ms rule above, so only the text "lasts 120 ms" catches that mistake.
        art::FileRule tooLong{name, "ogg", false, 0, 0, false, 0, 0, "fontsound", 40, 80, 0};
        EXPECT_TRUE(art::checkSound(dir.string(), fits).empty()) << name;
        const auto problems = art::checkSound(dir.string(), tooLong);
        ASSERT_EQ(problems.size(), 1u) << name;
        EXPECT_NE(problems[0].find("lasts 120 ms"), std::string::npos) << problems[0];
    }
    art::FileRule text{"snd/text.ogg", "ogg", false, 0, 0, false, 0, 0, "fontsound", 0, 0, 0};
    const auto problems = art::checkSound(dir.string(), text);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("snd/text.ogg: missing or not Ogg Vorbis"), std::string::npos);
}

TEST(Tables, OverlapsSitesAndMinimumSizes) {
    // The first size is the minimum and the second the full picture: in a.jpg a region ending at x
    // = 110 passes the minimum of 100 but stays inside 128, while one ending at 130 lies outside
    // altogether. The two cases have different messages.
    const std::vector<art::FileRule> files = {
        {"gfx/a.jpg", "jpeg", false, 100, 100, false, 128, 128, "pictures", 0, 0, 0},
        {"gfx/b.jpg", "jpeg", false, 640, 480, false, 640, 480, "pictures", 0, 0, 0}};
    struct Case {
        const char* what;
        std::vector<art::Region> regions;
        const char* problem;
    };
    // Right and bottom edges are exclusive, so a region ending at x = 10 and one starting there
    // only touch, while {9, 9, 20, 20} shares the single pixel (9, 9) with A.
    const Case cases[] = {
        {"touching regions",
         {region("gfx/a.jpg", "A", {0, 0, 10, 10}), region("gfx/a.jpg", "B", {10, 0, 20, 10})},
         nullptr},
        {"overlap",
         {region("gfx/a.jpg", "A", {0, 0, 10, 10}), region("gfx/a.jpg", "B", {9, 9, 20, 20})},
         "A overlaps B"},
        {"shared header",
         {region("gfx/b.jpg", "N-TRBG", {0, 0, 640, 480}), region("gfx/b.jpg", "N-HEAD", {0, 0, 640, 130})},
         nullptr},
        {"areas may lie on backgrounds",
         {region("gfx/a.jpg", "A", {0, 0, 50, 50}), region("gfx/a.jpg", "T", {5, 5, 9, 9}, "area")},
         nullptr},
        {"site of another size",
         {region("gfx/a.jpg", "A", {0, 0, 10, 10}), region("gfx/b.jpg", "S", {0, 0, 11, 10}, "site", "A")},
         "site S is not the size of A"},
        {"site of nothing", {region("gfx/b.jpg", "S", {0, 0, 11, 10}, "site", "GONE")}, "unknown region GONE"},
        {"past the minimum size", {region("gfx/a.jpg", "A", {90, 0, 110, 10})}, "reaches past the file's minimum size"},
        {"outside the picture", {region("gfx/a.jpg", "A", {120, 0, 130, 10})}, "lies outside the picture"},
        {"unknown file", {region("gfx/c.jpg", "A", {0, 0, 1, 1})}, "missing from the file table"},
    };
    for (const Case& c : cases) {
        const auto problems = art::checkTables(c.regions, files);
        if (!c.problem) {
            // The message is built only when the expectation fails, so problems[0] is not read
            // from an empty list.
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems[0];
        } else {
            ASSERT_FALSE(problems.empty()) << c.what;
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
        }
    }
}

TEST(Tables, OurRegionTableIsConsistent) {
    std::vector<art::Region> regions;
    std::vector<art::FileRule> files;
    std::string error;
    // Reading must succeed before the check means anything: two empty tables would have nothing to
    // complain about.
    ASSERT_TRUE(art::readRegions(SH_PICTURES_DIR "/regions.csv", regions, error)) << error;
    ASSERT_TRUE(art::readFileRules(SH_PICTURES_DIR "/files.csv", files, error)) << error;
    // Adds one failure per problem and goes on, so a single run lists every mistake in the tables.
    for (const auto& p : art::checkTables(regions, files)) ADD_FAILURE() << p;
}

TEST(Tables, ABrokenRowNamesItsLine) {
    const GameFolder folder;
    const fs::path dir = folder.path();
    std::ofstream(dir / "r.csv") << "# comment\nfile,id,kind,l,t,r,b,ref,flags\ngfx/a.jpg,A,region,0,0,5,5,,\n"
                                    "gfx/a.jpg,B,region,0,0\n";
    std::vector<art::Region> regions;
    std::string error;
    EXPECT_FALSE(art::readRegions((dir / "r.csv").string(), regions, error));
    EXPECT_NE(error.find("r.csv:4"), std::string::npos) << error;
    // This row has all nine columns, so the failure can only come from the word in column t.
    std::ofstream(dir / "n.csv") << "file,id,kind,l,t,r,b,ref,flags\ngfx/a.jpg,A,region,0,zero,5,5,,\n";
    EXPECT_FALSE(art::readRegions((dir / "n.csv").string(), regions, error));
    EXPECT_NE(error.find("column t"), std::string::npos) << error;
}

}  // namespace
