#pragma once
// Where the game's own files go: save slots, preferences, the window scale and screenshots.
//
// A game folder that holds the game's files and can be written keeps everything beside the game,
// as it always did (save/, prefs, screenshot.jpg). An installed or read-only copy writes saves and
// preferences into $XDG_DATA_HOME/safehands (~/.local/share/safehands when unset) and screenshots
// into the pictures folder ($XDG_PICTURES_DIR, else the one named in user-dirs.dirs, else the
// data folder). Slot and preference files are the same in either place.

#include <optional>
#include <string>
#include <string_view>

namespace sh {

// The environment the choice reads, taken apart so tests can hand in their own.
struct FolderEnvironment {
    std::string home;         // $HOME
    std::string dataHome;     // $XDG_DATA_HOME
    std::string configHome;   // $XDG_CONFIG_HOME
    std::string picturesDir;  // $XDG_PICTURES_DIR
};

FolderEnvironment readFolderEnvironment();

struct UserFolders {
    std::string user;               // holds save/, prefs and window-scale
    std::string screenshotsPrefix;  // a screenshot's path is this followed by its name
    bool besideGame = true;
    std::string problem;  // why no user folder could be made; empty when it is there
};

// Everything beside the game folder.
UserFolders besideGame(const std::string& gameFolder);

// The rule above. Creates the user folder (and its save/) when it is not beside the game.
UserFolders chooseUserFolders(const std::string& gameFolder, const FolderEnvironment& env);

// Says on standard error where saves, preferences and screenshots go, when not beside the game.
void announceUserFolders(const UserFolders& folders);

// The path of one of the game's own files ("prefs", "window-scale") in the user folder.
std::string userFilePath(const UserFolders& folders, std::string_view name);
// The path of a screenshot ("screenshot.jpg").
std::string screenshotPath(const UserFolders& folders, std::string_view name);

// Whether the folder holds the game's files (its team data).
bool holdsGameFiles(const std::string& folder);

// The folder of the game's files: the --data folder when given, else the executable's folder when
// it holds them, else the installed data folder relative to it (../share/safehands), else the
// executable's folder all the same (the game then names the missing files).
std::string findGameFolder(const std::string& executableFolder, const std::optional<std::string>& dataOption);

}  // namespace sh
