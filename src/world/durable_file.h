#pragma once
// Whole-file writes that survive a crash or power cut: the bytes go to a temporary file beside
// the target, reach the disk, and only then replace the target in one rename. A reader sees
// either the old file or the new one, never a mix.

#include <cstddef>
#include <string>

namespace sh {

// "<path>.tmp", the file a write goes through before it replaces `path`.
std::string durableTempPath(const std::string& path);

// Replaces `path` with exactly `size` bytes from `data`: writes the temporary file, flushes and
// syncs it, renames it over `path` and syncs the folder. On any failure the temporary file is
// removed, `path` keeps what it held, and the result is false. Throws nothing.
bool writeFileDurably(const std::string& path, const void* data, std::size_t size);

}  // namespace sh
