#pragma once
// Whole-file reads every loader goes through: the file is opened without waiting (a pipe never
// blocks the game), must be a regular file and no longer than its loader allows, all checked
// before a byte is allocated. A folder, a device, /dev/zero or a huge file is refused with a
// reason instead of being read.

#include <cstddef>
#include <string>
#include <vector>

namespace sh {

struct FileRead {
    std::vector<unsigned char> bytes;
    std::string refusal;   // why the file was not read, e.g. "is a folder"; empty when it was
    bool missing = false;  // no file of that name (the refusal says so too)

    bool ok() const { return refusal.empty(); }
};

// Reads `path` whole when it is a regular file of at most `maxBytes` bytes.
FileRead readFileBounded(const std::string& path, std::size_t maxBytes);

// Reads the first `bytes` bytes of a regular file (all of a shorter one).
FileRead readFileHead(const std::string& path, std::size_t bytes);

// "12 345 bytes": file sizes as the refusals print them.
std::string byteCount(std::size_t n);

}  // namespace sh
