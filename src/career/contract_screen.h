#pragma once
// The contract screen's own values and its texts with the places they go, shared by the screen
// and the text-fit test.

#include "shell/text_place.h"
#include "world/records.h"

namespace sh {

// The contract screen's own values, reset on every entry.
struct ContractState {
    i16 page = 0;       // 0 the contract page, 1 the coach page
    i16 hoverRow = -1;  // the attitude or talk row under the pointer, -1 for none
};

// The help text in the header, under the title strip.
inline constexpr const char* kContractHelpText =
    "Here you can look at your current contract. Select your attitude towards your team, if you want to stay or "
    "prefer to move.\nYou can also spend Prestige Points (higher Charisma help you use less Prestige Points) to talk "
    "with your coach and improve your reputation with him, to have more chances to play next match.";
// Five lines a pixel apart, from just under the title strip to the header's gold line.
inline constexpr TextPlace kContractHelpPlace = wrappedIn({116, 61, 634, 126}, 120, 630, 63, 1);

// The two framed panels of the background: the upper holds the page's heading and its words,
// the lower the attitude rows or the talks, the opinion scale and the prestige bar.
inline constexpr Region kUpperPanel{4, 139, 342, 266};
inline constexpr Region kLowerPanel{4, 275, 355, 468};

inline constexpr const char* kContractHeading = "Your Current Contract Details";
inline constexpr const char* kCoachHeading = "Talk with your Coach";
inline constexpr TextPlace kHeadingPlace = lineBetween(kUpperPanel, 5, 340, 145);

// The contract page.
inline constexpr const char* kContractWithText = "Your contract with %s";
inline constexpr const char* kContractYearsText = "will expire in %d years";
inline constexpr TextPlace kContractWithPlace = lineBetween(kUpperPanel, 15, 340, 175);
inline constexpr TextPlace kContractYearsPlace = lineBetween(kUpperPanel, 15, 340, 190);
inline constexpr const char* kAttitudeNoteText =
    "Select your general attitude by clicking below. If you choose to leave, at end of this season your manager will "
    "look for other teams interested in you.";
// Four lines: from y 211 they end inside the upper panel.
inline constexpr TextPlace kAttitudeNotePlace = wrappedIn(kUpperPanel, 15, 340, 211, 1);
inline constexpr const char* kChooseAttitudeText = "Choose your current attitude";
inline constexpr TextPlace kChooseAttitudePlace = lineBetween(kLowerPanel, 15, 340, 285);
constexpr int kAttitudeRowPitch = 30;
constexpr TextPlace attitudeRowPlace(int row) {
    return lineBetween(kLowerPanel, 15, 340, 318 + kAttitudeRowPitch * row);
}

// The coach page.
inline constexpr TextPlace kOpinionPlace = wrappedIn(kUpperPanel, 15, 340, 175, 2);
inline constexpr const char* kCostHeading = "P. Points";
inline constexpr const char* kGainHeading = "Reputation Improvement";
inline constexpr TextPlace kCostHeadingPlace = lineBetween(kUpperPanel, 33, 140, 250, Align::Left);
inline constexpr TextPlace kGainHeadingPlace = lineBetween(kUpperPanel, 150, 340, 250, Align::Left);
constexpr int kTalkRowPitch = 18;
inline constexpr const char* kTalkCostText = "%d points";
constexpr TextPlace talkCostPlace(int row) {
    return lineBetween({19, 268 + kTalkRowPitch * row, 145, 284 + kTalkRowPitch * row}, 19, 95,
                       270 + kTalkRowPitch * row, Align::Right);
}
constexpr TextPlace talkNamePlace(int row) {
    return lineBetween({145, 268 + kTalkRowPitch * row, 340, 284 + kTalkRowPitch * row}, 150, 320,
                       270 + kTalkRowPitch * row);
}
inline constexpr const char* kPrestigeLeftText = "Prestige Points left to use %d";
inline constexpr TextPlace kPrestigeLeftPlace = lineBetween({6, 444, 352, 465}, 5, 350, 449);
constexpr TextPlace opinionNumberPlace(int k) {
    return lineBetween({30 * k, 363, 30 * k + 28, 435}, 30 * k + 2, 30 * k + 25, 417);
}

}  // namespace sh
