#include "world/durable_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sh {

namespace {

namespace fs = std::filesystem;

// Flushes a written file to the disk so the rename never publishes a half-written file.
bool flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#if defined(__unix__) || defined(__APPLE__)
    if (::fsync(::fileno(f)) != 0) return false;
#endif
    return true;
}

// Makes the rename itself last: without it a power cut may bring back the old folder entry.
void syncFolder(const fs::path& dir) {
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)dir;
#endif
}

fs::path folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Writes, flushes, syncs and closes; true only when every step worked.
bool writeAndClose(std::FILE* f, const void* data, std::size_t size) {
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;  // empty data may come without a buffer
    ok = flushToDisk(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool renameOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);  // replaces an existing file, on Windows too
    return !ec;
}

}  // namespace

std::string durableTempPath(const std::string& path) { return path + ".tmp"; }

bool writeFileDurably(const std::string& path, const void* data, std::size_t size) {
    const std::string temp = durableTempPath(path);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;  // nothing was made, so whatever holds the temporary name stays
    if (!writeAndClose(f, data, size) || !renameOver(temp, path)) {
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

}  // namespace sh
