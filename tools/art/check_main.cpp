// asset-check: verifies every picture, font, sound and layout file of the game folder.
//   asset-check [--game DIR] [--regions regions.csv] [--files files.csv]
#include <cstdio>
#include <cstring>
#include <string>

#include "checks.h"

// Exits 0 when no problem was found, 1 when the game folder or the tables have problems, and 2
// when the options or the tables could not be read, so a script can tell a bad asset from a bad
// call.
int main(int argc, char** argv) {
    std::string game = ".", regionsPath = "regions.csv", filesPath = "files.csv";
    // Options come in name and value pairs; the bound ensures that argv[i + 1] exists.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--game"))
            game = argv[i + 1];
        else if (!std::strcmp(argv[i], "--regions"))
            regionsPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--files"))
            filesPath = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: asset-check [--game DIR] [--regions CSV] [--files CSV]\n");
            return 2;
        }
    }
    std::vector<art::Region> regions;
    std::vector<art::FileRule> files;
    std::string error;
    // The second table is not read if the first fails, so error belongs to the table that stopped
    // the run.
    if (!art::readRegions(regionsPath, regions, error) || !art::readFileRules(filesPath, files, error)) {
        std::fprintf(stderr, "asset-check: %s\n", error.c_str());
        return 2;
    }
    // Problems go to standard output, one per line, while usage and table errors go to standard
    // error.
    const auto problems = art::checkAll(game, regions, files);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("asset-check: %zu files, %zu rectangles, %zu problems\n", files.size(), regions.size(),
                problems.size());
    return problems.empty() ? 0 : 1;
}
