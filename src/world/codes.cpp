#include "world/codes.h"

namespace sh {

namespace {

struct PoolCountries {
    NamePool pool;
    int countries[11];
    int count;
};

// Countries with a pool of their own; every other code draws from the english pool.
constexpr PoolCountries kPoolCountries[] = {
    {PoolChinese, {26}, 1},
    {PoolEast, {6, 9, 13, 15, 16, 22, 23, 31, 44}, 9},
    {PoolFrench, {11, 14, 20, 35, 40, 56, 63}, 7},
    {PoolGerman, {2, 17, 33}, 3},
    {PoolHolland, {12}, 1},
    {PoolItalian, {3}, 1},
    {PoolJapanese, {46}, 1},
    {PoolSpanish, {1, 4, 5, 7, 24, 30, 38, 43, 54, 58, 59}, 11},
};

}  // namespace

NamePool namePoolOfCountry(int country) {
    for (const PoolCountries& p : kPoolCountries)
        for (int i = 0; i < p.count; ++i)
            if (p.countries[i] == country) return p.pool;
    return PoolEnglish;
}

const char* nationName(int nationCode) {
    if (nationCode < 1 || nationCode > kNationCount) return "";
    return kNationNames[nationCode - 1];
}

}  // namespace sh
