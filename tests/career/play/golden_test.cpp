// Golden images of the title menu, both new-career pages and the career main screen, drawn by the
// headless kit from the built pictures, fonts and world data. A frame may differ from its golden
// picture by a few levels per channel on a few pixels; anything more fails and leaves the frame
// and a difference picture in the build tree. SH_UPDATE_GOLDEN=1 writes the frames as the new
// goldens, with a fingerprint of the files they were drawn from: when those files have changed
// since, the comparison would only measure the new artwork, so the test is skipped with a note
// until someone has looked at the new frames and written them again.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "career/title_screen.h"
#include "engine/picture_io.h"
#include "support/play_fixture.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

constexpr int kLevelTolerance = 8;              // per channel
constexpr double kPixelShareTolerance = 0.002;  // share of pixels beyond it

// What the frames are drawn from, besides the code.
constexpr const char* kInputs[] = {"gfx/select.jpg", "gfx/main.jpg", "gfx/main2.jpg",    "gfx/gface6.jpg",
                                   "gfx/fonts.png",  "gfx/font.png", "gfx/pointer2.png", "gfx/Pointer_s.tga",
                                   "data/GUI2a",     "data/GUI2b",   "data/teams.ini"};

// FNV-1a over each file's bytes, one line per file.
std::string fingerprintOfInputs() {
    std::ostringstream out;
    for (const char* name : kInputs) {
        std::ifstream in(std::string(SH_GAME_DIR) + "/" + name, std::ios::binary);
        std::uint64_t h = 1469598103934665603ull;
        for (char c; in.get(c);) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        out << name << ' ' << std::hex << h << '\n';
    }
    return out.str();
}

const std::string kFingerprintFile = std::string(SH_GOLDEN_DIR) + "/inputs.txt";

bool updating() {
    const char* update = std::getenv("SH_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

struct Difference {
    long pixels = 0;
    Image picture;
};

Difference compare(const Image& a, const Image& b) {
    Difference d;
    d.picture = Image(a.width, a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.pixel(x, y)[c] - b.pixel(x, y)[c]));
            if (worst > kLevelTolerance) ++d.pixels;
            std::uint8_t* p = d.picture.pixel(x, y);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::min(255, worst * 4));
            p[3] = 255;
        }
    return d;
}

class Golden : public test::PlayTest {
protected:
    // The pointer is parked where it lights nothing and changes no hint.
    void parkPointer() {
        kit.atTime(kit.nowMs() + 1, input::move(2, 470));
        runScript(3);
    }

    void SetUp() override {
        if (updating()) {
            std::ofstream(kFingerprintFile) << fingerprintOfInputs();
            return;
        }
        std::ifstream in(kFingerprintFile);
        const std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (recorded != fingerprintOfInputs())
            GTEST_SKIP() << "the pictures, fonts or data changed since the golden pictures were made: look at the "
                            "new frames (SH_UPDATE_GOLDEN=1 writes them into "
                         << SH_GOLDEN_DIR << ") and commit them";
    }

    void expectGolden(const std::string& name) {
        const Image& frame = kit.lastFrame();
        const std::string golden = std::string(SH_GOLDEN_DIR) + "/" + name + ".png";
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
        if (share > kPixelShareTolerance) {
            fs::create_directories(SH_ARTIFACT_DIR);
            const std::string base = std::string(SH_ARTIFACT_DIR) + "/" + name;
            writePictureFile(frame, base + "-actual.png", ScreenshotFormat::Png);
            writePictureFile(d.picture, base + "-difference.png", ScreenshotFormat::Png);
        }
        EXPECT_LE(share, kPixelShareTolerance) << name << ": " << d.pixels << " pixels differ; see " << SH_ARTIFACT_DIR;
    }
};

// One run through the pages, so each picture shows the state the player reaches.
TEST_F(Golden, TitleNewCareerPagesAndMainScreen) {
    openTitle();
    parkPointer();
    expectGolden("title_menu");

    clickItem(1);
    ASSERT_TRUE(holdItemUntil(5, [this] { return career().handling == 50; }));
    ASSERT_TRUE(holdItemUntil(6, [this] { return career().reflexes == 35; }));
    ASSERT_TRUE(holdItemUntil(7, [this] { return game().state<TitleState>().creation.skillPool == 0; }));
    for (int i = 0; i < 6; ++i) clickItem(14, 400);
    kit.atTime(kit.nowMs() + 1, input::move(300, 220));  // holds the HANDLING label: its help panel
    kit.atTime(kit.nowMs() + 20, input::leftDown());
    kit.atTime(kit.nowMs() + 60, input::leftUp());
    runScript();
    parkPointer();
    expectGolden("keeper_creation");

    clickItem(16);
    typeText("Sam Gloves");
    clickItem(5);  // ITALY
    click(511, 225);
    kit.atTime(kit.nowMs() + 1, input::move(511, 250));  // the next row lit in yellow
    runScript(3);
    shell().text.caretVisible = true;
    shell().text.caretBlinkTime = kit.nowMs();
    runFrames(1);
    expectGolden("name_and_club");

    clickItem(9);
    ASSERT_EQ(shell().currentScreen, ScreenId::CareerMain);
    parkPointer();
    expectGolden("career_main_tutorial");
    click(300, 120);
    parkPointer();
    expectGolden("career_main");
}

}  // namespace
}  // namespace sh
