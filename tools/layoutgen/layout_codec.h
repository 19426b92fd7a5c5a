#pragma once
// Layout files: records of twelve little-endian 16-bit values, stored through a text-mode stream
// (every byte 0x0A goes to disk as 0x0D 0x0A; the game's reader stops at a byte 0x1A).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace layoutgen {

// srcX, srcY, width, height, x, y, state, highlight, picture, and three reserved words.
using LayoutRecord = std::array<std::int16_t, 12>;

// Reads the readable description: one record per line, "item srcX srcY width height x y state
// highlight picture" followed by free text; '#' lines are comments. Items count up from 0.
std::optional<std::vector<LayoutRecord>> parseLayoutText(const std::string& text, std::string& error);

// The record bytes as the game expects them on disk. Refuses (nothing, with error) records that
// hold a byte 0x1A, which the reader would take for the end of the file.
std::optional<std::vector<unsigned char>> encodeLayoutFile(const std::vector<LayoutRecord>& records,
                                                           std::string& error);

}  // namespace layoutgen
