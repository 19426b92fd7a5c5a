#pragma once
// Files the kit would not load. Each refusal is told on standard error as it happens
// ("<file>: <reason>") and kept until the game takes it to show in a message window.

#include <string>
#include <vector>

namespace sh {

struct FileRefusal {
    std::string path;
    std::string reason;
};

void refuseFile(const std::string& path, const std::string& reason);

// The refusals since the last call, oldest first.
std::vector<FileRefusal> takeFileRefusals();

}  // namespace sh
