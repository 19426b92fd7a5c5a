#include "support/headless_game.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sh::test {

namespace {

constexpr std::string_view kTestCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.!";

std::vector<GlyphRecord> buildTable() {
    std::vector<GlyphRecord> table;
    std::int16_t left = 0;
    for (char c : kTestCharacters) {
        const auto l = left;
        // The right edge is inclusive, hence l + 4 for a width of 5: 'a' covers columns 0 to 4,
        // 'b' 5 to 9.
        table.push_back({static_cast<std::uint8_t>(c), 0, l, 0, static_cast<std::int16_t>(l + 4), 9, 5, 10});
        left = static_cast<std::int16_t>(left + 5);
    }
    // The record with code 0 closes the table, since testGlyphs hands out a bare pointer without a
    // length.
    table.push_back({0, 0, 0, 0, 0, 0, 0, 0});
    return table;
}

std::vector<unsigned char> tinyWav() {
    auto le32 = [](std::vector<unsigned char>& v, std::uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<unsigned char>(x >> (8 * i)));
    };
    auto le16 = [](std::vector<unsigned char>& v, std::uint16_t x) {
        v.push_back(static_cast<unsigned char>(x & 0xFF));
        v.push_back(static_cast<unsigned char>(x >> 8));
    };
    const std::uint32_t samples = 16;
    std::vector<unsigned char> w = {'R', 'I', 'F', 'F'};
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header and the samples, here 52.
    le32(w, 36 + samples);
    for (char c : std::string_view("WAVEfmt ")) w.push_back(static_cast<unsigned char>(c));
    le32(w, 16);
    le16(w, 1);      // PCM
    le16(w, 1);      // mono
    le32(w, 22050);  // rate
    le32(w, 22050);  // bytes per second
    le16(w, 1);      // block align
    le16(w, 8);      // bits
    for (char c : std::string_view("data")) w.push_back(static_cast<unsigned char>(c));
    le32(w, samples);
    // 8-bit PCM is unsigned with silence at 128, so the samples alternate between 108 and 148.
    for (std::uint32_t i = 0; i < samples; ++i) w.push_back(static_cast<unsigned char>(128 + (i % 2 ? 20 : -20)));
    return w;
}

}  // namespace

bool provideSounds(const TempFolder& folder) {
    std::filesystem::create_directories(folder.file("snd"));
    for (const char* name : {"click", "over", "click2", "save", "buu", "goal", "shotsave"})
        folder.write(std::string("snd/") + name + ".ogg", tinyWav());
    bool all = true;
    for (const char* name : {"theme.ogg", "match.ogg", "tv.ogg"}) {
        const std::filesystem::path built = std::filesystem::path(SH_GAME_DIR) / "snd" / name;
        std::error_code ec;
        if (std::filesystem::exists(built))
            std::filesystem::create_symlink(built, folder.file(std::string("snd/") + name), ec);
        // One missing or unlinkable file makes the result false, but the loop still links the
        // others.
        all = all && std::filesystem::exists(built) && !ec;
    }
    return all;
}

const GlyphRecord* testGlyphs() {
    // Built on the first call and kept until the program ends, so the pointer stays valid.
    static const std::vector<GlyphRecord> table = buildTable();
    return table.data();
}

Picture testFontPicture(HeadlessKit& kit) {
    Image image(static_cast<int>(kTestCharacters.size()) * 5, 10);
    image.hasAlpha = true;
    std::fill(image.rgba.begin(), image.rgba.end(), std::uint8_t{255});
    return kit.addPicture(std::move(image));
}

}  // namespace sh::test
