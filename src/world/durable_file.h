#pragma once
// Whole-file writes that survive a crash or power cut: the bytes go to a temporary file beside
// the target, reach the disk, and only then replace the target in one rename. A reader sees
// either the old file or the new one, never a mix.

#include <cstddef>
#include <string>

namespace sh {

// "<path>.tmp", the one file a write goes through before it replaces `path`.
std::string durableTempPath(const std::string& path);

struct DurableWrite {
    bool written = false;
    std::string reason;  // why `path` was left as it was; empty once written
};

// Replaces `path` with exactly `size` bytes from `data`: writes the temporary file, flushes and
// syncs it, renames it over `path` and syncs the folder. Only a regular file (or nothing) at
// `path` is replaced: a folder, a symbolic link, a device or a pipe is refused and left alone.
// A temporary file an interrupted write left behind is removed first. On any failure the
// temporary file is removed and `path` keeps what it held. Throws nothing.
DurableWrite writeFileDurably(const std::string& path, const void* data, std::size_t size);

// Removes the temporary file an interrupted write left beside `path` (a folder of that name is
// left alone); true when one was removed. The game calls it at start-up for its slots and
// preferences, since it writes them only much later or never.
bool removeStaleTemp(const std::string& path);

}  // namespace sh
