#include "world/world_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "world/codes.h"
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
    void report(const std::string& path) const {
        if (count_ == 0) return;
        std::fprintf(stderr, "%s: %d bad team value(s) brought into range (first: %s)\n", path.c_str(), count_,
                     first_.c_str());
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
bool hasBareLineFeeds(const IniFile& file) {
    const std::string& t = file.rawText();
    const std::size_t lf = t.find('\n');
    return lf != std::string::npos && (lf == 0 || t[lf - 1] != '\r');
}

i16 mended(int value, int lo, int hi, int team, const char* field, Mends& mends) {
    const int safe = std::clamp(value, lo, hi);
    if (safe != value) mends.add(team, field, value, safe);
    return static_cast<i16>(safe);
}

void readTeam(World& world, const IniFile& file, int t, Mends& mends) {
    Team& team = world.teams[t];
    const std::string section = std::to_string(t);
    setFieldText(team.name, sizeof(team.name), file.text(section, "Name", sizeof(team.name) - 1));
    const int minFame = t <= kPlayerFameTeams ? kMinPlayerFame : 0;
    team.fame = mended(file.integer(section, "Fame"), minFame, kMaxFame, t, "Fame", mends);
    team.nation = mended(file.integer(section, "Nation"), 1, kNationCount, t, "Nation", mends);
    // The last entry takes no part in play, so a top-division place would leave its league a
    // club without fixtures.
    const int minDivision = t == kTeamCount ? SecondDivision : TopDivision;
    team.division = mended(file.integer(section, "Division"), minDivision, SecondDivision, t, "Division", mends);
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

void readNames(World& world, const IniFile& file, const NameFile& info) {
    NameEntry* pool = info.surnames ? world.surnames : world.firstNames;
    i16& count = info.surnames ? world.surnameCount : world.firstNameCount;
    for (int s = 1; s <= info.count; ++s) {
        NameEntry& entry = pool[++count];
        const std::string name = file.text(std::to_string(s), "N", sizeof(entry.text));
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

}  // namespace

bool loadWorldData(World& world, const std::string& gameDir) {
    clearWorldData(world);
    std::string unreadable, bareLineFeeds;
    auto open = [&](const char* relative) {
        IniFile file = IniFile::load(pathIn(gameDir, relative));
        if (file.empty())
            unreadable += (unreadable.empty() ? "" : ", ") + std::string(relative);
        else if (hasBareLineFeeds(file))
            bareLineFeeds += (bareLineFeeds.empty() ? "" : ", ") + std::string(relative);
        return file;
    };

    const IniFile teams = open(kTeamFile);
    Mends mends;
    for (int t = 1; t <= kTeamCount; ++t) readTeam(world, teams, t, mends);
    balanceLeagues(world, mends);
    world.teamCount = kTeamCount;
    if (!teams.empty()) mends.report(pathIn(gameDir, kTeamFile));

    for (const NameFile& info : kNameFiles) readNames(world, open(info.path), info);

    if (!unreadable.empty())
        std::fprintf(stderr, "world data: cannot read %s (its names stay empty, its numbers 0)\n", unreadable.c_str());
    if (!bareLineFeeds.empty())
        std::fprintf(stderr, "world data: %s end lines without CR, so values run past their lines\n",
                     bareLineFeeds.c_str());
    return unreadable.empty();
}

}  // namespace sh
