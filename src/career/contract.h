#pragma once
// Contract and coach: the attitude the keeper declares towards his team, at most once every four
// match days, and the talks that spend prestige points to raise the coach's opinion of him.

#include "shell/popup_id.h"
#include "world/world.h"

namespace sh {

constexpr int kAttitudeRows = 5;
constexpr int kTalkRows = 5;
constexpr int kAttitudeWeeks = 4;  // match days before the attitude can change again

// "I love playing in this team" .. "I want to move as soon as possible!".
const char* attitudeText(int row);
// "Small" .. "Exceptional".
const char* talkName(int row);

// Prestige points talk `row` costs: (100 - charisma) / 7, cut toward zero and never below 0, plus
// 2 for each row below the first.
int talkCost(int charisma, int row);
// How much talk `row` raises the opinion: 1 .. 5.
int talkGain(int row);

// The coach's view of the keeper in words, by opinion 1..10 in pairs.
const char* coachOpinionText(int opinion);

// The window that refuses a new attitude: AttitudeWait until the last change is four match days
// old; None when it can be declared.
PopupId attitudeRefusal(const Career& career);
// Declares the attitude of `row` unless refused. Returns the refusal, None when it was taken.
PopupId chooseAttitude(Career& career, int row);

// The window that refuses talk `row`: CoachAlreadyConvinced above an opinion of 8,
// NotEnoughPrestige when the points do not pay; None when the talk can take place.
PopupId talkRefusal(const Career& career, int row);
// Talk `row` unless refused: its points spent, the opinion raised to at most 10. Returns the
// refusal, None when it took place.
PopupId talkToCoach(Career& career, int row);

}  // namespace sh
