// layoutgen: writes one binary layout file from its readable description.
//   layoutgen <description.layout> <output file>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "layout_codec.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: layoutgen <description.layout> <output file>\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "layoutgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto records = layoutgen::parseLayoutText(text.str(), error);
    // The encoder runs only on records that parsed. A failure in either step leaves bytes empty,
    // so one branch reports both.
    const auto bytes = records ? layoutgen::encodeLayoutFile(*records, error) : std::nullopt;
    if (!bytes) {
        std::fprintf(stderr, "layoutgen: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // Binary mode writes the encoded bytes as they are; a text stream on Windows would expand each
    // 0x0A once more.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the test
    // below, and the partial file is removed.
    out.close();
    if (!out) {
        std::fprintf(stderr, "layoutgen: cannot write %s\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
