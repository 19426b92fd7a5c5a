/*
 * Closes a career season on worlds built by the test support code and checks what follows from it.
 * The typical test seeds a generator with a fixed clock, sets the few fields its rule depends on
 * and runs closeSeason, which settles the divisions, the world ranking, the verdict and the five
 * offers. Staying with the club or accepting an offer comes after that and leads into the new
 * season; the tests open the offers page and draw the row's terms before accepting. Nation
 * arguments, table places and world ranks count from 0, while a team's own nation field counts
 * from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "season/orderings.h"
#include "season/season_end.h"
#include "season/season_end_texts.h"
#include "support/test_world.h"

namespace sh {
namespace {

using test::makeCareerWorld;

// The result is in ascending team number, not in table order; a test that needs places has to sort
// the league and read orderList. Nation 0 matches the teams whose nation field is 1.
std::vector<int> topDivision(const World& w, int nation) {
    std::vector<int> teams;
    for (int t = 0; t < w.teamCount; ++t)
        if (w.teams[t].nation == nation + 1 && w.teams[t].division == TopDivision) teams.push_back(t);
    return teams;
}

// Ascending team number matters here, since promotion goes by it: the first k entries, taken
// before the close, are the clubs expected to go up.
std::vector<int> secondDivision(const World& w, int nation) {
    std::vector<int> teams;
    for (int t = 0; t < w.teamCount; ++t)
        if (w.teams[t].nation == nation + 1 && w.teams[t].division == SecondDivision) teams.push_back(t);
    return teams;
}

// Throws the page state away, so a test that goes on to the offers page calls closeSeason itself.
// The world changes in place, a contract year included, so call this once per world.
void close(World& w, Rng& rng, std::string* verdict = nullptr) {
    SeasonEndState state;
    std::string text;
    closeSeason(w, rng, state, text);
    if (verdict) *verdict = text;
}

TEST(SeasonEnd, RelegationAndPromotionKeepEveryLeaguesSize) {
    Rng rng = test::fixedClockRng(11);
    auto w = makeCareerWorld(rng);
    test::setFinalTable(*w, 0);
    // Indexed by nation from 0. As many clubs go up as go down, which keeps the league sizes. For
    // the last two nations k is 0, and the conditions below then expect nobody to move.
    const int expectedMoves[kNationCount] = {3, 3, 3, 3, 4, 3, 0, 0};
    std::vector<int> before[kNationCount], tables[kNationCount], waiting[kNationCount];
    for (int n = 0; n < kNationCount; ++n) {
        before[n] = topDivision(*w, n);
        waiting[n] = secondDivision(*w, n);
        sortLeagueTable(*w, n);
        // The world has a single orderList, which the next nation's sort overwrites, so the table
        // is copied out. It has to be taken before the close, which changes the divisions.
        tables[n].assign(w->orderList, w->orderList + w->orderCount);
    }
    close(*w, rng);
    for (int n = 0; n < kNationCount; ++n) {
        const int k = expectedMoves[n];
        EXPECT_EQ(static_cast<int>(topDivision(*w, n).size()), w->nations[n].leagueSize) << "nation " << n;
        for (std::size_t i = 0; i < tables[n].size(); ++i) {
            // With 18 clubs and k = 3, place 14 gives 17 and stays up, while place 15 gives 18 and
            // goes down.
            const bool down = i + k >= tables[n].size();
            EXPECT_EQ(w->teams[tables[n][i]].division, down ? SecondDivision : TopDivision)
                << "nation " << n << " place " << i;
        }
        // Promotion goes by team number among the second-division clubs.
        for (std::size_t i = 0; i < waiting[n].size(); ++i)
            EXPECT_EQ(w->teams[waiting[n][i]].division, static_cast<int>(i) < k ? TopDivision : SecondDivision);
    }
    EXPECT_EQ(w->teams[kTeamCount].division, SecondDivision);
}

TEST(SeasonEnd, ItalyRelegatesFourGermanyThree) {
    // The cases sit on both sides of the line: in nation 0 the third club from the bottom goes
    // down and the fourth stays, in nation 4 the fourth goes down and the fifth stays.
    struct Case {
        int nation;
        int placeFromBottom;  // 1 = last
        bool relegated;
    } cases[] = {{0, 3, true}, {0, 4, false}, {4, 4, true}, {4, 5, false}, {3, 1, true}};
    for (const Case& c : cases) {
        Rng rng = test::fixedClockRng(5);
        auto w = makeCareerWorld(rng, c.nation);
        const int size = w->nations[c.nation].leagueSize;
        // Turns a place counted from the bottom into one counted from 0 at the top: third from the
        // bottom of 18 clubs is place 15.
        test::setFinalTable(*w, size - c.placeFromBottom);
        const int team = w->career.team;
        close(*w, rng);
        EXPECT_EQ(w->saved.relegated, c.relegated ? 1 : 0) << "nation " << c.nation << " place " << c.placeFromBottom;
        EXPECT_EQ(w->teams[team].division, c.relegated ? SecondDivision : TopDivision);
    }
}

TEST(SeasonEnd, VerdictByRatingPlaceAndRelegation) {
    // The same rating reads differently by place: 5 is "played badly" for a relegated keeper and
    // "played well" at place 8. The two cases with rating 4 share their whole first sentence and
    // part after the line break, so their expected starts have to reach beyond it.
    struct Case {
        int place;  // -1: last place (relegated)
        int rating;
        const char* start;
    } cases[] = {
        {-1, 5, "That was a season to forget for the goalkeeper Keeper, who played badly"},
        {-1, 6, "That was a disappointing relegation for "},
        {2, 4,
         "That was a season to forget for the goalkeeper Keeper, who played poorly with an average rating of 4. \nI "
         "still"},
        {5, 4,
         "That was a season to forget for the goalkeeper Keeper, who played poorly with an average rating of 4. \nHis "
         "team"},
        {8, 5, "That was a good season for the goalkeeper Keeper, who played well with an average rating of 5."},
        {8, 6, "That was a good season"},
        {8, 7, "That was a great season for the goalkeeper Keeper"},
    };
    for (const Case& c : cases) {
        Rng rng = test::fixedClockRng(5);
        auto w = makeCareerWorld(rng);
        setFieldText(w->career.name, sizeof w->career.name, "Keeper");
        test::setFinalTable(*w, c.place < 0 ? test::kTopClubs - 1 : c.place);
        // Entry 0 is the running season of a fresh career, and its rating is what the verdict goes
        // by.
        w->career.seasonStats[0].rating = static_cast<i16>(c.rating);
        std::string verdict;
        close(*w, rng, &verdict);
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a prefix and npos otherwise.
        EXPECT_EQ(verdict.rfind(c.start, 0), 0u) << verdict;
        const std::string team = fieldText(w->teams[w->career.team].name, 30);
        EXPECT_NE(verdict.find(team), std::string::npos);
    }
}

// Holds the rules an offer must meet even when the fame rule is dropped. Nations 1 to 6 are the
// values of the team field, so they stand for the indices 0 to 5.
bool mayOffer(const World& w, int t) {
    return t != w.career.team && w.teams[t].division == TopDivision && w.teams[t].nation >= 1 && w.teams[t].nation <= 6;
}

// Offers at many season ends: from distinct top-division clubs of the six European leagues, never
// the user's, and on the side of the fame rule his ranking puts him while enough clubs are there.
TEST(SeasonEnd, OffersFollowTheirRules) {
    int widened = 0;
    // Two rankings times twelve seeds make 24 worlds, the number the last check compares with.
    for (const bool topRanked : {true, false}) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Rng rng = test::fixedClockRng(seed);
            auto w = makeCareerWorld(rng, static_cast<int>(seed % 6), static_cast<int>(seed % 5));
            // The close works out the world rank from prestige, so an extreme value puts the user
            // firmly on one side of rank 150; the assertion after the close confirms it.
            w->career.prestigePoints = topRanked ? 30000 : -30000;
            close(*w, rng);
            ASSERT_EQ(w->career.worldRank < 150, topRanked);
            // The offers are drawn after the divisions have changed.
            const int own = w->career.team;
            std::set<int> passing;
            for (int t = 1; t < w->teamCount; ++t) {
                const int f = w->teams[t].fame, ownFame = w->teams[own].fame;
                // A highly ranked keeper is due clubs at least as famous as his own, another
                // keeper clubs no more famous. Equal fame passes in both cases.
                if (mayOffer(*w, t) && (topRanked ? f >= ownFame : f <= ownFame)) passing.insert(t);
            }
            std::set<int> seen;
            for (const int t : w->career.offers) {
                // Team 0 stands for an empty row. The assertion ends the test before such a number
                // is judged as a club.
                ASSERT_GT(t, 0);
                EXPECT_TRUE(mayOffer(*w, t)) << "club " << t;
                EXPECT_TRUE(seen.insert(t).second) << "club " << t << " offered twice";
                // With five or more passing clubs, no offer may break the fame rule. With three,
                // those three must be offered, and the other two rows need to satisfy mayOffer
                // alone.
                if (passing.size() >= kOfferCount) {
                    EXPECT_TRUE(passing.count(t)) << "club " << t;
                }
            }
            EXPECT_EQ(seen.count(own), 0u);
            if (passing.size() < kOfferCount) {
                ++widened;
                for (const int t : passing) EXPECT_TRUE(seen.count(t)) << "club " << t << " passes but was left out";
            }
        }
    }
    // Had the passing clubs run short in all 24 worlds, the fame check inside the loop would not
    // have run once and the test would prove little.
    EXPECT_LT(widened, 24);
}

// A top keeper at the most famous club: fewer than five clubs are as famous, so those that are come
// first and the rest are drawn without the fame rule.
TEST(SeasonEnd, TooFewFamousClubsStillGiveFiveOffers) {
    Rng rng = test::fixedClockRng(9);
    auto w = makeCareerWorld(rng);
    const int own = w->career.team;
    w->teams[own].fame = 94;  // the highest fame of the fixture; clubs 17 and 107 have it too
    test::setFinalTable(*w, 0);
    w->teams[17].points = w->teams[107].points = 500;  // both stay up
    w->career.prestigePoints = 30000;
    std::vector<int> asFamous;
    close(*w, rng);
    for (int t = 1; t < w->teamCount; ++t)
        if (t != own && w->teams[t].division == TopDivision && w->teams[t].nation <= 6 && w->teams[t].fame >= 94)
            asFamous.push_back(t);
    // Guards the premise: with no club as famous, or with five of them, the draw would not have to
    // mix both kinds and the checks below would miss their point.
    ASSERT_GT(asFamous.size(), 0u);
    ASSERT_LT(asFamous.size(), 5u);
    // A set drops repeats, so a size of five also proves that the offers are distinct.
    const std::set<int> offers(w->career.offers, w->career.offers + kOfferCount);
    EXPECT_EQ(offers.size(), 5u);
    EXPECT_EQ(offers.count(own), 0u);
    for (const int t : asFamous) EXPECT_EQ(offers.count(t), 1u) << "club " << t;
}

TEST(NewSeason, HalvesPrestigeTowardZeroAndClearsTheSeason) {
    Rng rng = test::fixedClockRng(4);
    auto w = makeCareerWorld(rng);
    // The negative odd values tell the rounding apart: -7 must become -3 and -1 must become 0,
    // where rounding down would give -4 and -1.
    const i16 prestige[] = {1, -1, -7, 7, 0, 32767};
    const i16 halved[] = {0, 0, -3, 3, 0, 16383};
    for (int i = 0; i < 6; ++i) {
        w->players[10 + i].prestige = prestige[i];
        w->players[10 + i].goals = 4;
        w->players[10 + i].yellowCards = 2;
    }
    w->career.prestigePoints = -9;
    // Ranks count from 0, so 9 is tenth place, the last that still adds to topTenSeasons.
    w->career.worldRank = 9;
    w->teams[5].points = 40;
    w->saved.leagueDay = 35;
    startNewSeason(*w, rng);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->players[10 + i].prestige, halved[i]) << prestige[i];
        EXPECT_EQ(w->players[10 + i].goals, 0);
        EXPECT_EQ(w->players[10 + i].yellowCards, 0);
        EXPECT_EQ(w->players[10 + i].rating, 5);
    }
    EXPECT_EQ(w->career.prestigePoints, -4);
    EXPECT_EQ(w->career.topTenSeasons, 1);
    EXPECT_EQ(w->career.age, 19);
    EXPECT_EQ(w->saved.seasonIndex, 1);
    EXPECT_EQ(w->saved.leagueDay, 1);
    EXPECT_EQ(w->career.trainingPoints, 60);
    // The new condition is drawn from the generator, so its range is checked instead of one value.
    EXPECT_GE(w->career.condition, 90);
    EXPECT_LE(w->career.condition, 97);
    EXPECT_EQ(w->teams[5].points, 0);
}

TEST(SeasonEnd, StayingRenewsAnExpiredContractOrIsRefused) {
    // The close takes a year off first. In the first case 1 becomes 0 and an opinion of 8 renews
    // for 3 years; 5 renews for 2, and 3 is refused. The fourth case still has a year to run, so
    // the same low opinion does no harm. In the last, relegation refuses the stay although 2 years
    // remain.
    struct Case {
        int opinion;
        int yearsLeft;  // before closeSeason takes one off
        bool relegated;
        bool allowed;
        int contract;  // after staying
    } cases[] = {{8, 1, false, true, 3},
                 {5, 1, false, true, 2},
                 {3, 1, false, false, 0},
                 {3, 2, false, true, 1},
                 {9, 3, true, false, 2}};
    for (const Case& c : cases) {
        Rng rng = test::fixedClockRng(6);
        auto w = makeCareerWorld(rng);
        test::setFinalTable(*w, c.relegated ? test::kTopClubs - 1 : 4);
        w->career.coachOpinion = static_cast<i16>(c.opinion);
        w->career.contractYears() = static_cast<i16>(c.yearsLeft);
        close(*w, rng);
        const int age = w->career.age;
        // Asked before stayWithTeam, because a successful stay renews the contract and starts the
        // new season, which changes what the answer rests on.
        EXPECT_EQ(stayAllowed(*w), c.allowed);
        EXPECT_EQ(stayWithTeam(*w, rng), c.allowed);
        EXPECT_EQ(w->career.contractYears(), c.contract) << "opinion " << c.opinion;
        // The age goes up with a new season, so an unchanged age shows that a refused stay did not
        // start one.
        EXPECT_EQ(w->career.age, c.allowed ? age + 1 : age);
    }
}

TEST(SeasonEnd, OfferTermsDependOnlyOnTheRowAndTheRank) {
    Rng rng = test::fixedClockRng(6, 4321);
    auto w = makeCareerWorld(rng);
    for (const int rank : {5, 99, 100, 400}) {
        w->career.worldRank = static_cast<i16>(rank);
        for (int row = 0; row < kOfferCount; ++row) {
            // Rebuilds the expected terms from a generator seeded with the row number. The opinion
            // takes the first draw and the years the second, so swapping these two lines would
            // break the match.
            Rng raw(static_cast<std::uint32_t>(row));
            // A remainder of 7 gives 9 at rank 100; at rank 99 the bonus makes it 13, which is cut
            // to 10.
            const int opinion = std::min(10, 2 + raw.next() % 8 + (rank < 100 ? 4 : 0));
            const int years = 1 + raw.next() % 5;
            SeasonEndState state;
            // An unrelated seed beforehand shows that the terms do not depend on where the
            // caller's generator stood.
            rng.seed(999);
            offerTerms(*w, rng, state, row);
            EXPECT_EQ(state.offeredOpinion, opinion);
            EXPECT_EQ(state.offeredYears, years);
            // 4321 is the clock value handed to fixedClockRng above. Going back to it keeps later
            // draws from following the row number.
            EXPECT_EQ(rng.state(), 4321u) << "reseeded from the clock";
        }
    }
}

TEST(SeasonEnd, AcceptingMovesTheUserAndSwapsTheFirstKeepers) {
    Rng rng = test::fixedClockRng(8);
    auto w = makeCareerWorld(rng);
    test::setFinalTable(*w, 3);
    SeasonEndState state;
    std::string text;
    closeSeason(*w, rng, state, text);
    openOffersPage(*w, state);
    const int oldTeam = w->career.team;
    const int row = 2;
    const int newTeam = w->career.offers[row];
    // Read before accepting, since the swap puts the user, player 0, into this slot.
    const int theirKeeper = w->teams[newTeam].squad[0];
    EXPECT_EQ(state.offerKeepers[row], theirKeeper);
    offerTerms(*w, rng, state, row);
    ASSERT_TRUE(acceptOffer(*w, rng, state, row));
    EXPECT_EQ(w->career.team, newTeam);
    EXPECT_EQ(w->career.leagueNation, w->teams[newTeam].nation - 1);
    EXPECT_EQ(w->teams[oldTeam].squad[0], theirKeeper);
    EXPECT_EQ(w->players[theirKeeper].team, oldTeam);
    EXPECT_EQ(w->players[theirKeeper].squadStatus, Starting);
    EXPECT_EQ(w->teams[newTeam].squad[0], 0);
    EXPECT_EQ(w->players[0].team, newTeam);
    EXPECT_EQ(w->players[w->teams[newTeam].squad[1]].shirtNumber, 12);
    EXPECT_EQ(w->players[w->teams[newTeam].squad[2]].shirtNumber, 22);
    // The contract holds the full offered term: starting the new season does not take a year off,
    // as only the close does that.
    EXPECT_EQ(w->career.contractYears(), state.offeredYears);
    EXPECT_EQ(w->career.coachOpinion, state.offeredOpinion);
    EXPECT_EQ(w->career.age, 19);
}

TEST(SeasonEnd, AnEmptyOfferRowCannotBeAccepted) {
    Rng rng = test::fixedClockRng(8);
    auto w = makeCareerWorld(rng);
    // Row 1 is emptied by hand, while row 7 below lies past the five offers. Both must be refused
    // without starting a season, which the unchanged age shows.
    w->career.offers[1] = 0;
    SeasonEndState state;
    const int age = w->career.age;
    EXPECT_FALSE(acceptOffer(*w, rng, state, 1));
    EXPECT_FALSE(acceptOffer(*w, rng, state, 7));
    EXPECT_EQ(w->career.age, age);
}

TEST(SeasonEnd, RankingVerdictByWorldRank) {
    // The cases sit at the edges of the groups. Rank 0 is the title itself, and rank 9, tenth
    // place, is the last of the top 10.
    const struct {
        int rank;
        const char* start;
    } cases[] = {{0, "You were awarded the title"},
                 {1, "As of the end of this season you are one of the top 10 "},
                 {9, "As of the end of this season you are one of the top 10 "},
                 {10, "As of the end of this season you are one of the top 100 "},
                 {99, "As of the end of this season you are one of the top 100 "},
                 {100, "As of the end of this season you are one of the top 300 "},
                 {299, "As of the end of this season you are one of the top 300 "},
                 {300, "As of the end of this season you aren't even among"}};
    for (const auto& c : cases) EXPECT_EQ(std::string(rankingVerdict(c.rank)).rfind(c.start, 0), 0u) << c.rank;
}

// The advice after the season's close: relegation, then the coach and the club's past (fame
// above 39); an expired contract overrides them all, relegation included.
TEST(SeasonEnd, ManagerAdviceByRelegationCoachPastAndContract) {
    // Opinions 3 and 4 and fames 39 and 40 lie on either side of their limits. One year left
    // becomes 0 at the close and counts as expired, while 3 becomes 2 and leaves the other rules
    // to decide.
    const struct {
        bool relegated;
        int opinion, fame, yearsLeft;  // years before closeSeason takes one off
        const char* start;
    } cases[] = {
        {true, 9, 60, 3, "Your current team, Club 1, has been relegated"},
        {false, 4, 40, 3, "The Coach of Club 1 likes you very much, and this team's past history is very good."},
        {false, 4, 39, 3, "The Coach of Club 1 likes you very much but"},
        {false, 3, 40, 3, "The Coach of Club 1 doesn't like you very much, however"},
        {false, 3, 39, 3, "The Coach of Club 1 doesn't like you very much and"},
        {false, 3, 60, 1, "Your contract with Club 1 has expired. Unfortunately"},
        {true, 4, 60, 1, "Your contract with Club 1 has expired. They're willing to renew it for 2 more years."},
        {false, 7, 60, 1, "Your contract with Club 1 has expired. They're willing to renew it for 2 more years."},
        {false, 8, 60, 1, "Your contract with Club 1 has expired. They're willing to renew it for 3 more years."},
    };
    for (const auto& c : cases) {
        Rng rng = test::fixedClockRng(6);
        auto w = makeCareerWorld(rng);
        test::setFinalTable(*w, c.relegated ? test::kTopClubs - 1 : 4);
        setFieldText(w->teams[w->career.team].name, sizeof w->teams[w->career.team].name, "Club 1");
        w->teams[w->career.team].fame = static_cast<i16>(c.fame);
        w->career.coachOpinion = static_cast<i16>(c.opinion);
        w->career.contractYears() = static_cast<i16>(c.yearsLeft);
        close(*w, rng);
        const std::string advice = managerAdvice(*w);
        EXPECT_EQ(advice.rfind(c.start, 0), 0u) << advice;
    }
}

// Rows 42 pixels apart from y 75 inside 360..610 x 75..290, edges included, so the fifth ends at
// y 284; the sixth row (285..290) and the outside keep the row there was.
TEST(SeasonEnd, OfferRowUnderThePointer) {
    const struct {
        int x, y, expected;
    } cases[] = {{360, 75, 0},  {610, 116, 0}, {480, 117, 1}, {480, 245, 4}, {480, 284, 4},
                 {480, 285, 3}, {359, 150, 3}, {611, 150, 3}, {480, 74, 3},  {480, 291, 3}};
    // Row 3 is passed as the current row, and no point here lies on it, so an expected 3 means
    // that nothing was hit. At y 117 the distance of 42 from the top gives row 1, one pixel higher
    // still row 0.
    for (const auto& c : cases) EXPECT_EQ(offerRowAt(c.x, c.y, 3), c.expected) << c.x << ", " << c.y;
}

TEST(SeasonEnd, KeeperBandLayersAddUpByRank) {
    // A layer is lost at ranks 10, 100 and 200, and one remains however low the keeper stands.
    const struct {
        int rank, layers;
    } cases[] = {{0, 4}, {9, 4}, {10, 3}, {99, 3}, {100, 2}, {199, 2}, {200, 1}, {480, 1}};
    for (const auto& c : cases) EXPECT_EQ(keeperBandLayers(c.rank), c.layers) << c.rank;
}

// The press that leaves the summary page opens the offers and selects the row under it, with
// that row's terms; off the rows it selects row 0.
TEST(SeasonEnd, LeavingTheSummarySelectsTheRowUnderThePointer) {
    const struct { int x, y, row; } cases[] = {{480, 245, 4}, {100, 100, 0}, {480, 300, 0}};
    for (const auto& c : cases) {
        Rng rng = test::fixedClockRng(8);
        auto w = makeCareerWorld(rng);
        SeasonEndState state;
        std::string text;
        closeSeason(*w, rng, state, text);
        EXPECT_EQ(leaveSummaryPage(*w, rng, state, c.x, c.y), c.row);
        EXPECT_EQ(state.page, 1);
        EXPECT_EQ(state.selectedRow, c.row);
        SeasonEndState expected;
        // A generator in a different state will do, because the terms follow from the row and the
        // world rank alone.
        Rng scratch;
        offerTerms(*w, scratch, expected, c.row);
        EXPECT_EQ(state.offeredYears, expected.offeredYears);
        EXPECT_EQ(state.offeredOpinion, expected.offeredOpinion);
    }
}

}  // namespace
}  // namespace sh
