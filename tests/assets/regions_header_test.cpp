// The generated rectangle header against the table it is written from, read by the asset tools'
// own reader: a row dropped, reordered or with its columns mixed up shows here.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "art/regions.h"
#include "tables.h"

namespace {

TEST(RegionsHeader, HoldsEveryRowOfTheTableInItsOrder) {
    std::vector<art::Region> table;
    std::string error;
    ASSERT_TRUE(art::readRegions(std::string(SH_PICTURES_DIR) + "/regions.csv", table, error)) << error;
    ASSERT_EQ(std::size(sh::regions::kAll), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const art::Region& row = table[i];
        const sh::regions::NamedRegion& named = sh::regions::kAll[i];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(std::string(named.id), row.id);
        EXPECT_EQ(std::string(named.file), row.file);
        EXPECT_EQ(named.rect.left, row.rect.l);
        EXPECT_EQ(named.rect.top, row.rect.t);
        EXPECT_EQ(named.rect.right, row.rect.r);
        EXPECT_EQ(named.rect.bottom, row.rect.b);
        EXPECT_EQ(named.rect.width(), row.rect.width());
        EXPECT_EQ(named.rect.height(), row.rect.height());
    }
}

}  // namespace
