// The asset check: every file the game reads exists, decodes, has its size and alpha, and every
// rectangle of our pictures shows something. Each problem is one line naming the file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image_io.h"
#include "tables.h"

namespace art {

// Luminance spread (max - min) at or below which a rectangle counts as one flat colour.
// JPEG noise on a flat fill stays well under it.
constexpr int kFlatSpread = 24;

bool isFlat(const Image& image, const Rect& rect);
bool isFullyOpaque(const Image& image, const Rect& rect);
bool isFullyTransparent(const Image& image, const Rect& rect);
// Normalised cross-correlation of the luminance of two equally sized rectangles (-1..1).
double correlation(const Image& a, const Rect& ra, const Image& b, const Rect& rb);
// A painted normal look must line up with its lit copy; shifted by a pixel or two it drops well below.
constexpr double kSiteCorrelation = 0.6;

// Table sanity: rectangles inside their pictures, no overlaps except those the game intends, sites
// matching their lit regions' sizes.
std::vector<std::string> checkTables(const std::vector<Region>& regions, const std::vector<FileRule>& files);

std::vector<std::string> checkPicture(const std::string& gameDir, const FileRule& rule,
                                      const std::vector<Region>& regions, std::map<std::string, Image>& loaded);
std::vector<std::string> checkSites(const std::vector<Region>& regions, const std::map<std::string, Image>& loaded);
std::vector<std::string> checkSound(const std::string& gameDir, const FileRule& rule);
// The layout files: exact size, no end-of-file byte, every active record's lit region one of ours.
std::vector<std::string> checkLayout(const std::string& gameDir, const FileRule& rule,
                                     const std::vector<Region>& regions);

std::vector<std::string> checkAll(const std::string& gameDir, const std::vector<Region>& regions,
                                  const std::vector<FileRule>& files);

}  // namespace art
