#pragma once
// The world's code tables: nations, their league country codes, and which name pool a
// country code draws its names from.

#include "world/records.h"

namespace sh {

// Nation code n (1..8) is table entry n - 1.
constexpr const char* kNationNames[kNationCount] = {"GERMANY", "SPAIN",      "FRANCE", "ENGLAND",
                                                    "ITALY",   "NETHERLAND", "BRAZIL", "USA"};

// The country code copied into each team of a nation when the teams are loaded.
constexpr i16 kLeagueCountryCodes[kNationCount] = {2, 7, 14, 10, 3, 12, 1, 34};

constexpr int kCountryCodeCount = 63;  // player country codes 1..63

// Name pool nationality codes.
enum NamePool : i16 {
    PoolChinese = 1,
    PoolEast,
    PoolEnglish,
    PoolFrench,
    PoolGerman,
    PoolHolland,
    PoolItalian,
    PoolJapanese,
    PoolSpanish
};

// The name pool a country code (1..63) draws from; codes outside 1..63 use the english pool.
NamePool namePoolOfCountry(int country);

// The nation name of a nation code 1..8, or "" for any other code.
const char* nationName(int nationCode);

}  // namespace sh
