/*
 * Reads files whole or by their head, with one path for both. readPath opens the file, readOpened
 * checks and reads it, and the descriptor is closed before the result goes back. An expected
 * failure becomes a refusal text without the path, which the caller can add. The head flag decides
 * whether a file over the limit is refused or cut.
 */
#include "world/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sh {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

FileRead refused(std::string why, bool missing = false) {
    FileRead r;
    r.refusal = std::move(why);
    r.missing = missing;
    return r;
}

// Reads exactly `size` bytes; false when the file ends early or a read fails.
bool readAll(int fd, unsigned char* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, out + done, size - done);
        // A signal may interrupt a read before it delivers anything; that is no failure, so the
        // read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// Reads the opened file whole, or only its head: then a longer file is no refusal.
FileRead readOpened(int fd, std::size_t maxBytes, bool head) {
    struct stat st {};
    // Examining the open descriptor rather than the path ensures that the file checked is the file
    // read, even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) return refused(std::string("cannot be examined (") + std::strerror(errno) + ")");
    if (!S_ISREG(st.st_mode)) return refused(kindOf(st.st_mode));
    std::size_t size = static_cast<std::size_t>(st.st_size);
    if (size > maxBytes && !head)
        return refused("is " + byteCount(size) + ", more than the " + byteCount(maxBytes) + " it may have");
    // Only a head read can be shortened here: with a limit of 64, a 1000-byte file gives 64 bytes
    // and a 40-byte file gives 40.
    size = std::min(size, maxBytes);
    FileRead r;
    r.bytes.resize(size);
    // A file that shrank since fstat ends early and is refused, so a partial buffer is not
    // returned as a success.
    if (!readAll(fd, r.bytes.data(), size)) return refused("could not be read whole");
    return r;
}

FileRead readPath(const std::string& path, std::size_t maxBytes, bool head) {
    // O_NONBLOCK lets a pipe without a writer open at once, to be refused later by its kind;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a folder in the path is really a file, so nothing of that name can
        // exist either.
        if (errno == ENOENT || errno == ENOTDIR) return refused("is missing", true);
        return refused(std::string("cannot be opened (") + std::strerror(errno) + ")");
    }
    FileRead r = readOpened(fd, maxBytes, head);
    ::close(fd);
    return r;
}

}  // namespace

std::string byteCount(std::size_t n) {
    std::string digits = std::to_string(n);
    // Working from the right keeps the remaining positions valid: 1234567 becomes "1234 567" at 4,
    // then "1 234 567" at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return digits + (n == 1 ? " byte" : " bytes");
}

FileRead readFileBounded(const std::string& path, std::size_t maxBytes) { return readPath(path, maxBytes, false); }

FileRead readFileHead(const std::string& path, std::size_t bytes) { return readPath(path, bytes, true); }

}  // namespace sh
