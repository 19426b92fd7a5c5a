// Runs the real safehands-sim executable of the game folder on the shipped data.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "season/fixtures.h"
#include "support/temp_folder.h"
#include "world/save_slot.h"
#include "world/world.h"
#include "world/world_data.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(SH_GAME_DIR) + "/safehands-sim";
const std::string kData = SH_GAME_DIR;

struct ToolRun {
    int code = -1;
    std::string err;
    std::string out;
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SimTool : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.file(name); }

    ToolRun run(const std::string& args) const {
        const std::string cmd = kTool + " " + args + " >" + path("stdout") + " 2>" + path("stderr");
        const int status = std::system(cmd.c_str());
        ToolRun r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = readText(path("stderr"));
        r.out = readText(path("stdout"));
        return r;
    }

    // A new career in GERMANY at its least famous club.
    std::string newCareer(const std::string& out, const std::string& extra = "") const {
        const ToolRun r = run("new --data " + kData + " --seed 7 --clock 1234 --nation 0 --team-row 0 --out " +
                              path(out) + " " + extra);
        EXPECT_EQ(r.code, 0) << r.err;
        return path(out);
    }

    std::unique_ptr<World> load(const std::string& file) const {
        auto w = std::make_unique<World>();
        const std::string bytes = readText(file);
        const SlotLoadResult r =
            loadSlotFromBytes(*w, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        EXPECT_TRUE(r.loaded()) << r.reason;
        return w;
    }

    // Patches one 16-bit field of the career record in a save file.
    void patchCareer(const std::string& file, std::size_t offset, i16 value) const {
        std::string bytes = readText(file);
        bytes[offset] = static_cast<char>(value & 0xFF);
        bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The files left in the test folder besides the captured output.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_.path())) {
            const std::string n = e.path().filename().string();
            if (n != "stdout" && n != "stderr") names.push_back(n);
        }
        return names;
    }

    const test::TempFolder folder_{"safehands-tool"};
};

TEST_F(SimTool, SameSeedAndClockGiveIdenticalBytes) {
    const std::string a = newCareer("a"), b = newCareer("b");
    EXPECT_EQ(fs::file_size(a), kSlotFileSize);
    EXPECT_EQ(readText(a), readText(b));
    ASSERT_EQ(run("new --data " + kData + " --seed 8 --clock 1234 --nation 0 --team-row 0 --out " + path("c")).code, 0);
    EXPECT_NE(readText(a), readText(path("c")));

    for (const char* out : {"a2", "b2"}) {
        ASSERT_EQ(run("advance --data " + kData + " --in " + a + " --days 200 --sit-out --seed 3 --clock 9 --out " +
                      path(out))
                      .code,
                  0);
        ASSERT_EQ(run("season-end --data " + kData + " --in " + path(out) + " --seed 4 --clock 9 --accept 1 --out " +
                      path(std::string(out) + "e"))
                      .code,
                  0);
    }
    EXPECT_EQ(readText(path("a2")), readText(path("b2")));
    EXPECT_EQ(readText(path("a2e")), readText(path("b2e")));
}

TEST_F(SimTool, NewCareerStartsAtTheChosenClubWithTheKeepersChoices) {
    const std::string file = newCareer("n", "--name Tester --face 4 --skills 60,45,35,10 --difficulty 2");
    auto w = load(file);
    const Career& c = w->career;
    EXPECT_EQ(fieldText(c.name, sizeof c.name), "Tester");
    EXPECT_EQ(c.face, 4);
    EXPECT_EQ(c.handling, 60);
    EXPECT_EQ(c.charisma, 10);
    EXPECT_EQ(c.leagueNation, 0);
    EXPECT_EQ(w->saved.leagueDay, 1);
    EXPECT_GE(c.retirementAge, 34);
    EXPECT_LE(c.retirementAge, 42);
    // Row 0 is the least famous GERMAN top-division club (ties: the higher team number).
    auto data = std::make_unique<World>();
    loadWorldData(*data, kData);
    int least = 0;
    for (int t = 1; t < kTeamCount; ++t) {
        const Team& team = data->teams[t];
        if (team.nation != 1 || team.division != TopDivision) continue;
        if (least == 0 || team.fame <= data->teams[least].fame) least = t;
    }
    EXPECT_EQ(c.team, least);
    EXPECT_EQ(w->teams[least].squad[0], 0);
    EXPECT_EQ(w->players[0].team, least);  // copied by the ranking on the main screen's entry
    EXPECT_EQ(w->players[0].squadStatus, Starting);
}

// The game keeps names in 8-bit Latin-1 and converts what is typed; a UTF-8 command line must end
// up as the same bytes, and the 24-character limit counts characters, not UTF-8 bytes.
TEST_F(SimTool, NameIsStoredAsLatin1) {
    const std::string umlaut24 =
        "M\xC3\xBCller-L\xC3\xBC"
        "denscheidt J\xC3\xB6rg";  // 24 characters, 27 bytes
    struct Case {
        std::string given, stored;
    } cases[] = {
        {"J\xC3\xBCrgen", "J\xFCrgen"},  // UTF-8
        {"J\xFCrgen", "J\xFCrgen"},      // already Latin-1
        {umlaut24,
         "M\xFCller-L\xFC"
         "denscheidt J\xF6rg"},
    };
    for (const Case& c : cases) {
        auto w = load(newCareer("n", "--name '" + c.given + "'"));
        EXPECT_EQ(fieldText(w->career.name, sizeof w->career.name), c.stored) << c.given;
    }
    for (const std::string& bad : {std::string("\xC5\x81ukasz"), std::string(25, 'x')}) {  // U+0141: no Latin-1 byte
        const ToolRun r = run("new --data " + kData + " --seed 7 --clock 1 --nation 0 --team-row 0 --name '" + bad +
                              "' --out " + path("bad"));
        EXPECT_EQ(r.code, 1) << bad;
        EXPECT_FALSE(fs::exists(path("bad"))) << bad;
    }
}

TEST_F(SimTool, AdvanceSitsDaysOutAndStopsAtTheSeasonEnd) {
    const std::string start = newCareer("s");
    ASSERT_EQ(
        run("advance --data " + kData + " --in " + start + " --days 3 --sit-out --seed 1 --clock 2 --out " + path("d3"))
            .code,
        0);
    auto w = load(path("d3"));
    EXPECT_EQ(w->saved.leagueDay, 4);
    EXPECT_EQ(w->players[0].squadStatus, Starting);
    EXPECT_EQ(w->career.seasonStats[0].played, 0);

    const ToolRun all = run("advance --data " + kData + " --in " + path("d3") +
                            " --days 500 --sit-out --seed 1 --clock 2 --out " + path("end"));
    ASSERT_EQ(all.code, 0) << all.err;
    w = load(path("end"));
    EXPECT_EQ(w->saved.leagueDay, lastLeagueDay(*w, 0) + 1);
    EXPECT_EQ(w->saved.relegated, 0);
}

TEST_F(SimTool, SeasonEndMovesOrStaysAndStartsTheNextSeason) {
    const std::string start = newCareer("s");
    ASSERT_EQ(run("advance --data " + kData + " --in " + start + " --days 99 --sit-out --seed 1 --clock 2 --out " +
                  path("end"))
                  .code,
              0);
    patchCareer(path("end"), 612, 2);  // contract years: one left after the season end
    patchCareer(path("end"), 628, 8);  // coach opinion
    const ToolRun accepted = run("season-end --data " + kData + " --in " + path("end") +
                                 " --seed 5 --clock 6 --accept 3 --out " + path("moved"));
    ASSERT_EQ(accepted.code, 0) << accepted.err;
    auto before = load(path("end"));
    auto after = load(path("moved"));
    const int offered = after->career.team;
    EXPECT_NE(offered, before->career.team);
    EXPECT_EQ(after->career.offers[3], offered);
    EXPECT_EQ(after->career.leagueNation, after->teams[offered].nation - 1);
    EXPECT_EQ(after->career.age, 19);
    EXPECT_EQ(after->saved.seasonIndex, 1);
    EXPECT_EQ(after->saved.leagueDay, 1);

    const ToolRun stayed = run("season-end --data " + kData + " --in " + path("end") +
                               " --seed 5 --clock 6 --stay --out " + path("stayed"));
    if (stayed.code == 0) {
        auto s = load(path("stayed"));
        EXPECT_EQ(s->career.team, before->career.team);
        EXPECT_EQ(s->career.contractYears(), 1);
    } else {
        EXPECT_EQ(stayed.code, 3) << "relegated: the user must leave";
    }
}

// Every failure: one line on stderr, a non-zero exit code and no file written.
TEST_F(SimTool, ErrorsWriteNothing) {
    const std::string start = newCareer("start");
    const std::string data = " --data " + kData;
    ASSERT_EQ(
        run("advance" + data + " --in " + start + " --days 1 --sit-out --seed 1 --clock 2 --out " + path("day1")).code,
        0);
    ASSERT_EQ(
        run("advance" + data + " --in " + start + " --days 99 --sit-out --seed 1 --clock 2 --out " + path("over")).code,
        0);
    // Refused stay: an expiring contract and a coach who does not renew it.
    ASSERT_EQ(
        run("advance" + data + " --in " + start + " --days 99 --sit-out --seed 1 --clock 2 --out " + path("refused"))
            .code,
        0);
    patchCareer(path("refused"), 612, 1);
    patchCareer(path("refused"), 628, 3);
    // The final season: age 18 = retirement age.
    ASSERT_EQ(
        run("advance" + data + " --in " + start + " --days 99 --sit-out --seed 1 --clock 2 --out " + path("final"))
            .code,
        0);
    patchCareer(path("final"), 630, 18);
    { std::ofstream(path("short"), std::ios::binary) << "not a save"; }

    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {"", 1},
        {"fly --out " + path("x"), 1},
        {"new" + data + " --seed abc --clock 1 --nation 0 --team-row 0 --out " + path("x"), 1},
        {"new" + data + " --seed 1 --clock 1 --nation 6 --team-row 0 --out " + path("x"), 1},
        {"new" + data + " --seed 1 --clock 1 --nation 0 --team-row 5 --out " + path("x"), 1},
        {"new" + data + " --seed 1 --clock 1 --nation 0 --team-row 0 --skills 1,2,3 --out " + path("x"), 1},
        {"new" + data + " --seed 1 --clock 1 --nation 0 --team-row 0 --difficulty 3 --out " + path("x"), 1},
        {"new" + data + " --seed 1 --clock 1 --nation 0 --team-row 0 --out " + path("x") + " --bogus 1", 1},
        {"new --data " + path("nowhere") + " --seed 1 --clock 1 --nation 0 --team-row 0 --out " + path("x"), 1},
        {"new" + data + " --seed 1 --clock 1 --nation 0 --team-row 0 --out " + path("nowhere") + "/x", 1},
        {"advance" + data + " --in " + path("missing") + " --days 1 --sit-out --seed 1 --clock 1 --out " + path("x"),
         1},
        {"advance" + data + " --in " + path("short") + " --days 1 --sit-out --seed 1 --clock 1 --out " + path("x"), 1},
        {"advance" + data + " --in " + start + " --days -1 --sit-out --seed 1 --clock 1 --out " + path("x"), 1},
        {"season-end" + data + " --in " + path("day1") + " --seed 1 --clock 1 --stay --out " + path("x"), 2},
        {"season-end" + data + " --in " + path("over") + " --seed 1 --clock 1 --stay --accept 0 --out " + path("x"), 1},
        {"season-end" + data + " --in " + path("over") + " --seed 1 --clock 1 --accept 5 --out " + path("x"), 1},
        {"season-end" + data + " --in " + path("refused") + " --seed 1 --clock 1 --stay --out " + path("x"), 3},
        {"season-end" + data + " --in " + path("final") + " --seed 1 --clock 1 --accept 0 --out " + path("x"), 4},
    };
    const std::vector<std::string> files = leftovers();
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << c.args;
        EXPECT_FALSE(fs::exists(path("x"))) << c.args;
        EXPECT_EQ(leftovers(), files) << c.args;
    }
}

TEST_F(SimTool, ErrorLeavesAnExistingOutputAlone) {
    const std::string start = newCareer("start");
    { std::ofstream(path("out"), std::ios::binary) << "previous"; }
    const ToolRun r =
        run("season-end --data " + kData + " --in " + start + " --seed 1 --clock 1 --stay --out " + path("out"));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(readText(path("out")), "previous");
}

// --in is read only from a regular file of at most one slot: anything else is refused by its
// kind or its size before it is read (a pipe would block, /dev/zero never ends, a huge file
// would be read whole), in one line that names the file.
TEST_F(SimTool, InputMustBeARegularFileOfOneSlotAtMost) {
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    { std::ofstream(path("huge"), std::ios::binary) << "x"; }
    fs::resize_file(path("huge"), 3'000'000'000);  // sparse: no disk space used
    { std::ofstream(path("long"), std::ios::binary) << std::string(kSlotFileSize + 1, '\0'); }
    struct Case {
        std::string in;
        const char* reason;
    } cases[] = {
        {path("folder"), "a folder"},          {"/dev/zero", "a device"},
        {path("pipe"), "a named pipe"},        {path("huge"), "it has 3000000000 bytes, more than the 603219"},
        {path("long"), "it has 603220 bytes"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run("advance --data " + kData + " --in " + c.in +
                              " --days 1 --sit-out --seed 1 --clock 1 --out " + path("x"));
        EXPECT_EQ(r.code, 1) << c.in;
        EXPECT_NE(r.err.find(c.in + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(path("x"))) << c.in;
    }
}

// --out replaces a regular file or makes one, and nothing else: a link, a pipe, a device node or
// a folder stays as it was, and so does the file a link points to.
TEST_F(SimTool, OutputReplacesOnlyARegularFile) {
    { std::ofstream(path("pointed"), std::ios::binary) << "keep me"; }
    fs::create_symlink(path("pointed"), path("link"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    struct Case {
        std::string out;
        const char* reason;
    } cases[] = {
        {path("link"), "a symbolic link"},
        {path("pipe"), "a named pipe"},
        {path("folder"), "a folder"},
        {path("device"), "a device"},
    };
    // A device node of our own with the null device's numbers; only root may make one.
    const bool device = ::mknod(path("device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const Case& c : cases) {
        if (c.out == path("device") && !device) continue;
        const fs::file_type before = fs::symlink_status(c.out).type();
        const ToolRun r = run("new --data " + kData + " --seed 1 --clock 1 --nation 0 --team-row 0 --out " + c.out);
        EXPECT_EQ(r.code, 1) << c.out;
        EXPECT_NE(r.err.find("cannot write " + c.out + ": it is " + c.reason), std::string::npos) << r.err;
        EXPECT_EQ(fs::symlink_status(c.out).type(), before) << c.out;
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.out + ".tmp"))) << c.out;
    }
    EXPECT_EQ(readText(path("pointed")), "keep me");
}

// A killed run leaves OUT.tmp; the next write to OUT removes it, a link there included, and
// writes nothing through it.
TEST_F(SimTool, WritingRemovesTheTemporaryFileOfAnInterruptedRun) {
    { std::ofstream(path("elsewhere"), std::ios::binary) << "keep me"; }
    const std::string plants[] = {"half", "link"};
    for (const std::string& plant : plants) {
        const std::string temp = path("out.tmp");
        if (plant == "half")
            std::ofstream(temp, std::ios::binary) << std::string(1000, 'h');
        else
            fs::create_symlink(path("elsewhere"), temp);
        newCareer("out");
        EXPECT_EQ(fs::file_size(path("out")), kSlotFileSize) << plant;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << plant;
        EXPECT_EQ(readText(path("elsewhere")), "keep me") << plant;
    }
}

// The line-ups shared out over threads change no byte: saves after days sat out and after a
// played match, and a career's lines (its timing line aside), against one thread; a thread count
// outside 1..64 is refused.
TEST_F(SimTool, ThreadsLeaveEveryByteAsOneThreadWould) {
    const std::string start = newCareer("start");
    const std::string days = " --data " + kData + " --in " + start + " --days 40 --sit-out --seed 3 --clock 9 --out ";
    ASSERT_EQ(run("advance" + days + path("one")).code, 0);
    ASSERT_EQ(run("advance" + days + path("four") + " --threads 4").code, 0);
    EXPECT_EQ(readText(path("one")), readText(path("four")));

    const std::string match = " --data " + kData + " --in " + start + " --seed 11 --clock 5000 --saves instant --out ";
    ASSERT_EQ(run("match" + match + path("m1")).code, 0);
    ASSERT_EQ(run("match" + match + path("m3") + " --threads 3").code, 0);
    EXPECT_EQ(readText(path("m1")), readText(path("m3")));

    const auto withoutTiming = [](std::string out) { return out.substr(0, out.rfind("total ")); };
    const ToolRun one = run("career --data " + kData + " --seed 5 --seasons 3 --play instant");
    const ToolRun four = run("career --data " + kData + " --seed 5 --seasons 3 --play instant --threads 4");
    ASSERT_EQ(one.code, 0) << one.err;
    ASSERT_EQ(four.code, 0) << four.err;
    EXPECT_EQ(withoutTiming(one.out), withoutTiming(four.out));

    const ToolRun none = run("advance" + days + path("zero") + " --threads 0");
    EXPECT_NE(none.code, 0);
    EXPECT_NE(none.err.find("--threads"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(path("zero")));
}

TEST_F(SimTool, CareerPrintsOneLinePerSeason) {
    const ToolRun r = run("career --data " + kData + " --seed 3 --seasons 2");
    ASSERT_EQ(r.code, 0) << r.err;
    int seasons = 0;
    for (std::size_t at = r.out.find("season "); at != std::string::npos; at = r.out.find("season ", at + 1)) ++seasons;
    EXPECT_EQ(seasons, 2) << r.out;
    EXPECT_NE(r.out.find("relegations 19"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("per league day"), std::string::npos) << r.out;
}

// The user's match of the day through the match rules: it plays the day, books it in his season
// and is the same for the same seed and clock; a day he would sit out is refused with exit 5.
TEST_F(SimTool, MatchPlaysTheUsersDayAndRefusesADayHeSitsOut) {
    const std::string start = newCareer("start");
    const std::string common = " --data " + kData + " --in " + start + " --seed 11 --clock 5000";
    for (const char* saves : {"instant", "strategic:1", "strategic:3"}) {
        SCOPED_TRACE(saves);
        const std::string a = path(std::string("a-") + saves), b = path(std::string("b-") + saves);
        for (const std::string& out : {a, b}) {
            const ToolRun r = run("match" + common + " --saves " + saves + " --out " + out);
            ASSERT_EQ(r.code, 0) << r.err;
        }
        EXPECT_EQ(readText(a), readText(b));
        auto w = load(a);
        EXPECT_EQ(w->saved.leagueDay, 2) << "the day was played";
        EXPECT_EQ(w->career.seasonStats[0].played, 1);
        const int slot = fixtureSlotOf(*w, w->career.leagueNation, 1, w->career.team);
        ASSERT_GE(slot, 0);
        const Round& round = w->nations[w->career.leagueNation].rounds[1];
        const bool home = round.home[slot] == w->career.team;
        EXPECT_EQ(w->career.seasonStats[0].goalsConceded, home ? round.awayGoals[slot] : round.homeGoals[slot]);
    }
    EXPECT_NE(readText(path("a-instant")), readText(path("a-strategic:1")));

    const std::string unfit = path("unfit");
    fs::copy_file(start, unfit);
    patchCareer(unfit, offsetof(Career, condition), 40);
    const ToolRun refused =
        run("match --data " + kData + " --in " + unfit + " --seed 1 --clock 1 --saves instant --out " + path("none"));
    EXPECT_EQ(refused.code, 5) << refused.err;
    EXPECT_FALSE(fs::exists(path("none")));
    const ToolRun bad = run("match" + common + " --saves strategic:4 --out " + path("none"));
    EXPECT_EQ(bad.code, 1);
    EXPECT_FALSE(fs::exists(path("none")));
}

// Playing the matches changes the season from the one sat out: his saves and goals conceded move
// the keeper's prestige and rank.
TEST_F(SimTool, CareerPlaysTheUsersMatches) {
    const auto firstLine = [](const std::string& out) { return out.substr(0, out.find('\n')); };
    const ToolRun played = run("career --data " + kData + " --seed 3 --seasons 1 --play strategic:2");
    const ToolRun satOut = run("career --data " + kData + " --seed 3 --seasons 1");
    ASSERT_EQ(played.code, 0) << played.err;
    ASSERT_EQ(satOut.code, 0) << satOut.err;
    EXPECT_EQ(firstLine(played.out).rfind("season  1", 0), 0u) << played.out;
    EXPECT_NE(firstLine(played.out), firstLine(satOut.out));
}

}  // namespace
}  // namespace sh
