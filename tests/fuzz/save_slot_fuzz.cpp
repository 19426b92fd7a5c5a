// Fuzzes the save-slot loader. Every input is loaded as a whole slot; a short input is also read
// as a list of word edits (4-byte offset, 2-byte value) applied to a valid slot, which reaches the
// reference checks far more often than random 603 KB files would (and keeps the inputs small,
// so the committed corpus holds no whole slot). After each load:
//   - a refused slot left the world exactly as it was;
//   - a loaded slot encodes back to its input, except suspensions that were cleared;
//   - every reference the game follows from a loaded slot stays inside its table.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "world/save_slot.h"

namespace {

using sh::i16;

// The checks below walk whole tables; coverage of their own loops would only slow the fuzzer
// down and guide it nowhere, so they are left uninstrumented.
#define SH_UNGUIDED __attribute__((no_sanitize("coverage")))

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "save slot fuzz: %s\n", what);
    std::abort();
}

void expect(bool ok, const char* what) {
    if (!ok) fail(what);
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A small valid world: one two-team league, outfield players without a team.
std::vector<unsigned char> validSlot() {
    auto w = std::make_unique<sh::World>();
    w->career.leagueNation = 0;
    w->career.team = 1;
    sh::setFieldText(w->career.slotLabel, sizeof w->career.slotLabel, "Fuzz (Club)\n");
    sh::Nation& league = w->nations[0];
    league.leagueSize = 2;
    league.rounds[1].home[0] = 1;
    league.rounds[1].away[0] = 2;
    for (int t = 1; t < sh::kTeamTableSize; ++t) {
        w->teams[t].status = 2;
        w->teams[t].nation = static_cast<i16>(1 + t % sh::kNationCount);
        w->teams[t].division = sh::TopDivision;
    }
    for (int i = 0; i < sh::kPlayerCount; ++i) {
        sh::Player& p = w->players[i];
        p.role = static_cast<i16>(i < sh::kFirstOutfieldPlayer ? sh::Goalkeeper : sh::Defender);
        p.team = static_cast<i16>(i == 0 ? 1 : -1);
    }
    return sh::encodeSlot(*w);
}

constexpr std::size_t kPlayersOffset = sizeof(sh::Career) + sizeof(sh::Nation) * sh::kNationCount;

i16 wordAt(const unsigned char* b, std::size_t offset) {
    i16 v;
    std::memcpy(&v, b + offset, sizeof v);
    return v;
}

// A player record that differs between the slot and its encoding may differ only in a suspension
// that was out of range and is now 0.
SH_UNGUIDED void checkPlayerRoundTrip(const unsigned char* out, const unsigned char* input) {
    for (std::size_t i = 0; i < sizeof(sh::Player); ++i) {
        if (out[i] == input[i]) continue;
        expect(i - i % 2 == offsetof(sh::Player, suspension), "a loaded byte differs from the slot");
        const std::size_t word = offsetof(sh::Player, suspension);
        expect(wordAt(out, word) == 0 && !inRange(wordAt(input, word), 0, 2), "a valid suspension changed");
    }
}

SH_UNGUIDED void checkRoundTrip(const sh::World& world, const unsigned char* input) {
    static std::vector<unsigned char> out;
    sh::encodeSlot(world, out);
    for (const sh::Player& p : world.players)
        expect(inRange(p.suspension, 0, 2), "a suspension outside 0..2 survived the load");
    if (std::memcmp(out.data(), input, out.size()) == 0) return;
    const std::size_t playersEnd = kPlayersOffset + sizeof(sh::Player) * sh::kPlayerCount;
    expect(std::memcmp(out.data(), input, kPlayersOffset) == 0 &&
               std::memcmp(out.data() + playersEnd, input + playersEnd, out.size() - playersEnd) == 0,
           "a loaded byte outside the players differs from the slot");
    for (std::size_t at = kPlayersOffset; at < playersEnd; at += sizeof(sh::Player))
        if (std::memcmp(out.data() + at, input + at, sizeof(sh::Player)) != 0)
            checkPlayerRoundTrip(out.data() + at, input + at);
}

// Follows the references that the season, match and career rules index with.
SH_UNGUIDED void checkReferences(const sh::World& w) {
    const sh::Career& c = w.career;
    expect(inRange(c.team, 1, sh::kTeamCount - 1), "career team");
    expect(inRange(c.leagueNation, 0, sh::kNationCount - 1), "league nation");
    expect(inRange(w.saved.seasonIndex, 0, sh::kSeasonCount - 1), "season index");
    for (i16 offer : c.offers) expect(inRange(offer, 0, sh::kTeamCount - 1), "offer");
    for (i16 code : w.saved.trainingState) expect(inRange(code, 0, 6), "training code");
    const sh::Nation& league = w.nations[c.leagueNation];
    expect(inRange(w.saved.leagueDay, 1, sh::kRoundCount - 1) && w.saved.leagueDay <= 2 * league.leagueSize - 1,
           "league day");
    for (const sh::Nation& n : w.nations) {
        expect(inRange(n.leagueSize, 0, 25), "league size");
        for (int day = 1; day <= 2 * n.leagueSize - 2; ++day)
            for (int s = 0; s < n.leagueSize / 2; ++s) {
                expect(inRange(n.rounds[day].home[s], 0, sh::kTeamCount - 1), "fixture home");
                expect(inRange(n.rounds[day].away[s], 0, sh::kTeamCount - 1), "fixture away");
            }
    }
    int keepers = 0;
    for (int i = 0; i < sh::kPlayerCount; ++i) {
        const sh::Player& p = w.players[i];
        keepers += p.role == sh::Goalkeeper;
        expect(inRange(p.role, 0, 3), "role");
        expect(p.team == -1 || inRange(p.team, i == 0 ? 0 : 1, sh::kTeamCount - 1), "player team");
        if (p.team > 0) expect(inRange(w.teams[p.team].nation, 1, sh::kNationCount), "nation of a player's team");
        expect(inRange(p.firstName, 0, sh::kFirstNamePoolSize) && p.surname <= sh::kSurnamePoolSize, "name");
    }
    expect(keepers <= sh::kOrderListSize, "keeper count");
    for (int t = 0; t < sh::kTeamCount; ++t)
        for (i16 p : w.teams[t].squad) expect(inRange(p, 0, sh::kPlayerCount - 1), "squad entry");
}

// A valid slot with word edits applied, and the bytes to put back afterwards.
class EditedSlot {
public:
    explicit EditedSlot(std::vector<unsigned char> base) : bytes_(std::move(base)) {}
    const std::vector<unsigned char>& apply(const std::uint8_t* data, std::size_t size) {
        for (std::size_t i = 0; i + 6 <= size; i += 6) {
            std::uint32_t offset;
            std::memcpy(&offset, data + i, sizeof offset);
            const std::size_t at = offset % (bytes_.size() - 1);
            undo_.push_back({at, {bytes_[at], bytes_[at + 1]}});
            std::memcpy(bytes_.data() + at, data + i + 4, 2);
        }
        return bytes_;
    }
    void restore() {
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) std::memcpy(bytes_.data() + it->at, it->was, 2);
        undo_.clear();
    }

private:
    struct Undo {
        std::size_t at;
        unsigned char was[2];
    };
    std::vector<unsigned char> bytes_;
    std::vector<Undo> undo_;
};

SH_UNGUIDED bool sameWorld(const sh::World& a, const sh::World& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The world the last load left, kept in step with it: a refused load must leave it as it is.
struct Worlds {
    std::unique_ptr<sh::World> world = std::make_unique<sh::World>();
    std::unique_ptr<sh::World> before = std::make_unique<sh::World>();
};

void loadAndCheck(Worlds& w, const unsigned char* input, std::size_t size) {
    const sh::SlotLoadResult r = sh::loadSlotFromBytes(*w.world, input, size);
    if (r.loaded()) {
        checkRoundTrip(*w.world, input);
        checkReferences(*w.world);
        std::memcpy(w.before.get(), w.world.get(), sizeof(sh::World));
    } else {
        expect(!r.reason.empty(), "a refusal without a reason");
        expect(sameWorld(*w.before, *w.world), "a refused slot changed the world");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static EditedSlot edited(validSlot());
    static Worlds worlds;
    loadAndCheck(worlds, data, size);
    if (size < 4096) {
        loadAndCheck(worlds, edited.apply(data, size).data(), sh::kSlotFileSize);
        edited.restore();
    }
    return 0;
}
