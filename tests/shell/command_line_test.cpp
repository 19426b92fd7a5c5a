// The game's command line: a table of words and what the game makes of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "support/temp_folder.h"

namespace sh {
namespace {

using Action = CommandLine::Action;

// One row of the option table. The words are handed to parseCommandLine as they stand, and
// errorPart is looked at only when action is Refuse.
struct Case {
    std::vector<std::string> words;
    Action action;
    // Empty means that neither window option took effect, which is not the same as false:
    // "--fullscreen" gives false, and no words at all give an empty value. Refused rows are held
    // to this too.
    std::optional<bool> windowed;
    std::string errorPart;  // Refuse: a part of the one line
};

TEST(CommandLine, ReadsTheOptionsOfAnInstalledGame) {
    // The rows also fix how words combine. Of the two window options the last one wins, of
    // "--version" and "--help" the first one does, and a bad word refuses the whole line even
    // after a valid "--help".
    const std::vector<Case> cases = {
        {{}, Action::Play, std::nullopt, ""},
        {{"--windowed"}, Action::Play, true, ""},
        {{"--fullscreen"}, Action::Play, false, ""},
        {{"--windowed", "--fullscreen"}, Action::Play, false, ""},
        {{"--fullscreen", "--windowed"}, Action::Play, true, ""},
        {{"--help"}, Action::Help, std::nullopt, ""},
        {{"-h"}, Action::Help, std::nullopt, ""},
        {{"--version"}, Action::Version, std::nullopt, ""},
        {{"--version", "--help"}, Action::Version, std::nullopt, ""},
        {{"--windowed", "--"}, Action::Play, true, ""},
        {{"--bogus"}, Action::Refuse, std::nullopt, "unknown option '--bogus'"},
        {{"--help", "--bogus"}, Action::Refuse, std::nullopt, "unknown option '--bogus'"},
        {{"-x"}, Action::Refuse, std::nullopt, "unknown option '-x'"},
        {{"--Windowed"}, Action::Refuse, std::nullopt, "unknown option '--Windowed'"},
        {{"slot3"}, Action::Refuse, std::nullopt, "unexpected argument 'slot3'"},
        {{"--", "--windowed"}, Action::Refuse, std::nullopt, "unexpected argument '--windowed'"},
        {{"--data"}, Action::Refuse, std::nullopt, "--data needs a folder"},
        {{"--data="}, Action::Refuse, std::nullopt, "--data needs a folder"},
        {{"--data", "/no/such/folder"}, Action::Refuse, std::nullopt, "--data /no/such/folder: no such folder"},
    };
    for (const Case& c : cases) {
        std::string said;
        for (const std::string& w : c.words) said += w + " ";
        const CommandLine line = parseCommandLine(c.words);
        EXPECT_EQ(line.action, c.action) << said;
        EXPECT_EQ(line.windowed, c.windowed) << said;
        if (c.action == Action::Refuse) {
            EXPECT_NE(line.error.find(c.errorPart), std::string::npos) << said << "-> " << line.error;
            // rfind with start position 0 can match only at index 0, so this checks that the
            // message begins with the program's name.
            EXPECT_EQ(line.error.rfind("safehands: ", 0), 0u) << line.error;
            EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line: " << line.error;
        } else {
            EXPECT_TRUE(line.error.empty()) << said;
        }
    }
}

TEST(CommandLine, TheDataFolderIsTakenWholeInEitherSpellingAndMadeAbsolute) {
    const test::TempFolder folder;
    // The space in the name shows that the folder is taken whole and not split into two words.
    const std::string dir = folder.path() + "/game files";
    std::filesystem::create_directory(dir);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--data", dir}, {"--data=" + dir}, {"--data", dir + "/."}}) {
        const CommandLine line = parseCommandLine(words);
        // These two must be ASSERTs: the next line dereferences line.data, which is empty when the
        // words were refused.
        ASSERT_EQ(line.action, Action::Play) << line.error;
        ASSERT_TRUE(line.data);
        EXPECT_EQ(*line.data, dir) << words.back();
    }
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is changed just for this one parse
    // and put back before the ASSERT below, which may leave the test early. Here "game files" has
    // to resolve to the same path as dir.
    std::filesystem::current_path(folder.path());
    const CommandLine relative = parseCommandLine({"--data", "game files"});
    std::filesystem::current_path(before);
    ASSERT_TRUE(relative.data);
    EXPECT_EQ(*relative.data, dir);
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheRelease) {
    // XDG_DATA_HOME is an environment variable, not an option, but the help has to mention it as
    // well.
    for (const char* option : {"--windowed", "--fullscreen", "--data DIR", "--help", "--version", "XDG_DATA_HOME"})
        EXPECT_NE(helpText().find(option), std::string::npos) << option;
    EXPECT_EQ(versionText().rfind("safehands ", 0), 0u);
    EXPECT_EQ(versionText().back(), '\n');
}

}  // namespace
}  // namespace sh
