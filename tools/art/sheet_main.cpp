// asset-sheet: contact sheets for reviewing the art.
//   asset-sheet --game DIR --pictures assets/pictures --out DIR
// Writes sheet-<picture>.png (each picture with its rectangles outlined: yellow regions the game
// reads, cyan painted button sites, magenta areas where the game draws text) and screen-<name>.png
// (the screens composed from screens.csv: backgrounds with buttons in their faded look).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "sheet_draw.h"

int main(int argc, char** argv) {
    std::string game = ".", pictures = "assets/pictures", out = "contact-sheet";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--game"))
            game = argv[i + 1];
        else if (!std::strcmp(argv[i], "--pictures"))
            pictures = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: asset-sheet --game DIR --pictures DIR --out DIR\n");
            return 2;
        }
    }
    std::vector<art::Region> regions;
    std::vector<art::FileRule> files;
    std::vector<art::Placement> placements;
    std::string error;
    if (!art::readRegions(pictures + "/regions.csv", regions, error) ||
        !art::readFileRules(pictures + "/files.csv", files, error) ||
        !art::readPlacements(pictures + "/screens.csv", placements, error)) {
        std::fprintf(stderr, "asset-sheet: %s\n", error.c_str());
        return 2;
    }
    std::filesystem::create_directories(out);
    std::map<std::string, art::Image> loaded;
    int failures = 0;
    for (const art::FileRule& rule : files) {
        if (rule.format != "png" && rule.format != "jpeg" && rule.format != "tga") continue;
        art::Image image;
        if (!art::readImage(game + "/" + rule.file, image, error)) {
            // Like the game, draw what there is: a missing picture leaves its places empty.
            std::fprintf(stderr, "asset-sheet: skipped %s\n", error.c_str());
            continue;
        }
        const std::string stem = std::filesystem::path(rule.file).stem().string();
        if (!art::drawSheet(image, regions, rule.file, out + "/sheet-" + stem + ".png", error)) {
            std::fprintf(stderr, "asset-sheet: %s\n", error.c_str());
            ++failures;
        }
        loaded[rule.file] = std::move(image);
    }
    std::set<std::string> screens;
    for (const auto& p : placements) screens.insert(p.screen);
    for (const auto& screen : screens) {
        if (!art::drawScreen(loaded, regions, placements, screen, out + "/screen-" + screen + ".png", error)) {
            std::fprintf(stderr, "asset-sheet: %s\n", error.c_str());
            ++failures;
        }
    }
    // Release the font caches the labels used, so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    std::printf("asset-sheet: %zu pictures and %zu screens written to %s\n", loaded.size(), screens.size(),
                out.c_str());
    return failures ? 1 : 0;
}
