/*
 * Turns the command line's words into one CommandLine value: settings for playing, a request for
 * help or version, or a refusal with its reason. Words are read from left to right, and the first
 * bad one ends the reading, even after --help. A data folder is looked up on disk during the
 * reading, relative to the current directory. Nothing is printed here; the texts are only
 * returned.
 */
#include "shell/command_line.h"

#include <filesystem>

#ifndef SH_VERSION
#define SH_VERSION "0"
#endif

namespace sh {

namespace {

// Starts from a fresh CommandLine, so options read before the bad word are dropped.
CommandLine refuse(std::string why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = "safehands: " + std::move(why) + " (safehands --help lists the options)";
    return line;
}

// A --data folder that is not there is refused at once rather than starting a game without files.
std::optional<std::string> dataFolder(const std::string& dir, std::string& why) {
    std::error_code ec;
    if (dir.empty()) {
        why = "--data needs a folder";
        return std::nullopt;
    }
    // The error_code overload reports failure as false instead of throwing, so a folder that
    // cannot be examined is refused too.
    if (!std::filesystem::is_directory(dir, ec)) {
        why = "--data " + dir + ": no such folder";
        return std::nullopt;
    }
    std::filesystem::path folder = std::filesystem::absolute(dir, ec).lexically_normal();
    // A trailing slash leaves an empty last name, which taking the parent removes. The root has no
    // relative part and stays as it is.
    if (folder.filename().empty() && folder.has_relative_path()) folder = folder.parent_path();  // "dir/." is "dir"
    return folder.string();
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    bool info = false;  // --help or --version seen: it wins over playing, not over a refusal
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--") {
            // A lone "--" at the end is accepted; anything after it is refused, even a known
            // option.
            if (i + 1 < words.size()) return refuse("unexpected argument '" + words[i + 1] + "'");
            break;
        }
        if (w == "--help" || w == "-h") {
            // The first of the two wins: "--version --help" shows the version.
            if (!info) line.action = CommandLine::Action::Help;
            info = true;
        } else if (w == "--version") {
            if (!info) line.action = CommandLine::Action::Version;
            info = true;
        } else if (w == "--windowed" || w == "--fullscreen") {
            // The last of these two options decides.
            line.windowed = w == "--windowed";
        } else if (w == "--data" || w.rfind("--data=", 0) == 0) {
            const bool joined = w != "--data";
            if (!joined && i + 1 >= words.size()) return refuse("--data needs a folder");
            std::string why;
            // The 7 skips "--data=". In the separate form the next word is taken whatever it looks
            // like, so "--data --help" looks for a folder called "--help".
            line.data = dataFolder(joined ? w.substr(7) : words[++i], why);
            if (!line.data) return refuse(why);
        } else if (w.size() > 1 && w.front() == '-') {
            return refuse("unknown option '" + w + "'");
        } else {
            return refuse("unexpected argument '" + w + "'");
        }
    }
    return line;
}

std::string helpText() {
    return "Usage: safehands [OPTION]...\n"
           "A goalkeeper career game.\n"
           "\n"
           "  --windowed      play in a window (kept in the preferences, like the start-up window's box)\n"
           "  --fullscreen    play full screen (kept in the preferences)\n"
           "  --data DIR      the folder of the game's files (data/, gfx/, snd/)\n"
           "  -h, --help      show this help and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "Saves and preferences stay beside the game when its folder can be written, else they go\n"
           "to $XDG_DATA_HOME/safehands (~/.local/share/safehands); screenshots to the pictures folder.\n";
}

std::string versionText() { return std::string("safehands ") + SH_VERSION + "\n"; }

}  // namespace sh
