/*
 * Finds the folder with the game's files and decides where saves, preferences and screenshots are
 * written. chooseUserFolders settles the second question once, from a game folder and a snapshot
 * of the environment, and may create folders as it does so. The path helpers and the announcement
 * only read the UserFolders it returns. File system probes take an error_code, so a failed probe
 * counts as "no" instead of throwing.
 */
#include "shell/user_folders.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sh {

namespace fs = std::filesystem;

#ifndef SH_DATA_FROM_BIN
#define SH_DATA_FROM_BIN "../share/safehands"
#endif

namespace {

constexpr const char* kAppFolder = "safehands";
constexpr const char* kMarkerFile = "data/teams.ini";
// Screenshots among the player's other pictures carry the game's name.
constexpr const char* kPicturePrefix = "safehands-";

// Unset and empty variables both come back empty, so callers have one case to test.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG folders given as relative paths are to be ignored.
bool absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool writableFolder(const fs::path& folder) {
    std::error_code ec;
    // Creating a file in a folder needs search permission as well as write permission, hence both
    // bits.
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// A writable game folder whose save/ (when there is one) can be written too.
bool writableBesideGame(const fs::path& gameFolder) {
    std::error_code ec;
    const fs::path save = gameFolder / "save";
    return writableFolder(gameFolder) && (!fs::exists(save, ec) || writableFolder(save));
}

// "$HOME/Pictures" or "/abs/path" from a line XDG_PICTURES_DIR="..." of user-dirs.dirs.
std::string picturesFromUserDirs(const std::string& configHome, const std::string& home) {
    std::ifstream in(fs::path(configHome) / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // rfind with position 0 matches only at the start of the line, so a line commented out
        // with # is passed over. The first matching line decides.
        if (line.rfind(key, 0) != 0) continue;
        const std::size_t end = line.find('"', key.size());
        if (end == std::string::npos) return "";
        std::string value = line.substr(key.size(), end - key.size());
        // With home /home/a, "$HOME/Pictures" drops its first five characters and becomes
        // "/home/a/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return absolute(value) ? value : "";
    }
    return "";
}

// The pictures folder when there is one apart from the home folder itself (xdg-user-dirs sets a
// folder it does not want to the home folder).
std::string picturesFolder(const FolderEnvironment& env) {
    std::string dir = absolute(env.picturesDir) ? env.picturesDir : "";
    if (dir.empty() && !env.home.empty()) {
        const std::string config = absolute(env.configHome) ? env.configHome : env.home + "/.config";
        dir = picturesFromUserDirs(config, env.home);
    }
    std::error_code ec;
    // equivalent compares the folders themselves and not their spelling, so a link to the home
    // folder is turned down too.
    if (dir.empty() || !fs::is_directory(dir, ec) || fs::equivalent(dir, env.home, ec)) return "";
    return dir;
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

FolderEnvironment readFolderEnvironment() {
    return {variable("HOME"), variable("XDG_DATA_HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_PICTURES_DIR")};
}

// The prefix here is just the folder and a slash, so these screenshots keep their plain names.
UserFolders besideGame(const std::string& gameFolder) { return {gameFolder, withSlash(gameFolder), true, {}}; }

bool holdsGameFiles(const std::string& folder) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(folder) / kMarkerFile, ec);
}

UserFolders chooseUserFolders(const std::string& gameFolder, const FolderEnvironment& env) {
    if (holdsGameFiles(gameFolder) && writableBesideGame(gameFolder)) return besideGame(gameFolder);
    // Starts from the beside-game paths so that the early return below still hands back filled
    // paths, with problem telling why they were not replaced.
    UserFolders folders = besideGame(gameFolder);
    folders.besideGame = false;
    std::string dataHome = absolute(env.dataHome) ? env.dataHome : "";
    // HOME /home/a leads to /home/a/.local/share/safehands. A relative HOME is not used.
    if (dataHome.empty() && absolute(env.home)) dataHome = env.home + "/.local/share";
    if (dataHome.empty()) {
        folders.problem = "neither XDG_DATA_HOME nor HOME names a folder";
        return folders;
    }
    const fs::path user = fs::path(dataHome) / kAppFolder;
    std::error_code ec;
    fs::create_directories(user / "save", ec);
    // A failure is recorded but does not stop the choice: the paths are filled in all the same,
    // and callers learn of it from problem.
    if (ec) folders.problem = "cannot make " + (user / "save").string() + " (" + ec.message() + ")";
    // Replaces the mode with 0700, also on a folder that was there before.
    fs::permissions(user, fs::perms::owner_all, fs::perm_options::replace, ec);  // the player's own
    folders.user = user.string();
    const std::string pictures = picturesFolder(env);
    // With a pictures folder the result is like /home/a/Pictures/safehands-screenshot.jpg; without
    // one the file goes into the data folder under its plain name.
    folders.screenshotsPrefix = pictures.empty() ? withSlash(folders.user) : withSlash(pictures) + kPicturePrefix;
    return folders;
}

void announceUserFolders(const UserFolders& folders) {
    if (folders.besideGame) return;
    if (!folders.problem.empty()) {
        std::fprintf(stderr, "safehands: the game's folder cannot be written and %s; nothing will be saved\n",
                     folders.problem.c_str());
        return;
    }
    std::fprintf(stderr, "safehands: saves and preferences go to %s\n", folders.user.c_str());
    std::fprintf(stderr, "safehands: screenshots go to %s\n", screenshotPath(folders, "screenshot.jpg").c_str());
}

std::string userFilePath(const UserFolders& folders, std::string_view name) {
    return (fs::path(folders.user) / name).string();
}

std::string screenshotPath(const UserFolders& folders, std::string_view name) {
    // Joined as text and not as a path, because the prefix may end in the first part of the file
    // name.
    return folders.screenshotsPrefix + std::string(name);
}

std::string findGameFolder(const std::string& executableFolder, const std::optional<std::string>& dataOption) {
    // A given folder is taken as it is, without looking for the marker file.
    if (dataOption) return *dataOption;
    if (holdsGameFiles(executableFolder)) return executableFolder;
    // /usr/bin with the default setting becomes /usr/share/safehands. The ".." is resolved in the
    // text alone, without following links.
    const fs::path installed = (fs::path(executableFolder) / SH_DATA_FROM_BIN).lexically_normal();
    if (holdsGameFiles(installed.string())) return installed.string();
    return executableFolder;
}

}  // namespace sh
