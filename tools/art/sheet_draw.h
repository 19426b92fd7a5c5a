// Drawing for the contact sheet: pictures with their rectangles outlined, and screens composed
// from the sheets the way the game draws them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image_io.h"
#include "tables.h"

namespace art {

struct Placement {
    std::string screen;
    std::string id;    // region to draw
    int x = 0, y = 0;  // screen position
    double alpha = 1;  // 1 = opaque or lit; below 1 = faded
    int cutW = 0;      // >0: only the left cutW columns (bars read with a moving right edge)
    int cutH = 0;      // >0: only the bottom cutH rows (the condition gauge)
};

bool readPlacements(const std::string& path, std::vector<Placement>& out, std::string& error);

// The picture at 1:1 with every rectangle of the table outlined and labelled, on a grey margin.
bool drawSheet(const Image& picture, const std::vector<Region>& regions, const std::string& file,
               const std::string& outPath, std::string& error);
// One screen of 640 x 480 (400 x 300 for the launcher) composed from the placements in order.
bool drawScreen(const std::map<std::string, Image>& pictures, const std::vector<Region>& regions,
                const std::vector<Placement>& placements, const std::string& screen, const std::string& outPath,
                std::string& error);

}  // namespace art
