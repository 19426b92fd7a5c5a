// The picture tables of assets/pictures: regions.csv (every rectangle) and files.csv (every file).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

// One CSV row, by column name. Lines starting with '#' and blank lines are skipped.
using CsvRow = std::map<std::string, std::string>;
bool readCsv(const std::string& path, std::vector<CsvRow>& rows, std::string& error);

struct Rect {
    int l = 0, t = 0, r = 0, b = 0;
    int width() const { return r - l; }
    int height() const { return b - t; }
    bool inside(int w, int h) const { return l >= 0 && t >= 0 && r <= w && b <= h && l < r && t < b; }
    bool overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
    bool contains(const Rect& o) const { return l <= o.l && t <= o.t && o.r <= r && o.b <= b; }
};

struct Region {
    std::string file;  // e.g. gfx/select.jpg
    std::string id;
    std::string kind;  // region, site or area
    Rect rect;
    std::string ref;    // for a site: the lit region it must line up with
    std::string flags;  // alpha, varies
    bool hasFlag(const std::string& flag) const;
};

struct FileRule {
    std::string file;
    std::string format;  // png, jpeg, tga, ogg, layout
    bool alpha = false;
    int width = 0, height = 0;
    bool exact = false;
    int renderWidth = 0, renderHeight = 0;
    std::string maker;
    int minMs = 0, maxMs = 0;
    long bytes = 0;
};

bool readRegions(const std::string& path, std::vector<Region>& regions, std::string& error);
bool readFileRules(const std::string& path, std::vector<FileRule>& files, std::string& error);

}  // namespace art
