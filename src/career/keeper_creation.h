#pragma once
// The rules of the two new-career pages that need no screen: the auto-repeat of a held button,
// the skill, face and reset buttons of the keeper-creation page, and the start list of the
// name/team page (the five least famous clubs of the chosen nationality).

#include <cstdint>

#include "career/new_career.h"
#include "world/world.h"

namespace sh {

// A held button steps at once, then again after 300 ms, each pause 25 ms shorter down to 100 ms.
constexpr int kRepeatFirstDelayMs = 300;
constexpr int kRepeatSpeedUpMs = 25;
constexpr int kRepeatShortestDelayMs = 100;

constexpr int kSkillStep = 5;
constexpr int kSkillCount = 4;  // handling, reflexes, jumping, charisma
constexpr int kLastFace = 9;    // faces 1..9; 0 shows none

// The new-career pages' values that are not saved.
struct KeeperCreation {
    i16 skillPool = kStartSkillPoints;  // points still to spend
    i16 helpSkill = 0;                  // 0 none, 1..4 the skill whose help panel is shown
    i16 startListRows = 0;              // clubs of the chosen nationality that can be picked
};

// One frame of a held repeat button. True when a step is due (more than repeatDelay ms since
// tickStamp): tickStamp becomes now and the delay shrinks for the next step.
bool repeatStepDue(i16& repeatDelay, std::uint32_t& tickStamp, std::uint32_t now);

// Skill 0..3 of the career: handling, reflexes, jumping, charisma.
i16& skillOf(Career& career, int skill);

// Minus button: 5 points off a skill above 1, one point back to the pool. False when nothing moved.
bool lowerSkill(Career& career, KeeperCreation& page, int skill);
// Plus button: 5 points onto a skill of 100 or less while points are left (so 105 is reachable).
bool raiseSkill(Career& career, KeeperCreation& page, int skill);

// The face arrows wrap round 0..9.
void previousFace(Career& career);
void nextFace(Career& career);

// Reset button: no face, every skill 0, all 30 points back.
void resetKeeper(Career& career, KeeperCreation& page);

// A nationality button (nation index 0..5): no club chosen, the start list of that nation.
void pickNationality(World& world, KeeperCreation& page, int nation);

// The start list row under the pointer: 0..4 inside x 414..607, y 187..320, else -1.
int startListRowAt(int x, int y);

// The club of a start list row; 0 for a row the list does not have.
int startListTeam(const World& world, const KeeperCreation& page, int row);

}  // namespace sh
