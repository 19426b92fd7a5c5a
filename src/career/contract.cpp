/*
 * Holds the rules by which a chosen row changes the keeper's attitude or wins over his coach, and
 * supplies the words shown for both. The two refusal functions only look at the career, so a
 * screen can ask them first and show the window they name. The two functions that act ask the same
 * question again before they write, so calling them directly cannot get round a rule. The waiting
 * time is started here but not counted down here.
 */
#include "career/contract.h"

#include <algorithm>

#include "world/int16.h"

namespace sh {

namespace {

constexpr int kBestOpinion = 10;
constexpr int kConvincedAbove = 8;  // a talk is wasted on a higher opinion

constexpr const char* kAttitudes[kAttitudeRows] = {"I love playing in this team", "I am pleased to stay here",
                                                   "I am undecided", "I'd prefer to move",
                                                   "I want to move as soon as possible!"};

constexpr const char* kTalks[kTalkRows] = {"Small", "Average", "Good", "Very Good", "Exceptional"};

// For opinions 1-2, 3-4, 5-6, 7-8 and 9-10.
constexpr const char* kOpinionTexts[] = {
    "The coach doesn't like you very much - that's not a secret. It will be very difficult for you to convince him "
    "to let you play in the next game.",
    "The coach doesn't like you very much, however you could still be selected in the starting eleven for the next "
    "match.",
    "The coach is indifferent towards you, and you have the same chances as the other goalkeepers to play in the next "
    "match.",
    "The coach likes you, and you are almost sure to be the selected goalkeeper for the next match.",
    "You are one of the coach's preferred players, you are sure to be the selected goalkeeper for the next match.",
};

bool inRows(int row, int rows) { return row >= 0 && row < rows; }

}  // namespace

const char* attitudeText(int row) { return inRows(row, kAttitudeRows) ? kAttitudes[row] : ""; }

const char* talkName(int row) { return inRows(row, kTalkRows) ? kTalks[row] : ""; }

// With charisma 60, row 2 costs 40 / 7 = 5 plus 4, so 9 points. From charisma 94 up the first part
// is 0 and the first talk is free.
int talkCost(int charisma, int row) { return std::max(0, (100 - charisma) / 7) + 2 * row; }

int talkGain(int row) { return row + 1; }

const char* coachOpinionText(int opinion) {
    // Opinion 7 gives 6 / 2 = 3, the fourth text. The clamp keeps stray opinions inside the table:
    // 0 reads the first text and 12 the last.
    const int pair = std::clamp((opinion - 1) / 2, 0, 4);
    return kOpinionTexts[pair];
}

PopupId attitudeRefusal(const Career& career) {
    return career.attitudeWait != 0 ? PopupId::AttitudeWait : PopupId::None;
}

PopupId chooseAttitude(Career& career, int row) {
    // A row outside the table returns None as well, with nothing changed, so None alone does not
    // prove that the attitude was set.
    if (!inRows(row, kAttitudeRows)) return PopupId::None;
    if (const PopupId refusal = attitudeRefusal(career); refusal != PopupId::None) return refusal;
    career.attitude = static_cast<i16>(row);
    // The wait starts even when the row chosen is the attitude already held.
    career.attitudeWait = kAttitudeWeeks;
    return PopupId::None;
}

PopupId talkRefusal(const Career& career, int row) {
    // Tested before the price, so a convinced coach is the reason given even when the points are
    // short too. The row is not checked here; talkToCoach does that first.
    if (career.coachOpinion > kConvincedAbove) return PopupId::CoachAlreadyConvinced;
    if (career.prestigePoints < talkCost(career.charisma, row)) return PopupId::NotEnoughPrestige;
    return PopupId::None;
}

PopupId talkToCoach(Career& career, int row) {
    if (!inRows(row, kTalkRows)) return PopupId::None;
    if (const PopupId refusal = talkRefusal(career, row); refusal != PopupId::None) return refusal;
    // The refusal test has just shown that the points cover the cost, so the balance cannot drop
    // below 0. Having exactly the cost is enough.
    add16(career.prestigePoints, -talkCost(career.charisma, row));
    // From opinion 8, the last that still allows a talk, row 4 adds 5 and the 13 is held at 10.
    career.coachOpinion = clamp16(career.coachOpinion + talkGain(row), 1, kBestOpinion);
    return PopupId::None;
}

}  // namespace sh
