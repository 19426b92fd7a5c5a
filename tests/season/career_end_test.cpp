/*
 * Checks the opening words of the career-end verdict for 0, 3, 6 and 10 top-ten seasons, each on a
 * freshly loaded world. Age 34 has to read as 16 years.
 */
#include <gtest/gtest.h>

#include <string>

#include "season/career_end.h"
#include "support/test_world.h"

namespace sh {
namespace {

TEST(CareerEnd, VerdictByTopTenSeasons) {
    struct Case {
        int topTen;
        const char* start;
    } cases[] = {{0, "Your bad career is over. After 16 years"},
                 {3, "Your career is over. After 16 years"},
                 {6, "Your great career is over. After 16 years"},
                 {10, "Your exceptional career is over. After 16 years"}};
    for (const Case& c : cases) {
        auto w = test::makeLoadedWorld();
        w->career.team = 7;
        w->career.age = 34;
        w->career.topTenSeasons = static_cast<i16>(c.topTen);
        const std::string verdict = careerEndVerdict(*w);
        EXPECT_EQ(verdict.rfind(c.start, 0), 0u) << verdict;
        // The club's name must appear for 6 top-ten seasons and be absent for 0, 3 and 10.
        EXPECT_EQ(verdict.find("Club 7") != std::string::npos, c.topTen == 6);
    }
}

}  // namespace
}  // namespace sh
