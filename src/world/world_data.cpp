#include "world/world_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/codes.h"
#include "world/file_read.h"
#include "world/ini_file.h"

namespace sh {

namespace {

constexpr int sumCounts(bool surnames) {
    int n = 0;
    for (const NameFile& f : kNameFiles)
        if (f.surnames == surnames) n += f.count;
    return n;
}
static_assert(sumCounts(false) == kFirstNamePoolSize && sumCounts(true) == kSurnamePoolSize,
              "the pools hold exactly the names the files give");

// Collects what had to be mended in the team file, told in one line at the end.
class Mends {
public:
    void add(int team, const char* field, int from, int to) {
        if (count_++ == 0)
            first_ =
                "team " + std::to_string(team) + " " + field + " " + std::to_string(from) + " -> " + std::to_string(to);
    }
    int count() const { return count_; }
    std::string line(const std::string& path) const {
        return path + ": " + std::to_string(count_) + " bad team value(s) brought into range (first: " + first_ + ")";
    }

private:
    int count_ = 0;
    std::string first_;
};

std::string pathIn(const std::string& gameDir, const char* relative) {
    if (gameDir.empty()) return relative;
    std::string path = gameDir;
    if (path.back() != '/') path += '/';
    return path + relative;
}

// Values run to the next CR, so a file saved with bare LF line ends reads wrongly.
struct BareLineFeeds {
    std::size_t count = 0;
    std::size_t firstLine = 0;  // 1 for the first line of the file
};

BareLineFeeds bareLineFeeds(const std::string& t) {
    BareLineFeeds found;
    std::size_t line = 1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\n') continue;
        if (i == 0 || t[i - 1] != '\r') {
            if (found.count++ == 0) found.firstLine = line;
        }
        ++line;
    }
    return found;
}

// The files one kind of problem was found in, each with what was found, told in one line.
struct Findings {
    std::vector<std::pair<std::string, std::string>> files;

    void add(const char* file, std::string what) { files.emplace_back(file, std::move(what)); }
    std::string list() const {
        std::string text;
        for (const auto& [file, what] : files) text += (text.empty() ? "" : ", ") + file + " (" + what + ")";
        return text;
    }
};

// Sections and keys the loader asked for and did not find.
struct Missing {
    int sections = 0, keys = 0;
    std::string first;

    void note(const char* file, int section, const char* key) {
        (key ? keys : sections)++;
        if (first.empty())
            first = std::string(file) + " [" + std::to_string(section) + "]" + (key ? std::string(" ") + key : "");
    }
};

// Reads the keys of one section, counting the keys the search does not find. A section that is
// not there is counted once, not its keys; an unreadable (empty) file counts nothing.
class SectionReader {
public:
    SectionReader(const IniFile& file, const char* path, int section, Missing& missing)
        : file_(file), path_(path), section_(section), name_(std::to_string(section)), missing_(missing) {
        present_ = file.hasSection(name_);
        if (!present_ && !file.empty()) missing.note(path, section, nullptr);
    }
    std::string text(const char* key, std::size_t maxLength) const {
        const auto v = value(key);
        return v ? std::string(v->substr(0, std::min(maxLength, v->size()))) : std::string();
    }
    int integer(const char* key) const {
        const auto v = value(key);
        return v ? parseInteger(*v) : 0;
    }

private:
    std::optional<std::string_view> value(const char* key) const {
        if (!present_) return std::nullopt;
        auto v = file_.find(name_, key);
        if (!v) missing_.note(path_, section_, key);
        return v;
    }

    const IniFile& file_;
    const char* path_;
    int section_;
    std::string name_;
    Missing& missing_;
    bool present_ = false;
};

i16 mended(int value, int lo, int hi, int team, const char* field, Mends& mends) {
    const int safe = std::clamp(value, lo, hi);
    if (safe != value) mends.add(team, field, value, safe);
    return static_cast<i16>(safe);
}

void readTeam(World& world, const IniFile& file, int t, Mends& mends, Missing& missing) {
    Team& team = world.teams[t];
    const SectionReader section(file, kTeamFile, t, missing);
    setFieldText(team.name, sizeof(team.name), section.text("Name", sizeof(team.name) - 1));
    const int minFame = t <= kPlayerFameTeams ? kMinPlayerFame : 0;
    team.fame = mended(section.integer("Fame"), minFame, kMaxFame, t, "Fame", mends);
    team.nation = mended(section.integer("Nation"), 1, kNationCount, t, "Nation", mends);
    // The last entry takes no part in play, so a top-division place would leave its league a
    // club without fixtures.
    const int minDivision = t == kTeamCount ? SecondDivision : TopDivision;
    team.division = mended(section.integer("Division"), minDivision, SecondDivision, t, "Division", mends);
    team.status = 2;
    team.country = kLeagueCountryCodes[team.nation - 1];
}

// Brings each nation's top division to an even size of at most kMaxLeagueSize by moving its
// highest-numbered clubs down, then counts the league sizes.
void balanceLeagues(World& world, Mends& mends) {
    for (int n = 1; n <= kNationCount; ++n) {
        std::vector<int> top;
        for (int t = 1; t <= kTeamCount; ++t)
            if (world.teams[t].nation == n && world.teams[t].division == TopDivision) top.push_back(t);
        std::size_t keep = std::min<std::size_t>(top.size(), kMaxLeagueSize);
        keep -= keep % 2;
        for (std::size_t i = keep; i < top.size(); ++i) {
            world.teams[top[i]].division = SecondDivision;
            mends.add(top[i], "Division", TopDivision, SecondDivision);
        }
        world.nations[n - 1].leagueSize = static_cast<i16>(keep);
    }
}

void readNames(World& world, const IniFile& file, const NameFile& info, Missing& missing) {
    NameEntry* pool = info.surnames ? world.surnames : world.firstNames;
    i16& count = info.surnames ? world.surnameCount : world.firstNameCount;
    for (int s = 1; s <= info.count; ++s) {
        NameEntry& entry = pool[++count];
        const std::string name = SectionReader(file, info.path, s, missing).text("N", sizeof(entry.text));
        std::memset(entry.text, 0, sizeof(entry.text));
        std::memcpy(entry.text, name.data(), name.size());  // 20 characters fill it without a zero
        entry.nationality = info.nationality;
    }
}

void clearWorldData(World& world) {
    std::fill(std::begin(world.teams), std::end(world.teams), Team{});
    std::fill(std::begin(world.players), std::end(world.players), Player{});
    for (Nation& n : world.nations) n.leagueSize = 0;
    std::fill(std::begin(world.firstNames), std::end(world.firstNames), NameEntry{});
    std::fill(std::begin(world.surnames), std::end(world.surnames), NameEntry{});
    world.firstNameCount = 0;
    world.surnameCount = 0;
}

// Reads one data file; an unreadable one gives an empty IniFile and joins `unreadable`.
IniFile readDataFile(const std::string& gameDir, const char* relative, int sections, Findings& unreadable,
                     Findings& lineFeeds) {
    const FileRead read = readFileBounded(pathIn(gameDir, relative), kMaxDataFileBytes);
    if (!read.ok()) {
        unreadable.add(relative, read.refusal);
        return IniFile();
    }
    IniFile file(std::string(read.bytes.begin(), read.bytes.end()));
    bool any = false;
    for (int s = 1; s <= sections && !any; ++s) any = file.hasSection(std::to_string(s));
    if (!any) {
        unreadable.add(relative, "none of its sections [1]..[" + std::to_string(sections) + "] is in it");
        return IniFile();
    }
    if (const BareLineFeeds bare = bareLineFeeds(file.rawText()); bare.count > 0)
        lineFeeds.add(relative,
                      std::to_string(bare.count) + ", the first ending line " + std::to_string(bare.firstLine));
    return file;
}

// Prints the line and keeps it in the report.
void tell(WorldDataReport& report, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    report.lines.push_back(line);
}

void tellFindings(WorldDataReport& report, const Findings& unreadable, const Findings& lineFeeds,
                  const Missing& missing) {
    if (!unreadable.files.empty())
        tell(report, "world data: cannot read " + unreadable.list() + "; its names stay empty, its numbers 0");
    if (!lineFeeds.files.empty())
        tell(report,
             "world data: lines end with LF without CR in " + lineFeeds.list() + ", so values run past their lines");
    if (missing.sections + missing.keys > 0)
        tell(report, "world data: " + std::to_string(missing.sections) + " section(s) and " +
                         std::to_string(missing.keys) + " key(s) missing (the first: " + missing.first + ")");
}

}  // namespace

WorldDataReport loadWorldData(World& world, const std::string& gameDir) {
    clearWorldData(world);
    WorldDataReport report;
    Findings unreadable, lineFeeds;
    Missing missing;

    const IniFile teams = readDataFile(gameDir, kTeamFile, kTeamCount, unreadable, lineFeeds);
    Mends mends;
    for (int t = 1; t <= kTeamCount; ++t) readTeam(world, teams, t, mends, missing);
    report.teamsRead = !teams.empty() && missing.sections == 0;
    balanceLeagues(world, mends);
    world.teamCount = kTeamCount;

    for (const NameFile& info : kNameFiles)
        readNames(world, readDataFile(gameDir, info.path, info.count, unreadable, lineFeeds), info, missing);

    tellFindings(report, unreadable, lineFeeds, missing);
    if (report.teamsRead && mends.count() > 0) tell(report, mends.line(pathIn(gameDir, kTeamFile)));
    for (const auto& [file, why] : unreadable.files) report.unreadable.push_back(file + ": " + why);
    return report;
}

}  // namespace sh
