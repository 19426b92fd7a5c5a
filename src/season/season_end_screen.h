#pragma once
// The season-end screen's texts and where they go, shared by its two pages and the text-fit test.
// The summary page draws the season's verdict, figures and ranking window in the dark column of
// the office picture; the offers page the five offers, the manager's advice and the terms.

#include <string>
#include <string_view>

#include "shell/text_place.h"
#include "world/records.h"

namespace sh {

struct Game;

// The screen's own values, reset on every entry.
struct SeasonEndScreenState {
    int hoveredRow = 0;  // the offer row under the pointer (0..4), kept while the pointer is off the rows
};

// Layout items of the offers page.
inline constexpr int kStayButton = 1, kAcceptButton = 2, kOffersPageItemCount = 3;

// Summary page: the dark column of the summary background, split where its bars are drawn.
inline constexpr Region kSummaryColumn = placedArea(regions::O_SUMTEXT, regions::O_SUMBG, 0, 0);
inline constexpr int kSummaryLeft = 25, kSummaryRight = 330;  // the span the page centres its lines in
// The verdict above the title bar: 12-pixel lines from y 68, up to nine of them. The widest names
// make a tenth line; such a verdict is drawn from y 63 without a gap between its lines.
inline constexpr Region kVerdictFrame{kSummaryColumn.left, kSummaryColumn.top, kSummaryColumn.right, 177};
inline constexpr TextPlace kVerdictPlace = wrappedIn(kVerdictFrame, 30, 320, 68, 1);
inline constexpr TextPlace kLongVerdictPlace = wrappedIn(kVerdictFrame, 30, 320, 63, 0);
inline constexpr int kVerdictLines = 9;
inline constexpr TextPlace kSummaryTitlePlace = lineBetween({18, 178, 338, 194}, kSummaryLeft, kSummaryRight, 180);
inline constexpr Region kCaptionStrip{kSummaryColumn.left, 196, kSummaryColumn.right, 215};
inline constexpr TextPlace kPlayedCaptionPlace = lineBetween(kCaptionStrip, 30, kSummaryRight, 200, Align::Left);
// The right edges of the captions after "Played", and the five figure cells under them.
inline constexpr int kCaptionRight[4] = {135, 197, 265, 322};
constexpr TextPlace captionPlace(int k) {
    return lineBetween(kCaptionStrip, kSummaryLeft, kCaptionRight[k], 200, Align::Right);
}
inline constexpr int kFigureCells = 5, kFigureCellStep = 62;
constexpr Region figureCell(int k) { return {30 + kFigureCellStep * k, 216, 75 + kFigureCellStep * k, 231}; }
// Each figure is centred in its span; the first four spans lie inside their cells' right parts.
inline constexpr int kFigureSpan[kFigureCells][2] = {{30, 75}, {95, 135}, {157, 197}, {219, 259}, {281, 321}};
constexpr TextPlace figurePlace(int k) { return lineBetween(figureCell(k), kFigureSpan[k][0], kFigureSpan[k][1], 218); }
inline constexpr TextPlace kRankingVerdictPlace =
    wrappedIn({kSummaryColumn.left, 236, kSummaryColumn.right, 322}, 30, 320, 240, 4);
inline constexpr TextPlace kRankTitlePlace = lineBetween({18, 323, 338, 339}, kSummaryLeft, kSummaryRight, 325);
inline constexpr Region kRankHeaderStrip{kSummaryColumn.left, 341, kSummaryColumn.right, 363};
inline constexpr TextPlace kPosHeaderPlace = lineBetween(kRankHeaderStrip, kSummaryLeft, 52, 348, Align::Right);
inline constexpr TextPlace kNameHeaderPlace = lineBetween(kRankHeaderStrip, 60, 298, 348, Align::Left);
inline constexpr TextPlace kPrestigeHeaderPlace = lineBetween(kRankHeaderStrip, 60, 335, 348, Align::Right);
// Ranking row e = 1..5: its band, the position cell, the name and the prestige cell.
inline constexpr int kRankingWindowRows = 5, kRankingRowStep = 14;
constexpr int rankingRowTop(int e) { return 349 + kRankingRowStep * e; }
constexpr TextPlace rankPositionPlace(int e) {
    return lineBetween({20, rankingRowTop(e) + 1, 55, rankingRowTop(e) + 13}, 20, 55, rankingRowTop(e) + 1);
}
// The bands are drawn before the texts, so a name's descenders show over the next row's band.
// The name is cut where the widest prestige begins.
constexpr TextPlace rankNamePlace(int e) {
    return lineBetween({57, rankingRowTop(e), 282, rankingRowTop(e) + 16}, 60, 282, rankingRowTop(e) + 1, Align::Left);
}
constexpr TextPlace rankPrestigePlace(int e) {
    return lineBetween({282, rankingRowTop(e) + 1, 335, rankingRowTop(e) + 13}, 282, 330, rankingRowTop(e) + 1,
                       Align::Right);
}
inline constexpr TextPlace kProceedPlace = lineBetween(
    {kSummaryColumn.left, 434, kSummaryColumn.right, kSummaryColumn.bottom}, kSummaryLeft, kSummaryRight, 455);

// Offers page: the left half below the office, the right half with the offers and the terms.
inline constexpr int kOffersLeft = 340, kOffersRight = 640;  // the span the right half centres in
inline constexpr TextPlace kStayCaptionPlace =
    lineBetween(inset(regions::O_STAY_SITE, 2), kSummaryLeft, kSummaryRight, 454);
inline constexpr TextPlace kAcceptCaptionPlace =
    lineBetween(inset(regions::O_ACC_SITE, 2), kOffersLeft, kOffersRight, 454);
inline constexpr TextPlace kSelectedTeamPlace = lineBetween({341, 296, 640, 327}, kOffersLeft, kOffersRight, 305);
inline constexpr TextPlace kManagerTitlePlace = lineBetween({0, 296, 340, 327}, kSummaryLeft, kSummaryRight, 305);
inline constexpr TextPlace kYearsLeftPlace = lineBetween({30, 411, 318, 431}, kSummaryLeft, kSummaryRight, 415);
// The advice panel is plain down to its border at y 407.
inline constexpr TextPlace kAdvicePlace =
    wrappedIn({regions::O_ADVICE.left, regions::O_ADVICE.top, regions::O_ADVICE.right, 407}, 35, 310, 332, 4);
// Offer row k = 0..4: the club's band with its name and nation, the keeper's band below.
inline constexpr int kOfferRowStep = 44;
constexpr int offerRowTop(int k) { return 74 + kOfferRowStep * k; }
inline constexpr int kRowTextLeft = 370, kRowTextRight = 605, kRowSplit = 520;  // names left of the split
constexpr TextPlace clubNamePlace(int k) {
    return lineBetween({364, offerRowTop(k) + 3, kRowSplit, offerRowTop(k) + 21}, kRowTextLeft, kRowSplit,
                       offerRowTop(k) + 6, Align::Left);
}
constexpr TextPlace clubNationPlace(int k) {
    return lineBetween({kRowSplit, offerRowTop(k) + 3, 611, offerRowTop(k) + 21}, kRowSplit, kRowTextRight,
                       offerRowTop(k) + 6, Align::Right);
}
constexpr TextPlace keeperNamePlace(int k) {
    return lineBetween({364, offerRowTop(k) + 23, kRowSplit, offerRowTop(k) + 39}, kRowTextLeft, kRowSplit,
                       offerRowTop(k) + 25, Align::Left);
}
constexpr TextPlace keeperRankPlace(int k) {
    return lineBetween({kRowSplit, offerRowTop(k) + 23, 611, offerRowTop(k) + 39}, kRowSplit, kRowTextRight,
                       offerRowTop(k) + 25, Align::Right);
}
inline constexpr TextPlace kPastHistoryPlace = lineBetween({355, 328, 620, 345}, kOffersLeft, kOffersRight, 330);
inline constexpr TextPlace kCoachLikesPlace = lineBetween({355, 366, 620, 385}, kOffersLeft, kOffersRight, 370);
inline constexpr TextPlace kDurationPlace = lineBetween({361, 411, 614, 431}, kOffersLeft, kOffersRight, 415);

// The texts; "%s" takes a club's name or the user's, "%d" a number.
inline constexpr const char* kProceedText = "Press Mouse To Proceed";
inline constexpr const char* kSummaryTitleText = "Current Season Summary";
inline constexpr const char* kPlayedCaption = "Played";
inline constexpr const char* kFigureCaptions[4] = {"Goals", "Saves", "Injuries", "Rating"};
inline constexpr const char* kRankTitleText = "Final Goalkeeper Rank <%d>";
inline constexpr const char* kPosHeader = "Pos.";
inline constexpr const char* kNameHeader = "GK Name";
inline constexpr const char* kPrestigeHeader = "Prestige";
inline constexpr const char* kMustLeaveText = "You must leave %s";
inline constexpr const char* kKeepPlayingText = "Keep playing in %s";
inline constexpr const char* kAcceptText = "Accept selected offer";
inline constexpr const char* kSelectedTeamText = "Selected Team: %s";
inline constexpr const char* kManagerTitleText = "What your Manager says...";
inline constexpr const char* kYearsLeftText = "Years of contract left: %d";
inline constexpr const char* kKeeperRankText = "Rank: %d";
inline constexpr const char* kPastHistoryText = "Team's Recent Past History";
inline constexpr const char* kCoachLikesText = "Team's Coach Likes You";
inline constexpr const char* kDurationText = "Contract Duration: %d Year(s)";

// The place of the season's verdict: the usual one while the verdict has at most nine lines there.
const TextPlace& verdictPlace(const Fonts& fonts, std::string_view verdict);

// One name or one number into a text ("%s", "%d").
std::string withName(const char* format, const std::string& name);

// The two pages' drawing (season_summary_screen.cpp, season_offers_screen.cpp).
void drawSeasonSummary(Game& game);
void drawSeasonOffers(Game& game);

}  // namespace sh
