// Where the game's own files go: beside a writable game folder that holds its files, else in the
// player's data folder, screenshots in his pictures folder; and the game's start-up uses that
// choice for its preferences and slots.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/main_loop.h"
#include "shell/user_folders.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"
#include "support/test_world.h"
#include "world/save_slot.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

// A home with a game folder that holds the game's files, and one that does not.
struct Homes {
    test::TempFolder root;
    std::string home = root.file("home");
    std::string game = root.file("game");
    std::string empty = root.file("empty");
    Homes() {
        for (const std::string& d : {home + "/Pictures", game + "/data", empty}) fs::create_directories(d);
        root.write("game/data/teams.ini", "[1]\r\n");
    }
    FolderEnvironment env() const { return {home, "", "", ""}; }
};

TEST(UserFolders, AWritableGameFolderWithItsFilesKeepsEverythingBesideIt) {
    const Homes h;
    const UserFolders f = chooseUserFolders(h.game, h.env());
    EXPECT_TRUE(f.besideGame);
    EXPECT_EQ(f.user, h.game);
    EXPECT_EQ(userFilePath(f, "prefs"), h.game + "/prefs");
    EXPECT_EQ(screenshotPath(f, "screenshot.jpg"), h.game + "/screenshot.jpg");
    EXPECT_FALSE(fs::exists(h.home + "/.local")) << "nothing made in the home folder";
}

struct DataCase {
    const char* what;
    std::string dataHome;  // "" unset; relative paths are to be ignored
    std::string wanted;    // below the home folder
};

TEST(UserFolders, ElsewhereSavesGoToTheDataHome) {
    const Homes h;
    const std::vector<DataCase> cases = {
        {"unset", "", "/.local/share/safehands"},
        {"relative, ignored", "relative/data", "/.local/share/safehands"},
        {"absolute", h.home + "/own data", "/own data/safehands"},
    };
    for (const DataCase& c : cases) {
        FolderEnvironment env = h.env();
        env.dataHome = c.dataHome;
        const UserFolders f = chooseUserFolders(h.empty, env);
        EXPECT_FALSE(f.besideGame) << c.what;
        EXPECT_EQ(f.user, h.home + c.wanted) << c.what;
        EXPECT_TRUE(f.problem.empty()) << c.what << ": " << f.problem;
        EXPECT_TRUE(fs::is_directory(f.user + "/save")) << c.what;
        EXPECT_EQ(fs::status(f.user).permissions() & fs::perms::all, fs::perms::owner_all) << c.what;
    }
}

struct PicturesCase {
    const char* what;
    std::string variable;  // $XDG_PICTURES_DIR
    std::string userDirs;  // the line of user-dirs.dirs, "" for no file
    std::string wanted;    // the screenshot path below the home folder
};

TEST(UserFolders, ScreenshotsGoToThePicturesFolderWhenThereIsOne) {
    const Homes h;
    fs::create_directories(h.home + "/Bilder");
    const std::string user = "/.local/share/safehands/";
    const std::vector<PicturesCase> cases = {
        {"the variable", h.home + "/Pictures", "", "/Pictures/safehands-screenshot.jpg"},
        {"the variable wins", h.home + "/Pictures", "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
         "/Pictures/safehands-screenshot.jpg"},
        {"user-dirs.dirs", "", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/Bilder/safehands-screenshot.jpg"},
        {"user-dirs.dirs, absolute", "", "XDG_PICTURES_DIR=\"" + h.home + "/Bilder\"",
         "/Bilder/safehands-screenshot.jpg"},
        {"no pictures folder named", "", "", user + "screenshot.jpg"},
        {"a folder that is not there", h.home + "/Fotos", "", user + "screenshot.jpg"},
        {"the home folder itself", "", "XDG_PICTURES_DIR=\"$HOME/\"", user + "screenshot.jpg"},
        {"relative, ignored", "Pictures", "", user + "screenshot.jpg"},
    };
    for (const PicturesCase& c : cases) {
        fs::remove_all(h.home + "/.config");
        if (!c.userDirs.empty()) {
            fs::create_directories(h.home + "/.config");
            h.root.write("home/.config/user-dirs.dirs", "# written by xdg-user-dirs-update\n" + c.userDirs + "\n");
        }
        FolderEnvironment env = h.env();
        env.picturesDir = c.variable;
        EXPECT_EQ(screenshotPath(chooseUserFolders(h.empty, env), "screenshot.jpg"), h.home + c.wanted) << c.what;
    }
}

TEST(UserFolders, WithoutAnyHomeTheGameSaysThatNothingWillBeSaved) {
    const Homes h;
    const UserFolders f = chooseUserFolders(h.empty, {"", "", "", ""});
    EXPECT_FALSE(f.besideGame);
    EXPECT_FALSE(f.problem.empty());
    testing::internal::CaptureStderr();
    announceUserFolders(f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nothing will be saved"), std::string::npos);
}

TEST(UserFolders, AReadOnlyGameFolderSavesInTheDataHome) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the install tests run the game as another user";
    const Homes h;
    fs::permissions(h.game, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    const UserFolders f = chooseUserFolders(h.game, h.env());
    fs::permissions(h.game, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_FALSE(f.besideGame);
    EXPECT_EQ(f.user, h.home + "/.local/share/safehands");
}

TEST(UserFolders, TheGameFolderIsTheDataOptionTheExecutablesOrTheInstalledOne) {
    const test::TempFolder root;
    for (const char* d : {"here/data", "prefix/bin", "prefix/share/safehands/data", "bare"})
        fs::create_directories(root.file(d));
    root.write("here/data/teams.ini", "[1]\r\n");
    root.write("prefix/share/safehands/data/teams.ini", "[1]\r\n");
    EXPECT_EQ(findGameFolder(root.file("here"), std::nullopt), root.file("here"));
    EXPECT_EQ(findGameFolder(root.file("prefix/bin"), std::nullopt), root.file("prefix/share/safehands"));
    EXPECT_EQ(findGameFolder(root.file("bare"), std::nullopt), root.file("bare")) << "the game names what is missing";
    EXPECT_EQ(findGameFolder(root.file("here"), root.file("bare")), root.file("bare"));
}

// The game's start-up reads the preferences and clears the slots' leftovers in the user folder;
// a slot copied there from a game folder loads byte for byte.
TEST(UserFolders, StartUpAndTheLoaderUseTheUserFolder) {
    test::HeadlessGame g;  // its folder holds no team data: not beside the game
    const Homes h;
    g.game->folders = chooseUserFolders(g.folder.path(), h.env());
    ASSERT_FALSE(g.game->folders.besideGame);
    const std::string user = g.game->folders.user;

    Rng rng = test::fixedClockRng(5);
    const auto career = test::makeCareerWorld(rng);
    const test::TempFolder beside;  // a game folder of the old kind with a save in slot 4
    ASSERT_TRUE(saveSlot(*career, beside.path(), 4, true));
    fs::copy_file(slotPath(beside.path(), 4), slotPath(user, 4));
    fs::copy_file(slotPath(beside.path(), 4), slotTempPath(user, 4));
    std::vector<unsigned char> prefs(sizeof(Preferences), 0);
    prefs[5] = 1;  // windowed
    prefs[8] = 1;  // tutorial seen
    h.root.write("home/.local/share/safehands/prefs", prefs);

    startUp(*g.game, nullptr);
    EXPECT_EQ(g.game->shell.prefs.windowed, 1) << "read from the user folder";
    EXPECT_FALSE(fs::exists(slotTempPath(user, 4))) << "the leftover of an interrupted save is removed";
    ASSERT_TRUE(loadSlot(*g.world, user, 4).loaded());
    EXPECT_EQ(encodeSlot(*g.world), beside.read("save/slot4"));

    shutDown(*g.game);
    EXPECT_EQ(h.root.read("home/.local/share/safehands/prefs").size(), sizeof(Preferences));
    EXPECT_FALSE(g.folder.exists("prefs")) << "nothing written beside the game";
}

}  // namespace
}  // namespace sh
