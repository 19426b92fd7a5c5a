/*
 * Holds the rules of the new-career pages as plain functions on the career, the page values and
 * the world. Skill steps trade five skill points against one pool point, and both directions go
 * through skillOf so they agree on the numbering. A nationality must be picked first: that fills
 * the order list and the row count from which a pointed-at row becomes a club.
 */
#include "career/keeper_creation.h"

namespace sh {

namespace {

constexpr int kHighestRaisable = 100;  // a skill at 100 may still take one more step
constexpr int kListLeft = 414, kListRight = 607, kListTop = 187, kListBottom = 320;
constexpr int kListFirstRowY = 192, kRowHeight = 25;

}  // namespace

bool repeatStepDue(i16& repeatDelay, std::uint32_t& tickStamp, std::uint32_t now) {
    // The unsigned difference stays right when the millisecond counter wraps. The test is strict:
    // with a delay of 300, a step comes at 301 ms, not at 300.
    if (now - tickStamp <= static_cast<std::uint32_t>(repeatDelay < 0 ? 0 : repeatDelay)) return false;
    tickStamp = now;
    repeatDelay = static_cast<i16>(repeatDelay - kRepeatSpeedUpMs);
    if (repeatDelay < kRepeatShortestDelayMs) repeatDelay = kRepeatShortestDelayMs;
    return true;
}

i16& skillOf(Career& career, int skill) {
    switch (skill) {
        case 0: return career.handling;
        case 1: return career.reflexes;
        case 2: return career.jumping;
        default: return career.charisma;
    }
}

bool lowerSkill(Career& career, KeeperCreation& page, int skill) {
    i16& value = skillOf(career, skill);
    if (value <= 1) return false;
    value = static_cast<i16>(value - kSkillStep);
    ++page.skillPool;
    return true;
}

bool raiseSkill(Career& career, KeeperCreation& page, int skill) {
    i16& value = skillOf(career, skill);
    // A skill at 100 passes and ends at 105, where the next step is refused.
    if (page.skillPool <= 0 || value > kHighestRaisable) return false;
    value = static_cast<i16>(value + kSkillStep);
    --page.skillPool;
    return true;
}

void previousFace(Career& career) {
    career.face = static_cast<i16>(career.face - 1);
    if (career.face < 0) career.face = kLastFace;
}

void nextFace(Career& career) {
    career.face = static_cast<i16>(career.face + 1);
    if (career.face > kLastFace) career.face = 0;
}

void resetKeeper(Career& career, KeeperCreation& page) {
    career.face = 0;
    for (int s = 0; s < kSkillCount; ++s) skillOf(career, s) = 0;
    page.skillPool = kStartSkillPoints;
}

void pickNationality(World& world, KeeperCreation& page, int nation) {
    page.startListRows = static_cast<i16>(chooseNationality(world, nation));
}

int startListRowAt(int x, int y) {
    if (x < kListLeft || x > kListRight || y < kListTop || y > kListBottom) return -1;
    // Rows end at y 316: 317 gives 125 / 25 = 5, which is refused below although it lies inside
    // the box.
    const int row = (y - kListFirstRowY) / kRowHeight;  // truncates toward zero: 187..191 is row 0
    return row < kStartListRows ? row : -1;
}

int startListTeam(const World& world, const KeeperCreation& page, int row) {
    if (world.career.leagueNation < 0 || row < 0 || row >= page.startListRows) return 0;
    return world.orderList[row];
}

}  // namespace sh
