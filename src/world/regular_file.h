#pragma once
// Reading a whole small file safely: only a regular file is opened (a folder, a device or a pipe
// would fail oddly, block, or never end), and a file larger than the caller can use is refused
// by its size before a byte of it is read.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace sh {

// "a folder", "a symbolic link", "a device", "a named pipe", "a socket" or "a special file".
std::string fileKindText(std::filesystem::file_type type);

struct FileBytes {
    std::vector<unsigned char> bytes;
    std::string refusal;  // why nothing was read; empty when `bytes` holds the whole file

    bool read() const { return refusal.empty(); }
};

// The bytes of the regular file at `path` (a symbolic link to one is followed), when it holds
// at most `most` bytes. Never keeps more than `most` bytes, whatever the file claims.
FileBytes readRegularFile(const std::string& path, std::size_t most);

}  // namespace sh
