/*
 * Reads a small file whole into memory, or returns a sentence saying why it was refused. The path
 * passes three gates in order, its kind, its size and its opening, and each failure returns at
 * once with no bytes. The size is only a first test, because the file can change before it is
 * read; the reading step therefore applies the same limit again to what it really gets.
 */
#include "world/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace sh {

namespace {

namespace fs = std::filesystem;

std::string tooLarge(std::uintmax_t size, std::size_t most) {
    return "it has " + std::to_string(size) + " bytes, more than the " + std::to_string(most) + " expected";
}

// Reads the `most` bytes the file may hold, then looks one byte further: a file that grew since
// it was measured is refused, and never more than `most` bytes are kept.
FileBytes readOpened(std::FILE* f, std::size_t most) {
    FileBytes r;
    r.bytes.resize(most);
    const std::size_t n = std::fread(r.bytes.data(), 1, most, f);
    if (std::ferror(f))
        r.refusal = std::string("it could not be read: ") + std::strerror(errno);
    else if (n == most && std::fgetc(f) != EOF)
        r.refusal = "it grew past " + std::to_string(most) + " bytes while it was read";
    // A refusal drops whatever was read, so callers never see part of a file. Otherwise the buffer
    // shrinks to what came: 10 bytes read with a limit of 632 leave 10.
    r.bytes.resize(r.refusal.empty() ? n : 0);
    return r;
}

}  // namespace

std::string fileKindText(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::symlink: return "a symbolic link";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        default: return "a special file";
    }
}

FileBytes readRegularFile(const std::string& path, std::size_t most) {
    std::error_code ec;
    // status follows symbolic links, so the kind tested below is that of the link's target.
    const fs::file_status status = fs::status(path, ec);
    if (ec) return {{}, "it cannot be opened: " + ec.message()};
    if (status.type() != fs::file_type::regular)
        return {{}, "it is " + fileKindText(status.type()) + ", not a regular file"};
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return {{}, "its size cannot be read: " + ec.message()};
    if (size > most) return {{}, tooLarge(size, most)};

    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {{}, std::string("it cannot be opened: ") + std::strerror(errno)};
    FileBytes r = readOpened(f, most);
    std::fclose(f);
    return r;
}

}  // namespace sh
