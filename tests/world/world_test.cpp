/*
 * Tests name display, career statistics, country code tables and fixed-width text fields. The
 * display test builds its own small World through worldWithNames; the others work on local values
 * or on lookup tables, so no test depends on another. Several expectations pin exact bytes and
 * table entries, so a change of layout or order fails here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "world/codes.h"
#include "world/world.h"

namespace sh {

namespace {

std::unique_ptr<World> worldWithNames() {
    auto w = std::make_unique<World>();
    setFieldText(w->firstNames[1].text, 20, "Li");
    setFieldText(w->firstNames[2].text, 20, "Jan");
    // memcpy is used because setFieldText cuts to leave room for a zero, so it could not fill all
    // 20 bytes.
    std::memcpy(w->surnames[1].text, "Abcdefghijklmnopqrst", 20);  // exactly 20, no zero
    setFieldText(w->surnames[2].text, 20, "Smith");
    // Names sit in entries 1 and 2, since index 0 stands for no name.
    w->firstNameCount = 2;
    w->surnameCount = 2;
    return w;
}

}  // namespace

TEST(PlayerDisplayName, ShowsSurnameAndInitialOrTheFirstNameAlone) {
    auto w = worldWithNames();
    struct Case {
        i16 first, surname;
        const char* shown;
    };
    const Case cases[] = {
        {1, 0, "Li"},   // no surname: no full stop
        {1, -1, "Li"},  // negative counts as none
        {2, 2, "Smith J."},
        {2, 1, "Abcdefghijklmnopqrst J."},  // a 20-character name is shown whole
    };
    for (const Case& c : cases) {
        w->players[5].firstName = c.first;
        w->players[5].surname = c.surname;
        EXPECT_EQ(playerDisplayName(*w, 5), c.shown);
    }
}

// Filling and clearing every season's record must leave the contract years alone. The raw bytes
// then pin them at offset 612, low byte first: 3 is stored as 3, 0.
TEST(Career, SeasonStatisticsNeverTouchContractYears) {
    Career c{};
    c.contractYears() = 3;
    for (SeasonStats& s : c.seasonStats) {
        s.played = 9;
        clearSeasonStats(s);
    }
    EXPECT_EQ(c.contractYears(), 3);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&c);
    EXPECT_EQ(bytes[612], 3);
    EXPECT_EQ(bytes[613], 0);
}

TEST(Codes, CountryCodesMapToTheirNamePools) {
    struct Case {
        int country;
        NamePool pool;
    };
    const Case cases[] = {{26, PoolChinese}, {6, PoolEast},      {44, PoolEast},   {10, PoolEnglish}, {8, PoolEnglish},
                          {62, PoolEnglish}, {63, PoolFrench},   {2, PoolGerman},  {33, PoolGerman},  {12, PoolHolland},
                          {3, PoolItalian},  {46, PoolJapanese}, {1, PoolSpanish}, {59, PoolSpanish}};
    // The country code is streamed so that a failure tells which row broke.
    for (const Case& c : cases) EXPECT_EQ(namePoolOfCountry(c.country), c.pool) << c.country;
    EXPECT_STREQ(nationName(6), "NETHERLAND");
    EXPECT_STREQ(nationName(0), "");
    EXPECT_EQ(kLeagueCountryCodes[7], 34);
}

TEST(FieldText, CutsToTheFieldAndReadsUnterminatedFields) {
    // Five bytes hold four characters and the closing zero, so "abcdefg" becomes "abcd".
    char f[5];
    setFieldText(f, 5, "abcdefg");
    EXPECT_STREQ(f, "abcd");
    const char raw[3] = {'x', 'y', 'z'};
    EXPECT_EQ(fieldText(raw, 3), "xyz");
}

}  // namespace sh
