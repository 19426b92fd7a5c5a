#pragma once
// The game's command line, for an installed game: --help, --version, --windowed, --fullscreen and
// --data DIR. Started without options the game behaves as it always has.

#include <optional>
#include <string>
#include <vector>

namespace sh {

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::optional<bool> windowed;     // --windowed / --fullscreen: the last one given wins
    std::optional<std::string> data;  // --data DIR, made absolute
    std::string error;                // Refuse: the one line that says why
};

// Reads the words after the program's name. "--data=DIR" and "--data DIR" are the same; "--"
// ends the options. A word that is no option is refused too: the game takes no file names.
CommandLine parseCommandLine(const std::vector<std::string>& words);

std::string helpText();
std::string versionText();

constexpr int kExitBadCommandLine = 2;

}  // namespace sh
