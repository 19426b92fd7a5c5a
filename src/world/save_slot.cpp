#include "world/save_slot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "world/durable_file.h"
#include "world/file_read.h"

namespace sh {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCareerOffset = 0;
constexpr std::size_t kNationsOffset = kCareerOffset + sizeof(Career);
constexpr std::size_t kPlayersOffset = kNationsOffset + sizeof(Nation) * kNationCount;
constexpr std::size_t kTeamsOffset = kPlayersOffset + sizeof(Player) * kPlayerCount;
constexpr std::size_t kValuesOffset = kTeamsOffset + sizeof(Team) * kSavedTeamCount;
static_assert(kNationsOffset == 632 && kPlayersOffset == 45448 && kTeamsOffset == 585448 && kValuesOffset == 603196);

// The saved part of a world, decoded from a slot before any of it reaches the running world.
struct SlotImage {
    Career career;
    Nation nations[kNationCount];
    Player players[kPlayerCount];
    Team teams[kSavedTeamCount];
    SavedValues saved;
};

class ByteWriter {
public:
    explicit ByteWriter(std::vector<unsigned char>& out) : out_(out) {}
    void raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void word(i16 v) { raw(&v, sizeof v); }  // records are little-endian on every supported host
    void byte(u8 v) { out_.push_back(v); }

private:
    std::vector<unsigned char>& out_;
};

class ByteReader {
public:
    explicit ByteReader(const unsigned char* p) : p_(p) {}
    void raw(void* dst, std::size_t n) {
        std::memcpy(dst, p_, n);
        p_ += n;
    }
    i16 word() {
        i16 v;
        raw(&v, sizeof v);
        return v;
    }
    u8 byte() { return *p_++; }

private:
    const unsigned char* p_;
};

void decode(const unsigned char* bytes, SlotImage& img) {
    ByteReader in(bytes);
    in.raw(&img.career, sizeof img.career);
    in.raw(img.nations, sizeof img.nations);
    in.raw(img.players, sizeof img.players);
    in.raw(img.teams, sizeof img.teams);
    SavedValues& v = img.saved;
    v.seasonIndex = in.word();
    v.leagueDay = in.word();
    v.relegated = in.byte();
    v.spareWord1 = in.word();
    v.spareWord2 = in.word();
    v.spareWord3 = in.word();
    for (i16& t : v.trainingState) t = in.word();
}

bool hasTerminator(const char* field, std::size_t size) { return std::memchr(field, 0, size) != nullptr; }

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string numbered(const char* what, int index) { return std::string(what) + " " + std::to_string(index); }

std::string outOf(const std::string& field, int value) {
    return field + " is out of range (" + std::to_string(value) + ")";
}

constexpr int kLastSavedTeam = kSavedTeamCount - 1;  // 173
constexpr int kLargestLeague = 25;                   // 2N-2 league days must fit in rounds 1..49
constexpr int kLineupRows = 18;                      // rows of a side's line-up in the match
constexpr int kTrainingCodeCount = 7;                // training codes 0..6

std::string checkCareer(const SlotImage& img) {
    const Career& c = img.career;
    if (!hasTerminator(c.name, sizeof c.name)) return "the keeper's name has no end";
    if (!inRange(c.face, 0, 9)) return outOf("the face", c.face);
    if (!inRange(c.leagueNation, 0, kNationCount - 1)) return outOf("the league nation", c.leagueNation);
    if (!inRange(c.team, 1, kLastSavedTeam)) return outOf("the career's team", c.team);
    for (int i = 0; i < kOfferCount; ++i)
        if (c.offers[i] != 0 && !inRange(c.offers[i], 1, kLastSavedTeam))
            return outOf(numbered("offer", i), c.offers[i]);
    return {};
}

std::string checkSavedValues(const SlotImage& img) {
    const SavedValues& v = img.saved;
    if (!inRange(v.seasonIndex, 0, kSeasonCount - 1)) return outOf("the season index", v.seasonIndex);
    for (int i = 0; i < kTrainingSlots; ++i)
        if (!inRange(v.trainingState[i], 0, kTrainingCodeCount - 1))
            return outOf(numbered("training slot", i), v.trainingState[i]);
    // The day after the last one (2N-1) is kept while the season waits for its end.
    const int size = img.nations[img.career.leagueNation].leagueSize;
    if (!inRange(v.leagueDay, 1, 2 * size - 1)) return outOf("the league day", v.leagueDay);
    return {};
}

// Fixture sides of the matches a season plays. 0 is allowed: a slot the calendar never filled
// (a division count that differs from the teams collected) holds the empty entry.
std::string checkNations(const SlotImage& img) {
    for (int n = 0; n < kNationCount; ++n) {
        const Nation& nation = img.nations[n];
        if (!inRange(nation.leagueSize, 0, kLargestLeague))
            return outOf(numbered("the league size of nation", n), nation.leagueSize);
        for (int day = 1; day <= 2 * nation.leagueSize - 2; ++day) {
            const Round& r = nation.rounds[day];
            for (int slot = 0; slot < nation.leagueSize / 2; ++slot) {
                if (!inRange(r.home[slot], 0, kLastSavedTeam) || !inRange(r.away[slot], 0, kLastSavedTeam))
                    return "nation " + std::to_string(n) + " day " + std::to_string(day) +
                           " has a match with a team out of range";
            }
        }
    }
    return {};
}

std::string checkTeams(const SlotImage& img) {
    for (int t = 0; t < kSavedTeamCount; ++t) {
        const Team& team = img.teams[t];
        if (!hasTerminator(team.name, sizeof team.name)) return numbered("the name of team", t) + " has no end";
        // Entry 0 is the empty record (nation 0); a team that takes part needs a real nation.
        const bool needsNation = t > 0 || team.status > 0;
        if (!inRange(team.nation, needsNation ? 1 : 0, kNationCount))
            return outOf(numbered("the nation of team", t), team.nation);
        int picked = 0;
        for (int s = 0; s < kSquadSize; ++s) {
            const int p = team.squad[s];
            if (!inRange(p, 0, kPlayerCount - 1)) return outOf(numbered("a squad entry of team", t), p);
            const int status = img.players[p].squadStatus;
            if (status == Substitute || status == Starting) ++picked;
        }
        // A match lists a club's picked players in a line-up of fixed size. The empty entry 0
        // never plays, and its squad of zeros names the user's starting keeper 22 times.
        if (t > 0 && picked > kLineupRows) return numbered("team", t) + " has more picked players than a line-up holds";
    }
    return {};
}

std::string checkPlayers(const SlotImage& img) {
    int keepers = 0;
    int scorers[kNationCount] = {};
    for (int i = 0; i < kPlayerCount; ++i) {
        const Player& p = img.players[i];
        // The user's record may still hold 0 before the first ranking copies his team into it.
        const int firstTeam = i == 0 ? 0 : 1;
        if (p.team != -1 && !inRange(p.team, firstTeam, kLastSavedTeam))
            return outOf(numbered("the team of player", i), p.team);
        if (!inRange(p.firstName, 0, kFirstNamePoolSize))
            return outOf(numbered("the first name of player", i), p.firstName);
        if (p.surname > kSurnamePoolSize) return outOf(numbered("the surname of player", i), p.surname);
        if (!inRange(p.role, Goalkeeper, Forward)) return outOf(numbered("the role of player", i), p.role);
        if (p.role == Goalkeeper) {
            ++keepers;
        } else if (p.team > 0) {
            const Team& team = img.teams[p.team];
            if (team.division != SecondDivision) ++scorers[team.nation - 1];
        }
    }
    // The keeper ranking and a nation's scorer list are built in the shared order list.
    if (keepers > kOrderListSize) return "more goalkeepers than the ranking holds";
    for (int n = 0; n < kNationCount; ++n)
        if (scorers[n] > kOrderListSize) return numbered("nation", n) + " has more scorers than its list holds";
    return {};
}

// Empty when every reference of the slot stays inside the tables that later code indexes.
// The order matters: each check indexes only with values the checks before it have vouched for.
std::string findRefusal(const SlotImage& img) {
    for (auto check : {checkCareer, checkNations, checkSavedValues, checkTeams, checkPlayers}) {
        std::string reason = check(img);
        if (!reason.empty()) return reason;
    }
    return {};
}

// The one repair the game has always made: suspensions outside 0..2 are cleared.
void repairSuspensions(SlotImage& img) {
    for (Player& p : img.players)
        if (p.suspension < 0 || p.suspension > 2) p.suspension = 0;
}

void commit(const SlotImage& img, World& world) {
    world.career = img.career;
    std::memcpy(world.nations, img.nations, sizeof img.nations);
    std::memcpy(world.players, img.players, sizeof img.players);
    world.keepers.fresh = false;                            // the loaded roles may differ
    std::memcpy(world.teams, img.teams, sizeof img.teams);  // entry 174 stays as loaded
    world.saved = img.saved;
}

bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

}  // namespace

std::string slotPath(const std::string& gameDir, int slot) {
    return (fs::path(gameDir) / "save" / ("slot" + std::to_string(slot))).string();
}

std::string slotTempPath(const std::string& gameDir, int slot) { return durableTempPath(slotPath(gameDir, slot)); }

std::vector<unsigned char> encodeSlot(const World& world) {
    std::vector<unsigned char> bytes;
    encodeSlot(world, bytes);
    return bytes;
}

void encodeSlot(const World& world, std::vector<unsigned char>& bytes) {
    bytes.clear();
    bytes.reserve(kSlotFileSize);
    ByteWriter out(bytes);
    out.raw(&world.career, sizeof world.career);
    out.raw(world.nations, sizeof world.nations);
    out.raw(world.players, sizeof world.players);
    out.raw(world.teams, sizeof(Team) * kSavedTeamCount);
    const SavedValues& v = world.saved;
    out.word(v.seasonIndex);
    out.word(v.leagueDay);
    out.byte(v.relegated);
    out.word(v.spareWord1);
    out.word(v.spareWord2);
    out.word(v.spareWord3);
    for (i16 t : v.trainingState) out.word(t);
}

bool saveSlot(const World& world, const std::string& gameDir, int slot, bool gameInProgress, std::string* whyNot) {
    if (!gameInProgress || !validSlot(slot)) return false;
    const fs::path dir = fs::path(gameDir) / "save";
    std::error_code ec;
    fs::create_directories(dir, ec);  // a fresh game folder may lack it; a failure shows below

    const std::string path = slotPath(gameDir, slot);
    const std::vector<unsigned char> bytes = encodeSlot(world);
    const DurableWrite written = writeFileDurably(path, bytes.data(), bytes.size());
    if (!written.written) {
        std::fprintf(stderr, "save slot %d: could not write %s: %s\n", slot, path.c_str(), written.reason.c_str());
        if (whyNot) *whyNot = written.reason;
    }
    return written.written;
}

void removeInterruptedSaves(const std::string& gameDir) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (removeStaleTemp(slotPath(gameDir, slot)))
            std::fprintf(stderr, "save slot %d: removed %s, left by an interrupted save\n", slot,
                         slotTempPath(gameDir, slot).c_str());
}

// The image a slot is decoded into before it is checked: larger than a stack should hold, so
// made once per thread and written over by every load.
SlotImage& scratchImage() {
    thread_local const auto image = std::make_unique<SlotImage>();
    return *image;
}

namespace {

// Decodes the bytes into the scratch image; the reason they are refused, or empty.
std::string decodeAndCheck(const unsigned char* bytes, std::size_t size) {
    if (size != kSlotFileSize)
        return "the file has " + std::to_string(size) + " bytes instead of " + std::to_string(kSlotFileSize);
    decode(bytes, scratchImage());
    return findRefusal(scratchImage());
}

// Reads the slot's file and hands its bytes to `use`; a file that cannot be read is Missing or
// Refused without it.
template <class Use>
SlotLoadResult withSlotBytes(const std::string& gameDir, int slot, Use use) {
    if (!validSlot(slot)) return {SlotLoad::Missing, {}};
    const FileRead read = readFileBounded(slotPath(gameDir, slot), kSlotFileSize);
    if (read.missing) return {SlotLoad::Missing, {}};
    if (!read.ok()) return {SlotLoad::Refused, "the file " + read.refusal};
    return use(read.bytes.data(), read.bytes.size());
}

}  // namespace

SlotLoadResult loadSlotFromBytes(World& world, const unsigned char* bytes, std::size_t size) {
    std::string reason = decodeAndCheck(bytes, size);
    if (!reason.empty()) return {SlotLoad::Refused, std::move(reason)};
    SlotImage& img = scratchImage();
    repairSuspensions(img);
    commit(img, world);
    return {SlotLoad::Loaded, {}};
}

SlotLoadResult loadSlot(World& world, const std::string& gameDir, int slot) {
    SlotLoadResult result = withSlotBytes(gameDir, slot, [&world](const unsigned char* bytes, std::size_t size) {
        return loadSlotFromBytes(world, bytes, size);
    });
    if (result.status == SlotLoad::Refused)
        std::fprintf(stderr, "save slot %d (%s) not loaded: %s\n", slot, slotPath(gameDir, slot).c_str(),
                     result.reason.c_str());
    return result;
}

SlotLoadResult checkSlot(const std::string& gameDir, int slot) {
    return withSlotBytes(gameDir, slot, [](const unsigned char* bytes, std::size_t size) {
        std::string reason = decodeAndCheck(bytes, size);
        return reason.empty() ? SlotLoadResult{SlotLoad::Loaded, {}} : SlotLoadResult{SlotLoad::Refused, reason};
    });
}

std::optional<std::string> readSlotLabel(const std::string& gameDir, int slot) {
    if (!validSlot(slot)) return std::nullopt;
    const FileRead head = readFileHead(slotPath(gameDir, slot), sizeof(Career));
    if (!head.ok()) return std::nullopt;
    constexpr std::size_t begin = offsetof(Career, slotLabel);
    const std::size_t n = head.bytes.size();
    if (n <= begin) return std::string();
    const std::size_t available = std::min(n - begin, sizeof(Career::slotLabel));
    std::string label =
        fieldText(reinterpret_cast<const char*>(head.bytes.data()) + begin, static_cast<int>(available));
    if (label.size() > kSlotLabelMaxLength) label.resize(kSlotLabelMaxLength);
    return label;
}

std::string slotBackupPath(const std::string& gameDir, int slot) { return slotPath(gameDir, slot) + ".bak"; }

bool deleteSlot(const std::string& gameDir, int slot, std::string* whyNot) {
    if (!validSlot(slot)) return false;
    const std::string path = slotPath(gameDir, slot);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return true;  // nothing left to delete
    fs::rename(path, slotBackupPath(gameDir, slot), ec);
    if (!ec) return true;
    std::fprintf(stderr, "save slot %d: could not move %s aside: %s\n", slot, path.c_str(), ec.message().c_str());
    if (whyNot) *whyNot = ec.message();
    return false;
}

}  // namespace sh
