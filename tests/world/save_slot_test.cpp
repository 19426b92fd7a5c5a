/*
 * Checks that a world written to a numbered slot file comes back byte for byte, that contents
 * which could index outside a table are refused with the world unchanged, and that failed saves
 * and deletes leave the earlier file in place. Most tests start from validWorld, a seeded world of
 * noise with valid values in the checked fields, then save it with saveSlot and load it into a
 * world built from another seed. Comparisons go through encodeSlot for what the file holds and
 * through rawBytes for the whole object. The fixture gives each test a new folder, so slots never
 * carry over from one test to another.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "career/new_career.h"
#include "season/match_day.h"
#include "season/orderings.h"
#include "season/season_end.h"
#include "support/temp_folder.h"
#include "world/codes.h"
#include "world/rng.h"
#include "world/save_slot.h"

namespace sh {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// fillRandom, rawBytes and teamBytes treat these objects as plain bytes. That is only meaningful
// while World is trivially copyable, so a member such as std::string stops the build here.
static_assert(std::is_trivially_copyable_v<World>);

// An index into World::nations, counted from 0, while Team::nation counts from 1. Index 2 is
// therefore the league of teams whose nation is 3.
constexpr int kUserNation = 2;
// A league of 20 plays 2 * 20 - 2 = 38 days of 10 matches, and the league day of a loadable slot
// runs from 1 to 39.
constexpr int kUserLeagueSize = 20;

// Overwrites the object's whole storage, padding included, so it has to run before any field is
// given a valid value. Each byte is the low 8 bits of one draw.
template <typename T>
void fillRandom(T& object, Rng& rng) {
    auto* b = reinterpret_cast<unsigned char*>(&object);
    for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(rng.next());
}

// A world whose every byte is noise except the fields a load checks, which hold valid values.
// The noise makes a round trip show that reserved bytes and unused slots survive.
std::unique_ptr<World> validWorld(std::uint32_t seed) {
    // One generator feeds all the noise and the random fields in a fixed order, so a seed gives
    // the same world each time. Adding or moving a draw changes everything drawn after it.
    Rng rng(seed);
    auto w = std::make_unique<World>();
    fillRandom(w->career, rng);
    fillRandom(w->nations, rng);
    fillRandom(w->players, rng);
    fillRandom(w->teams, rng);
    fillRandom(w->saved, rng);

    Career& c = w->career;
    setFieldText(c.name, sizeof c.name, "Keeper " + std::to_string(seed));
    c.face = 3;
    c.leagueNation = kUserNation;
    // Team 5 gets nation 1 + 5 % 8 = 6 below, which is not the league nation chosen above. A load
    // has to accept that: it checks the range of the two fields, not that they agree.
    c.team = 5;
    // Offers are team numbers from 0 to 173. Zeros are mixed in because a load must accept them
    // too.
    const i16 offers[kOfferCount] = {0, 7, 0, 170, 1};
    std::copy(std::begin(offers), std::end(offers), c.offers);

    for (int n = 0; n < kNationCount; ++n) {
        Nation& nation = w->nations[n];
        // Sizes other than the user's run from 0 to 25, odd ones included, which are the limits a
        // load accepts.
        nation.leagueSize = static_cast<i16>(n == kUserNation ? kUserLeagueSize : rng.below(26));
        // Only the days and match slots that the league size brings into use get valid teams,
        // since a load checks just those. Size 20 fills days 1 to 38 and slots 0 to 9; size 0
        // gives an upper bound of -2 and fills nothing. The rest stays noise and must survive the
        // round trip.
        for (int day = 1; day <= 2 * nation.leagueSize - 2; ++day)
            for (int s = 0; s < nation.leagueSize / 2; ++s) {
                nation.rounds[day].home[s] = static_cast<i16>(1 + rng.below(173));
                nation.rounds[day].away[s] = static_cast<i16>(1 + rng.below(173));
            }
    }

    SavedValues& v = w->saved;
    v.seasonIndex = 4;
    v.leagueDay = 7;
    // The codes 1 to 6 differ from slot to slot, so training slots written in the wrong order
    // would show. A load refuses 7 and -1.
    for (int k = 0; k < kTrainingSlots; ++k) v.trainingState[k] = static_cast<i16>(k + 1);

    // Runs from the empty entry 0 to team 174, although a slot stores only entries 0 to 173. The
    // last team is filled so that a test can see a load leave it alone.
    for (int t = 0; t <= kTeamCount; ++t) {
        Team& team = w->teams[t];
        setFieldText(team.name, sizeof team.name, "Club " + std::to_string(t));
        // Entry 0 may have nation 0 only while its status is 0. With status 2 a load refuses it
        // like any other team without a nation.
        team.status = t == 0 ? 0 : 2;
        team.nation = static_cast<i16>(t == 0 ? 0 : 1 + t % kNationCount);
        // Two players in five are picked (see squadStatus below), so a squad of 22 has about 9
        // picked entries on average. Entry 0 names player 0 in each place, and a load must not
        // take that for an overfull line-up.
        for (i16& p : team.squad) p = static_cast<i16>(t == 0 ? 0 : rng.below(kPlayerCount));
    }

    for (int i = 0; i < kPlayerCount; ++i) {
        Player& p = w->players[i];
        p.role = static_cast<i16>(i < kFirstOutfieldPlayer ? Goalkeeper : 1 + i % 3);
        // One player in 20 has a club, 500 in total, and the others have -1 for none. This keeps
        // the number of scorers in a nation well below the limit that a load enforces.
        p.team = static_cast<i16>(i % 20 == 0 ? 1 + rng.below(173) : -1);
        p.firstName = static_cast<i16>(rng.below(kFirstNamePoolSize + 1));
        // Zero and negative surnames are drawn as well, because a load accepts them.
        p.surname = static_cast<i16>(rng.below(kSurnamePoolSize + 6) - 5);  // -5..5621
        p.squadStatus = static_cast<i16>(i % 5 == 0 ? Starting : i % 5 == 1 ? Substitute : NotSelected);
        // Stays within 0 to 2 because a load sets other values to 0, and the byte comparison after
        // a round trip would then fail.
        p.suspension = static_cast<i16>(rng.below(3));
    }
    // As in a game: the empty entry's squad of zeros names the user, who starts.
    w->players[0].team = c.team;
    w->players[0].squadStatus = Starting;
    return w;
}

// Eight leagues of 20 clubs and a few second-division clubs, as the team file gives them.
std::unique_ptr<World> worldWithClubs() {
    auto w = std::make_unique<World>();
    for (int t = 1; t <= kTeamCount; ++t) {
        Team& team = w->teams[t];
        setFieldText(team.name, sizeof team.name, "Club " + std::to_string(t));
        team.status = 2;
        // Spreads fame over 10 to 99. Team 1 gets 10 + 37 = 47, team 2 gets 84, and team 3 gets 10
        // + 111 % 90 = 31.
        team.fame = static_cast<i16>(10 + (t * 37) % 90);
        team.nation = static_cast<i16>(1 + t % kNationCount);
        team.division = t <= 160 ? TopDivision : SecondDivision;
        team.country = kLeagueCountryCodes[team.nation - 1];
        // Counts up from the zero that make_unique leaves. Teams 1 to 160 spread over eight
        // nations give 20 each; teams 161 to 174 are second-division and are not counted.
        if (team.division == TopDivision) ++w->nations[team.nation - 1].leagueSize;
    }
    return w;
}

// Copies the whole object, including the parts a slot does not hold, so comparing two copies shows
// a change that encodeSlot would miss.
Bytes rawBytes(const World& w) {
    const auto* b = reinterpret_cast<const unsigned char*>(&w);
    return Bytes(b, b + sizeof w);
}

Bytes teamBytes(const Team& t) {
    const auto* b = reinterpret_cast<const unsigned char*>(&t);
    return Bytes(b, b + sizeof t);
}

// A file that cannot be opened reads as empty, the same as a file of no bytes. Tests that care
// about the difference ask fs::exists.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held but creates no folder and reports no failure, so the folder must
// already exist.
void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the two bytes out because packed offsets such as 603205 are odd, and reading an i16 in
// place there would be misaligned. The caller must keep offset + 2 within the file.
i16 wordAt(const Bytes& b, std::size_t offset) {
    i16 v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

class SaveSlotTest : public ::testing::Test {
protected:
    // Tests that put a file straight at slotPath need the folder before any save has run, and
    // writeFile would not create it.
    void SetUp() override { fs::create_directory(folder_.file("save")); }

    // Must stay declared before dir_, which is initialised from it; members are built in
    // declaration order.
    const test::TempFolder folder_{"safehands-save-slot"};
    const std::string dir_ = folder_.path();
};

}  // namespace

// Saves seed 1 and loads it over seed 2, so a field the load skips keeps the wrong noise and shows
// up when the world is encoded again.
TEST_F(SaveSlotTest, RoundTripGivesBackEveryTableByteForByte) {
    auto saved = validWorld(1);
    ASSERT_TRUE(saveSlot(*saved, dir_, 3, true));
    const Bytes file = readFile(slotPath(dir_, 3));
    // The blocks follow each other without gaps: 632 bytes of career, 8 * 5602 of nations, 10000 *
    // 54 of players, 174 * 102 of teams and 23 of saved values. A change to any of these sizes
    // makes existing slots unreadable, because the size must match exactly.
    ASSERT_EQ(file.size(), 603219u);
    EXPECT_FALSE(fs::exists(slotTempPath(dir_, 3)));

    // Block offsets of the layout, checked on fields with known values.
    EXPECT_EQ(wordAt(file, 292), 5);                                            // career team
    EXPECT_EQ(wordAt(file, 632 + kUserNation * 5602 + 5600), kUserLeagueSize);  // leagueSize
    // The last player record starts at 45448 + 9999 * 54 = 585394 and ends at 585448, where the
    // teams begin. A wrong record size anywhere before it would move this field.
    EXPECT_EQ(wordAt(file, 45448 + 9999 * 54 + 26), saved->players[9999].role);
    EXPECT_EQ(std::memcmp(file.data() + 585448 + 173 * 102, saved->teams[173].name, 30), 0);
    EXPECT_EQ(wordAt(file, 603196), 4);  // seasonIndex
    EXPECT_EQ(wordAt(file, 603198), 7);  // leagueDay
    // A single byte sits here, so the words after it fall on odd offsets.
    EXPECT_EQ(file[603200], saved->saved.relegated);
    EXPECT_EQ(wordAt(file, 603205), saved->saved.spareWord3);
    EXPECT_EQ(wordAt(file, 603217), 6);  // last training slot

    // What a slot does not hold stays: team 174, the name pools, the scratch list.
    auto loaded = validWorld(2);
    // Plants known values in parts outside the slot, which validWorld does not fill, so that a
    // load overwriting or clearing them is noticed.
    setFieldText(loaded->surnames[9].text, 20, "Marker");
    loaded->orderList[3] = 77;
    const Bytes team174Before = teamBytes(loaded->teams[kTeamCount]);
    const SlotLoadResult r = loadSlot(*loaded, dir_, 3);
    ASSERT_TRUE(r.loaded()) << r.reason;
    EXPECT_EQ(encodeSlot(*loaded), file);
    EXPECT_EQ(teamBytes(loaded->teams[kTeamCount]), team174Before);
    EXPECT_EQ(fieldText(loaded->surnames[9].text, 20), "Marker");
    EXPECT_EQ(loaded->orderList[3], 77);
}

// Careers made and played by the game's own rules must always load: a fresh career, a season
// played to its end, and the next season after a move to another club.
TEST_F(SaveSlotTest, CareersPlayedByTheRulesSaveAndLoad) {
    auto w = worldWithClubs();
    Rng rng(2024);
    CareerSession session;
    startNewCareer(*w, rng, session);
    ASSERT_GE(chooseNationality(*w, 3), 1);
    startCareerAtTeam(*w, w->orderList[0]);

    // An ASSERT inside the lambda leaves only the lambda, so after a failure the career plays on
    // and later stages are still checked. Comparing the encoded worlds also requires that play
    // keeps suspensions within 0 to 2, since a load would change others.
    auto roundTrip = [&](const char* when) {
        ASSERT_TRUE(saveSlot(*w, dir_, 0, true)) << when;
        auto loaded = worldWithClubs();
        const SlotLoadResult r = loadSlot(*loaded, dir_, 0);
        ASSERT_TRUE(r.loaded()) << when << ": " << r.reason;
        EXPECT_EQ(encodeSlot(*loaded), encodeSlot(*w)) << when;
    };
    roundTrip("a new career");

    rankGoalkeepers(*w);
    // chooseNationality was given index 3, so this is the user's own league: 2 * 20 - 2 = 38 days,
    // with each club meeting the 19 others twice.
    const int days = 2 * w->nations[3].leagueSize - 2;
    for (int d = 0; d < days; ++d) {
        DayState day;
        advanceMatchDay(*w, rng, DayOptions{true, 1}, day);
    }
    roundTrip("the season just over");

    // The three season-end calls pass their results on through this one object and must run in
    // this order. The 0 given to offerTerms and acceptOffer has to be the same offer.
    SeasonEndState end;
    std::string message;
    closeSeason(*w, rng, end, message);
    offerTerms(*w, rng, end, 0);
    ASSERT_TRUE(acceptOffer(*w, rng, end, 0));
    rankGoalkeepers(*w);
    roundTrip("the next season at a new club");
}

// A suspension out of range is mended, unlike the other bad values, which get the slot refused.
// After such a load the world no longer encodes to the same bytes as the file.
TEST_F(SaveSlotTest, LoadingClearsSuspensionsOutsideZeroToTwo) {
    struct Case {
        i16 stored, loaded;
    };
    const Case cases[] = {{5, 0}, {3, 0}, {-1, 0}, {2, 2}, {1, 1}, {0, 0}};
    auto w = validWorld(3);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) w->players[100 + i].suspension = cases[i].stored;
    ASSERT_TRUE(saveSlot(*w, dir_, 0, true));

    auto target = validWorld(4);
    ASSERT_TRUE(loadSlot(*target, dir_, 0).loaded());
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(target->players[100 + i].suspension, cases[i].loaded) << "stored " << cases[i].stored;
}

// Each case spoils one reference of a valid world; the load must refuse it and change nothing.
TEST_F(SaveSlotTest, RefusedSlotsLeaveTheWorldUntouched) {
    struct Case {
        // `what` names the case in failure messages. `reason` is a piece of text the refusal must
        // contain, which shows that the intended check refused the slot and not some other one.
        const char* what;
        const char* reason;
        std::function<void(World&)> spoil;
    };
    const Case cases[] = {
        {"career team 0", "career's team", [](World& w) { w.career.team = 0; }},
        {"career team 174", "career's team", [](World& w) { w.career.team = 174; }},
        {"league nation -1", "league nation", [](World& w) { w.career.leagueNation = -1; }},
        {"league nation 8", "league nation", [](World& w) { w.career.leagueNation = 8; }},
        {"offer 174", "offer", [](World& w) { w.career.offers[4] = 174; }},
        {"offer -1", "offer", [](World& w) { w.career.offers[0] = -1; }},
        {"face 10", "face", [](World& w) { w.career.face = 10; }},
        {"face -1", "face", [](World& w) { w.career.face = -1; }},
        {"keeper name without end", "keeper's name",
         [](World& w) { std::memset(w.career.name, 'x', sizeof w.career.name); }},
        {"season index 25", "season index", [](World& w) { w.saved.seasonIndex = 25; }},
        {"season index -1", "season index", [](World& w) { w.saved.seasonIndex = -1; }},
        {"league day 0", "league day", [](World& w) { w.saved.leagueDay = 0; }},
        {"league day past the season end", "league day", [](World& w) { w.saved.leagueDay = 2 * kUserLeagueSize; }},
        {"user league without teams", "league day",
         [](World& w) {
             // With no teams the last allowed day is 2 * 0 - 1 = -1, so even day 1 is refused.
             w.nations[kUserNation].leagueSize = 0;
             w.saved.leagueDay = 1;
         }},
        {"training code 7", "training slot", [](World& w) { w.saved.trainingState[5] = 7; }},
        {"training code -1", "training slot", [](World& w) { w.saved.trainingState[0] = -1; }},
        {"league size 26", "league size", [](World& w) { w.nations[6].leagueSize = 26; }},
        {"league size -2", "league size", [](World& w) { w.nations[7].leagueSize = -2; }},
        {"fixture home 174", "match with a team", [](World& w) { w.nations[kUserNation].rounds[38].home[9] = 174; }},
        {"fixture away -1", "match with a team", [](World& w) { w.nations[kUserNation].rounds[1].away[0] = -1; }},
        {"team nation 0", "nation of team", [](World& w) { w.teams[3].nation = 0; }},
        {"team nation 9", "nation of team", [](World& w) { w.teams[173].nation = 9; }},
        {"empty entry taking part without nation", "nation of team 0", [](World& w) { w.teams[0].status = 2; }},
        {"team name without end", "name of team",
         [](World& w) { std::memset(w.teams[8].name, 'y', sizeof w.teams[8].name); }},
        {"squad entry 10000", "squad entry", [](World& w) { w.teams[12].squad[21] = 10000; }},
        {"squad entry -1", "squad entry", [](World& w) { w.teams[0].squad[0] = -1; }},
        {"squad with more picked than a line-up holds", "line-up",
         [](World& w) {
             // The same player 22 times is enough, because picked entries are counted, not
             // different players.
             for (i16& p : w.teams[9].squad) p = 10;  // player 10 starts: 22 picked entries
         }},
        {"player team 0", "team of player", [](World& w) { w.players[42].team = 0; }},
        {"player team 174", "team of player", [](World& w) { w.players[42].team = 174; }},
        {"player team -2", "team of player", [](World& w) { w.players[9999].team = -2; }},
        {"first name past the pool", "first name", [](World& w) { w.players[1].firstName = kFirstNamePoolSize + 1; }},
        {"first name -1", "first name", [](World& w) { w.players[1].firstName = -1; }},
        {"surname past the pool", "surname", [](World& w) { w.players[2].surname = kSurnamePoolSize + 1; }},
        {"role 4", "role", [](World& w) { w.players[5000].role = 4; }},
        {"more keepers than the ranking holds", "goalkeepers",
         [](World& w) {
             // Makes 701 more players goalkeepers, in addition to any keepers outside this range.
             for (int i = 700; i <= 1400; ++i) w.players[i].role = Goalkeeper;
         }},
        {"more scorers in a nation than its list holds", "scorers",
         [](World& w) {
             // Puts 701 forwards into one club, and so into one nation.
             for (int i = 1000; i < 1701; ++i) {
                 w.players[i].role = Forward;
                 w.players[i].team = 8;  // nation 1 + 8 % 8
             }
             // The division is noise until it is set here, so without this line the case would
             // depend on the seed.
             w.teams[8].division = TopDivision;
         }},
    };
    // One target serves all the cases and is compared with the same first copy, so a change made
    // by any refused load is caught.
    auto target = validWorld(5);
    const Bytes before = rawBytes(*target);
    for (const Case& c : cases) {
        auto w = validWorld(6);
        c.spoil(*w);
        // Saving does not check the values: a spoiled world is written without complaint, and only
        // loading refuses it.
        ASSERT_TRUE(saveSlot(*w, dir_, 1, true)) << c.what;
        const SlotLoadResult r = loadSlot(*target, dir_, 1);
        EXPECT_EQ(r.status, SlotLoad::Refused) << c.what;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
        EXPECT_TRUE(rawBytes(*target) == before) << c.what;
    }
}

// Values at the edges of what later code can index with, or odd but harmless, still load.
TEST_F(SaveSlotTest, EdgeValuesThatIndexInsideTheTablesLoad) {
    struct Case {
        const char* what;
        std::function<void(World&)> change;
    };
    const Case cases[] = {
        {"the day after the last one", [](World& w) { w.saved.leagueDay = 2 * kUserLeagueSize - 1; }},
        {"negative surname means none", [](World& w) { w.players[3].surname = -300; }},
        {"an unfilled used fixture slot", [](World& w) { w.nations[kUserNation].rounds[5].home[2] = 0; }},
        {"the largest league",
         [](World& w) {
             // Size 25 brings days 1 to 48 and 25 / 2 = 12 slots a day into use. Many of those
             // still hold noise from a smaller league, so the loop gives each of them a valid
             // team.
             w.nations[0].leagueSize = 25;
             for (Round& r : w.nations[0].rounds)
                 for (int s = 0; s < 12; ++s) r.home[s] = r.away[s] = 173;
         }},
        {"the last season and team",
         [](World& w) {
             w.saved.seasonIndex = 24;
             w.career.team = 173;
         }},
        {"a full name and a full label",
         [](World& w) {
             // Leaves the last byte alone, which must still be the zero that setFieldText put
             // there. A keeper's name without an end is refused, while a label without one loads.
             std::memset(w.career.name, 'n', sizeof w.career.name - 1);
             std::memset(w.career.slotLabel, 'l', sizeof w.career.slotLabel);  // no zero at all
         }},
        {"odd values that index nothing",
         [](World& w) {
             w.career.coachOpinion = 99;
             w.players[7].shirtNumber = -4;
             w.teams[4].division = 7;
         }},
    };
    for (const Case& c : cases) {
        auto w = validWorld(7);
        c.change(*w);
        ASSERT_TRUE(saveSlot(*w, dir_, 2, true)) << c.what;
        auto target = validWorld(8);
        const SlotLoadResult r = loadSlot(*target, dir_, 2);
        EXPECT_TRUE(r.loaded()) << c.what << ": " << r.reason;
        EXPECT_EQ(encodeSlot(*target), encodeSlot(*w)) << c.what;
    }
}

// Tries one byte too few, one too many, the career block alone and an empty file. The size has to
// be exact, so a longer file is refused as well, not cut.
TEST_F(SaveSlotTest, SlotsOfTheWrongSizeAreRefused) {
    auto w = validWorld(9);
    const Bytes good = encodeSlot(*w);
    Bytes cut(good.begin(), good.end() - 1);
    Bytes longer = good;
    longer.push_back(0);
    const Bytes careerOnly(good.begin(), good.begin() + 632);
    for (const Bytes& bytes : {cut, longer, careerOnly, Bytes{}}) {
        writeFile(slotPath(dir_, 4), bytes);
        auto target = validWorld(10);
        const Bytes before = rawBytes(*target);
        EXPECT_EQ(loadSlot(*target, dir_, 4).status, SlotLoad::Refused) << bytes.size();
        EXPECT_TRUE(rawBytes(*target) == before) << bytes.size();
    }
    // The uncut bytes then load from the same slot, which shows that the size alone caused the
    // refusals.
    writeFile(slotPath(dir_, 4), good);
    auto target = validWorld(10);
    EXPECT_TRUE(loadSlot(*target, dir_, 4).loaded());
}

// Something other than a file in a slot's place is refused without reading it: a folder, a
// device (a read of /dev/zero would never end), a pipe (an open would wait for a writer).
TEST_F(SaveSlotTest, SlotsThatAreNoFileAreRefusedWithoutBeingRead) {
    struct Case {
        int slot;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {1, [](const std::string& p) { fs::create_directory(p); }, "is a folder, not a file"},
        {2, [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "is a device, not a file"},
        {3, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a pipe, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        c.make(slotPath(dir_, c.slot));
        auto target = validWorld(20);
        const Bytes before = rawBytes(*target);
        const SlotLoadResult r = loadSlot(*target, dir_, c.slot);
        EXPECT_EQ(r.status, SlotLoad::Refused);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        EXPECT_TRUE(rawBytes(*target) == before);
        // Reading the label needs the same guard, or listing the slots could hang on one of these.
        // The result is the same as for a slot that does not exist.
        EXPECT_EQ(readSlotLabel(dir_, c.slot), std::nullopt);
    }
}

TEST_F(SaveSlotTest, MissingSlotsAndBadSlotNumbersLoadNothing) {
    auto target = validWorld(11);
    const Bytes before = rawBytes(*target);
    // Slot numbers run from 0 to 9. Number 5 is valid but has no file; -1 and 10 are out of range
    // and give the same status.
    for (int slot : {5, -1, 10}) EXPECT_EQ(loadSlot(*target, dir_, slot).status, SlotLoad::Missing) << slot;
    EXPECT_TRUE(rawBytes(*target) == before);
}

// The last argument of saveSlot says whether a game is in progress. With false nothing is created
// and an existing slot keeps its bytes, even three that are no valid save.
TEST_F(SaveSlotTest, SavingWithoutAGameInProgressTouchesNoFile) {
    auto w = validWorld(12);
    EXPECT_FALSE(saveSlot(*w, dir_, 6, false));
    EXPECT_FALSE(fs::exists(slotPath(dir_, 6)));

    const Bytes old = {1, 2, 3};
    writeFile(slotPath(dir_, 6), old);
    EXPECT_FALSE(saveSlot(*w, dir_, 6, false));
    EXPECT_EQ(readFile(slotPath(dir_, 6)), old);
    EXPECT_FALSE(fs::exists(slotTempPath(dir_, 6)));
    // A slot number out of range fails even with a game in progress.
    EXPECT_FALSE(saveSlot(*w, dir_, 10, true));
}

// A save that cannot be completed reports failure, leaves the previous slot as it was and no
// temporary file behind. (Tests may run as root, so the folder is blocked rather than locked.)
TEST_F(SaveSlotTest, FailedSaveKeepsThePreviousSlot) {
    auto previous = validWorld(13);
    auto next = validWorld(14);
    const std::string slot = slotPath(dir_, 7);
    const std::string temp = slotTempPath(dir_, 7);

    ASSERT_TRUE(saveSlot(*previous, dir_, 7, true));
    fs::create_directory(temp);  // the temporary file cannot be created
    EXPECT_FALSE(saveSlot(*next, dir_, 7, true));
    EXPECT_EQ(readFile(slot), encodeSlot(*previous));
    // The blocking folder has to go, or the second save would fail at the first step again and
    // never reach the move.
    fs::remove(temp);

    fs::remove(slot);
    fs::create_directories(fs::path(slot) / "in-the-way");  // the slot cannot be replaced
    EXPECT_FALSE(saveSlot(*next, dir_, 7, true));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(fs::is_directory(slot));
}

TEST_F(SaveSlotTest, SavingCreatesAMissingSaveFolder) {
    fs::remove_all(fs::path(dir_) / "save");
    auto w = validWorld(15);
    ASSERT_TRUE(saveSlot(*w, dir_, 0, true));
    EXPECT_EQ(readFile(slotPath(dir_, 0)), encodeSlot(*w));
}

TEST_F(SaveSlotTest, LabelIsReadFromTheSlotsFirstBytes) {
    auto w = validWorld(16);
    const std::string label = "Keeper 16 (Club 5)\n Mon Mar  4 09:05:01 2024\n";
    setFieldText(w->career.slotLabel, sizeof w->career.slotLabel, label);
    ASSERT_TRUE(saveSlot(*w, dir_, 8, true));
    // The label comes back with its line breaks, the final one included.
    EXPECT_EQ(readSlotLabel(dir_, 8), label);

    const Bytes file = readFile(slotPath(dir_, 8));
    struct Case {
        std::size_t keep;
        std::string shown;
    };
    // The label field starts at byte 34. Keeping 40 bytes leaves 40 - 34 = 6 characters, "Keeper";
    // keeping 20 ends before the field and gives an empty label, not a missing one.
    const Case cases[] = {
        {632, label},
        {40, label.substr(0, 6)},  // a cut file shows what it holds
        {20, ""},
    };
    for (const Case& c : cases) {
        writeFile(slotPath(dir_, 9), Bytes(file.begin(), file.begin() + static_cast<long>(c.keep)));
        EXPECT_EQ(readSlotLabel(dir_, 9), c.shown) << c.keep;
    }

    Bytes full = file;
    std::memset(full.data() + 34, 'z', 256);  // a label field without a zero
    writeFile(slotPath(dir_, 9), full);
    // At most 254 characters are returned, although the field is 256 bytes long and the bytes
    // after it are not zero either.
    EXPECT_EQ(readSlotLabel(dir_, 9), std::string(254, 'z'));

    // Slot 5 was never written, and a missing file gives no label at all, which callers can tell
    // from an empty one.
    EXPECT_EQ(readSlotLabel(dir_, 5), std::nullopt);
}

TEST_F(SaveSlotTest, DeletedSlotHasNoLabelAndDoesNotLoad) {
    auto w = validWorld(17);
    ASSERT_TRUE(saveSlot(*w, dir_, 4, true));
    EXPECT_TRUE(deleteSlot(dir_, 4));
    EXPECT_EQ(readSlotLabel(dir_, 4), std::nullopt);
    auto target = validWorld(18);
    EXPECT_EQ(loadSlot(*target, dir_, 4).status, SlotLoad::Missing);
    // Deleting counts as done when the slot is already gone, so a repeated delete is no failure.
    EXPECT_TRUE(deleteSlot(dir_, 4));  // nothing left to delete
}

// A deleted slot is kept as slot<n>.bak, the last one deleted replacing an older one, so a
// misclick can be undone by renaming it back.
TEST_F(SaveSlotTest, DeletedSlotIsKeptBesideAsBackup) {
    auto first = validWorld(19), second = validWorld(20);
    ASSERT_TRUE(saveSlot(*first, dir_, 2, true));
    ASSERT_TRUE(deleteSlot(dir_, 2));
    EXPECT_TRUE(readFile(slotBackupPath(dir_, 2)) == encodeSlot(*first));
    ASSERT_TRUE(saveSlot(*second, dir_, 2, true));
    ASSERT_TRUE(deleteSlot(dir_, 2));
    EXPECT_TRUE(readFile(slotBackupPath(dir_, 2)) == encodeSlot(*second)) << "the older backup was replaced";
    EXPECT_FALSE(fs::exists(slotPath(dir_, 2)));

    // Works because a delete moves the file without changing its bytes.
    fs::rename(slotBackupPath(dir_, 2), slotPath(dir_, 2));  // undone by hand
    auto target = validWorld(21);
    EXPECT_TRUE(loadSlot(*target, dir_, 2).loaded());
}

TEST_F(SaveSlotTest, DeleteThatCannotMoveTheFileSaysWhy) {
    auto w = validWorld(22);
    ASSERT_TRUE(saveSlot(*w, dir_, 3, true));
    // A file cannot be renamed over a folder, so the backup step fails. The delete must then stop
    // and leave the slot, not remove it without a backup.
    fs::create_directories(slotBackupPath(dir_, 3) + "/held");  // a folder with something in it is in the way
    std::string why;
    EXPECT_FALSE(deleteSlot(dir_, 3, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(readFile(slotPath(dir_, 3)) == encodeSlot(*w)) << "the slot is left as it was";
}

}  // namespace sh
