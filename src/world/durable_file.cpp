#include "world/durable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "world/regular_file.h"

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

// The entry at `path` itself, a symbolic link not followed.
fs::file_type entryType(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

// Empty when `path` holds nothing or a regular file, so a rename may replace it.
std::string targetRefusal(const std::string& path) {
    const fs::file_type type = entryType(path);
    if (type == fs::file_type::not_found || type == fs::file_type::regular) return {};
    if (type == fs::file_type::none || type == fs::file_type::unknown) return "it cannot be examined";
    return "it is " + fileKindText(type) + ", and only a regular file is replaced";
}

// Writes, flushes, syncs and closes; true only when every step worked.
bool writeAndClose(std::FILE* f, const void* data, std::size_t size) {
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;  // an empty write may come without a buffer
    ok = flushToDisk(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

std::string renameOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);  // replaces an existing file, on Windows too
    return ec ? "renaming " + from + " over it failed: " + ec.message() : std::string();
}

DurableWrite refused(std::string reason) { return {false, std::move(reason)}; }

}  // namespace

std::string durableTempPath(const std::string& path) { return path + ".tmp"; }

bool removeStaleTemp(const std::string& path) {
    const std::string temp = durableTempPath(path);
    const fs::file_type type = entryType(temp);
    if (type == fs::file_type::not_found || type == fs::file_type::directory) return false;
    std::error_code ec;
    return fs::remove(temp, ec);  // a symbolic link goes, not what it points to
}

DurableWrite writeFileDurably(const std::string& path, const void* data, std::size_t size) {
    if (std::string why = targetRefusal(path); !why.empty()) return refused(std::move(why));
    const std::string temp = durableTempPath(path);
    removeStaleTemp(path);
    // "x": created here or not at all, so no file or link that appeared at the name is written through.
    std::FILE* f = std::fopen(temp.c_str(), "wbx");
    if (!f) return refused("cannot create " + temp + ": " + std::strerror(errno));
    std::string why;
    if (!writeAndClose(f, data, size))
        why = "writing " + temp + " failed: " + std::strerror(errno);
    else
        why = renameOver(temp, path);
    if (!why.empty()) {
        std::error_code ec;
        fs::remove(temp, ec);
        return refused(std::move(why));
    }
    syncFolder(folderOf(path));
    return {true, {}};
}

}  // namespace sh
