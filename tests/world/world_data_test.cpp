#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/glyphs.h"
#include "support/temp_folder.h"
#include "world/codes.h"
#include "world/world_data.h"

namespace sh {

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game folder of its own per test with an empty data/, removed afterwards.
struct DataFolder : test::TempFolder {
    DataFolder() : TempFolder("safehands-world-data") { fs::create_directory(file("data")); }
};

struct TeamRow {
    std::string name;
    std::string fame, nation, division;  // texts, so a test can leave a key out ("")
};

// 174 plain second-division teams spread over the eight nations, with the given rows changed.
std::string teamFile(const std::map<int, TeamRow>& changed) {
    std::string text;
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRow row{"Team " + std::to_string(t), "50", std::to_string((t - 1) % 8 + 1), "2"};
        if (auto it = changed.find(t); it != changed.end()) row = it->second;
        text += "[" + std::to_string(t) + "]\r\nName=" + row.name + "\r\n";
        if (!row.fame.empty()) text += "Fame=" + row.fame + "\r\n";
        if (!row.nation.empty()) text += "Nation=" + row.nation + "\r\n";
        if (!row.division.empty()) text += "Division=" + row.division + "\r\n";
    }
    return text;
}

std::string nameFile(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += "[" + std::to_string(i + 1) + "]\r\nN=" + names[i] + "\r\n";
    return text;
}

struct Loaded {
    std::unique_ptr<World> world = std::make_unique<World>();
    bool ok = false;
    std::string errors;
};

Loaded load(const std::string& dir) {
    Loaded l;
    ::testing::internal::CaptureStderr();
    l.ok = static_cast<bool>(loadWorldData(*l.world, dir));
    l.errors = ::testing::internal::GetCapturedStderr();
    return l;
}

int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::string name20(const NameEntry& e) { return fieldText(e.text, sizeof(e.text)); }

const std::string kShippedDir = SH_SOURCE_DIR;

}  // namespace

TEST(WorldData, KeyMissingFromItsSectionIsTakenFromTheNextSectionThatHasIt) {
    DataFolder folder;
    // Section 7 has no Fame; section 8 has none either, section 9 does.
    folder.write("data/teams.ini",
                 teamFile({{7, {"Seven", "", "3", "2"}}, {8, {"Eight", "", "3", "2"}}, {9, {"Nine", "77", "3", "2"}}}));
    const Loaded l = load(folder.path());
    EXPECT_EQ(l.world->teams[7].fame, 77);
    EXPECT_EQ(l.world->teams[8].fame, 77);
    EXPECT_EQ(fieldText(l.world->teams[7].name, 30), "Seven");
}

TEST(WorldData, NamesFillThePoolsInFileOrderCutToTwentyCharacters) {
    DataFolder folder;
    folder.write("data/teams.ini", teamFile({}));
    folder.write("data/chinese-name.ini", nameFile({"Abcdefghijklmnopqrstuvwxy", "Li Wei"}));  // 2 of 19
    folder.write("data/east-name.ini", nameFile(std::vector<std::string>(70, "Jan")));         // more than 62
    folder.write("data/east-surname.ini", nameFile({"Kowalski"}));
    const Loaded l = load(folder.path());
    const World& w = *l.world;

    EXPECT_FALSE(l.ok);  // most files are missing
    EXPECT_EQ(w.firstNameCount, kFirstNamePoolSize);
    EXPECT_EQ(w.surnameCount, kSurnamePoolSize);
    // A 25-character name keeps its first 20 and fills the field without a zero.
    EXPECT_EQ(std::memcmp(w.firstNames[1].text, "Abcdefghijklmnopqrst", 20), 0);
    EXPECT_EQ(name20(w.firstNames[2]), "Li Wei");
    // Missing sections still take their entries, empty, with the file's nationality.
    for (int i = 3; i <= 19; ++i) {
        EXPECT_EQ(name20(w.firstNames[i]), "") << i;
        EXPECT_EQ(w.firstNames[i].nationality, PoolChinese) << i;
    }
    // The counter runs on into the next file of the same pool, which is read only up to its count.
    EXPECT_EQ(name20(w.firstNames[20]), "Jan");
    EXPECT_EQ(w.firstNames[20].nationality, PoolEast);
    EXPECT_EQ(name20(w.firstNames[81]), "Jan");
    EXPECT_EQ(w.firstNames[82].nationality, PoolEnglish);
    EXPECT_EQ(name20(w.surnames[1]), "Kowalski");
    EXPECT_EQ(w.surnames[kSurnamePoolSize].nationality, PoolSpanish);
    EXPECT_EQ(name20(w.firstNames[0]), "");  // entry 0 stays empty
    EXPECT_EQ(w.firstNames[0].nationality, 0);
}

TEST(WorldData, MissingFilesLeaveEmptyNamesAndSafeTeamsAndSayWhyOnce) {
    DataFolder folder;  // an empty data folder
    const Loaded l = load(folder.path());
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(lineCount(l.errors), 1) << l.errors;
    EXPECT_NE(l.errors.find("data/teams.ini"), std::string::npos);
    EXPECT_NE(l.errors.find("data/spanish-surname.ini"), std::string::npos);
    for (int t = 1; t <= kTeamCount; ++t) {
        const Team& team = l.world->teams[t];
        ASSERT_TRUE(team.nation >= 1 && team.nation <= kNationCount) << t;
        EXPECT_EQ(team.status, 2);
        EXPECT_GE(team.fame, t <= kPlayerFameTeams ? kMinPlayerFame : 0);
    }
    for (const Nation& n : l.world->nations) EXPECT_TRUE(n.leagueSize % 2 == 0 && n.leagueSize <= kMaxLeagueSize);
    EXPECT_EQ(name20(l.world->surnames[100]), "");
}

TEST(WorldData, BadTeamValuesAreBroughtIntoSafeRangesWithOneLine) {
    std::map<int, TeamRow> rows = {
        {1, {"A", "50", "0", "1"}},     // nation 0 -> 1
        {2, {"B", "50", "9", "2"}},     // nation 9 -> 8
        {3, {"C", "1", "2", "0"}},      // fame below 2 for a skill-base team -> 2; division 0 -> 1
        {4, {"D", "50", "2", "7"}},     // division 7 -> 2
        {5, {"E", "99999", "2", "2"}},  // fame far too high -> the maximum
        {100, {"F", "-4", "3", "2"}},   // negative fame -> 0
        {101, {"G", "1", "3", "2"}},    // fame 1 is fine past team 63
        {174, {"H", "40", "3", "1"}},   // the last entry never plays in a top division
        {6, {"P", "50", "1", "1"}},     // partners, so that teams 1 and 3 have even leagues
        {7, {"Q", "50", "2", "1"}},
    };
    // Nation 3: three top-division clubs (an odd league) -> the highest-numbered goes down.
    for (int t : {110, 111, 112}) rows[t] = {"F" + std::to_string(t), "30", "3", "1"};
    // Nation 4: 26 top-division clubs -> the two highest-numbered go down.
    for (int t = 120; t < 146; ++t) rows[t] = {"E" + std::to_string(t), "30", "4", "1"};
    DataFolder folder;
    folder.write("data/teams.ini", teamFile(rows));
    const Loaded l = load(folder.path());
    const World& w = *l.world;

    struct Expect {
        int team, fame, nation, division;
    };
    const Expect expected[] = {
        {1, 50, 1, 1},       {2, 50, 8, 2},   {3, 2, 2, 1},    {6, 50, 1, 1},   {4, 50, 2, 2},
        {5, kMaxFame, 2, 2}, {100, 0, 3, 2},  {101, 1, 3, 2},  {174, 40, 3, 2}, {110, 30, 3, 1},
        {111, 30, 3, 1},     {112, 30, 3, 2}, {143, 30, 4, 1}, {144, 30, 4, 2}, {145, 30, 4, 2},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.team);
        EXPECT_EQ(w.teams[e.team].fame, e.fame);
        EXPECT_EQ(w.teams[e.team].nation, e.nation);
        EXPECT_EQ(w.teams[e.team].division, e.division);
        EXPECT_EQ(w.teams[e.team].country, kLeagueCountryCodes[e.nation - 1]);
    }
    EXPECT_EQ(w.nations[0].leagueSize, 2);
    EXPECT_EQ(w.nations[1].leagueSize, 2);
    EXPECT_EQ(w.nations[2].leagueSize, 2);
    EXPECT_EQ(w.nations[3].leagueSize, kMaxLeagueSize);
    EXPECT_EQ(lineCount(l.errors), 2) << l.errors;  // the mends, and the missing name files
    EXPECT_NE(l.errors.find("team 1 Nation 0 -> 1"), std::string::npos) << l.errors;
}

// Every LF without CR is found, wherever it is, and counted in the one line for all files.
TEST(WorldData, EveryBareLineFeedIsCountedInOneLine) {
    std::string allBare = teamFile({});
    allBare.erase(std::remove(allBare.begin(), allBare.end(), '\r'), allBare.end());
    std::string oneLate = teamFile({});
    oneLate.erase(oneLate.find("\r\n[100]"), 1);  // line 496 ends with a bare LF
    struct Case {
        std::string text;
        std::string told;
    };
    const Case cases[] = {
        {allBare, "data/teams.ini (870, the first ending line 1)"},
        {oneLate, "data/teams.ini (1, the first ending line 495)"},
    };
    for (const Case& c : cases) {
        DataFolder folder;
        folder.write("data/teams.ini", c.text);
        const Loaded l = load(folder.path());
        EXPECT_NE(l.errors.find("lines end with LF without CR in " + c.told), std::string::npos) << l.errors;
    }
}

// A file without one of its sections is no data file: junk, or the text saved as UTF-16. Without
// the teams there is no world; a name file is only unreadable.
TEST(WorldData, AFileWithoutAnyOfItsSectionsIsUnreadable) {
    std::string utf16;
    for (char c : teamFile({})) utf16 += std::string(1, c) + '\0';
    struct Case {
        const char* what;
        std::string teams;
    };
    for (const Case& c : {Case{"junk", std::string(5000, 'x') + "=[]\r\n"}, Case{"UTF-16", utf16}}) {
        SCOPED_TRACE(c.what);
        DataFolder folder;
        folder.write("data/teams.ini", c.teams);
        const Loaded l = load(folder.path());
        EXPECT_NE(l.errors.find("data/teams.ini (none of its sections [1]..[174] is in it)"), std::string::npos)
            << l.errors;
        EXPECT_EQ(l.errors.find("key(s) missing"), std::string::npos) << "an unreadable file counts no keys";
        for (int t = 1; t <= kTeamCount; ++t) ASSERT_EQ(fieldText(l.world->teams[t].name, 30), "") << t;
    }
}

TEST(WorldData, ReportSaysWhetherTheTeamsWereReadAndNamesEachUnreadableFile) {
    DataFolder folder;
    folder.write("data/teams.ini", teamFile({}));
    ::testing::internal::CaptureStderr();
    auto world = std::make_unique<World>();
    const WorldDataReport withTeams = loadWorldData(*world, folder.path());
    fs::remove(folder.file("data/teams.ini"));
    const WorldDataReport without = loadWorldData(*world, folder.path());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(withTeams.teamsRead);
    EXPECT_FALSE(static_cast<bool>(withTeams)) << "the name files are missing";
    EXPECT_EQ(withTeams.unreadable.size(), std::size(kNameFiles));
    EXPECT_EQ(withTeams.unreadable.front(), "data/chinese-name.ini: is missing");
    EXPECT_FALSE(without.teamsRead);
    EXPECT_EQ(without.unreadable.front(), "data/teams.ini: is missing");
    folder.write("data/teams.ini", teamFile({}).substr(0, 1000));  // the first teams only
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadWorldData(*world, folder.path()).teamsRead) << "a team file without every team";
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(withTeams.lines.size(), 1u) << "one line for all unreadable files";
}

// Sections and keys the loader asks for and does not find are counted, with the first one named.
TEST(WorldData, MissingSectionsAndKeysAreCountedInOneLine) {
    DataFolder folder;
    folder.write("data/teams.ini", teamFile({{174, {"Last", "", "", "2"}}}));  // no Fame, no Nation
    folder.write("data/chinese-name.ini", nameFile({"Li"}));                   // 1 of 19 sections
    folder.write("data/east-name.ini", "[1]\r\nX=Jan\r\n");                    // no N, 1 of 62 sections
    const Loaded l = load(folder.path());
    EXPECT_NE(l.errors.find("world data: 79 section(s) and 3 key(s) missing (the first: data/teams.ini [174] Fame)"),
              std::string::npos)
        << l.errors;
    EXPECT_EQ(std::count(l.errors.begin(), l.errors.end(), '\n'), 3) << "unreadable files, missing, mends";
}

// The shipped data, read from the source tree.

TEST(ShippedWorldData, LoadsCompletelyWithoutComplaint) {
    const Loaded l = load(kShippedDir);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(l.errors, "");
    const World& w = *l.world;
    EXPECT_EQ(w.teamCount, kTeamCount);
    EXPECT_EQ(w.firstNameCount, kFirstNamePoolSize);
    EXPECT_EQ(w.surnameCount, kSurnamePoolSize);
    for (int i = 1; i <= kFirstNamePoolSize; ++i) EXPECT_NE(name20(w.firstNames[i]), "") << i;
    for (int i = 1; i <= kSurnamePoolSize; ++i) EXPECT_NE(name20(w.surnames[i]), "") << i;
}

TEST(ShippedWorldData, LeaguesFitTheSeasonRules) {
    const Loaded l = load(kShippedDir);
    const World& w = *l.world;
    const int relegated[kNationCount] = {3, 3, 3, 3, 4, 3, 0, 0};
    for (int n = 1; n <= kNationCount; ++n) {
        SCOPED_TRACE(nationName(n));
        std::vector<int> fames;
        int second = 0;
        for (int t = 1; t < kTeamCount; ++t) {
            if (w.teams[t].nation != n) continue;
            if (w.teams[t].division == TopDivision)
                fames.push_back(w.teams[t].fame);
            else
                ++second;
        }
        const int size = w.nations[n - 1].leagueSize;
        EXPECT_EQ(size, static_cast<int>(fames.size()));
        EXPECT_TRUE(size % 2 == 0 && size >= 6 && size <= kMaxLeagueSize) << size;
        EXPECT_GE(second, relegated[n - 1]);
        // A few famous clubs on top and, where a career can start, a clear bottom five.
        std::sort(fames.begin(), fames.end());
        EXPECT_GE(fames.back(), 60);
        if (n <= 6) {
            EXPECT_LT(fames[4], fames[5]);
            EXPECT_LE(fames[4], 25);
        }
    }
    EXPECT_EQ(w.teams[kTeamCount].division, SecondDivision);
}

// A keeper at the most famous club must still find five other clubs at least as famous in the
// leagues that make offers, or the season-end offer draw could not finish.
TEST(ShippedWorldData, TheTopFameIsSharedByEnoughOfferingClubs) {
    const Loaded l = load(kShippedDir);
    const World& w = *l.world;
    int top = 0, atTop = 0;
    for (int t = 1; t < kTeamCount; ++t) top = std::max<int>(top, w.teams[t].fame);
    for (int t = 1; t < kTeamCount; ++t)
        if (w.teams[t].fame == top && w.teams[t].division == TopDivision && w.teams[t].nation <= 6) ++atTop;
    EXPECT_GE(atTop, 6);
}

// Whether the glyph table has the character.
bool hasGlyph(const GlyphRecord* table, unsigned char c) {
    for (const GlyphRecord* g = table; g->character; ++g)
        if (g->character == c) return true;
    return false;
}

// Letters (Latin-1 ones too), blanks, apostrophes, hyphens and full stops.
std::string nameCharacters() {
    std::string out = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ '-.";
    for (int c = 0xC0; c <= 0xFF; ++c)
        if (c != 0xD7 && c != 0xF7) out.push_back(static_cast<char>(c));
    return out;
}

TEST(ShippedWorldData, FilesAreLatin1CrLfWithUniqueNamesTheFontShows) {
    const std::string allowed = nameCharacters();
    std::vector<std::pair<std::string, int>> files = {{"data/teams.ini", kTeamCount}};
    for (const NameFile& f : kNameFiles) files.emplace_back(f.path, f.count);
    for (const auto& [path, count] : files) {
        SCOPED_TRACE(path);
        const std::string bytes = readBytes(fs::path(kShippedDir) / path);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        std::vector<std::string> lines;
        std::size_t at = 0;
        for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(bytes.substr(at, end - at));
        const bool teams = path == "data/teams.ini";
        const std::size_t perSection = teams ? 5 : 2;
        ASSERT_EQ(lines.size(), perSection * count);
        std::set<std::string> seen;
        for (int s = 1; s <= count; ++s) {
            const std::string* line = &lines[(s - 1) * perSection];
            ASSERT_EQ(line[0], "[" + std::to_string(s) + "]");
            const std::string key = teams ? "Name=" : "N=";
            ASSERT_EQ(line[1].rfind(key, 0), 0u) << line[1];
            const std::string name = line[1].substr(key.size());
            EXPECT_TRUE(!name.empty() && name.size() <= (teams ? 29u : 20u)) << name;
            EXPECT_EQ(name.find_first_not_of(allowed), std::string::npos) << name;
            for (char c : name)
                EXPECT_TRUE(hasGlyph(kSmallFontGlyphs, static_cast<unsigned char>(c)) &&
                            hasGlyph(kLargeFontGlyphs, static_cast<unsigned char>(c)))
                    << name << ": no glyph for code " << int(static_cast<unsigned char>(c));
            EXPECT_EQ(name.find('\r'), std::string::npos) << name;
            EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
            if (teams) {
                EXPECT_EQ(line[2].rfind("Fame=", 0), 0u);
                EXPECT_EQ(line[3].rfind("Nation=", 0), 0u);
                EXPECT_EQ(line[4].rfind("Division=", 0), 0u);
                const int fame = std::stoi(line[2].substr(5));
                EXPECT_GE(fame, s <= kPlayerFameTeams ? kMinPlayerFame : 0) << s;
                EXPECT_LE(fame, kMaxFame);
            }
        }
    }
}

}  // namespace sh
