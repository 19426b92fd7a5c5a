/*
 * Turns the season's figures and the user's contract into English sentences. The season verdict
 * and the manager's advice are made in two steps: a selector picks a printf template from the
 * world, then the public function fills in the names and the rating. The word on the world rank
 * has no blanks and is returned as a literal. The World is only read, so the functions can be
 * called in any order once the season's figures are in place.
 */
#include "season/season_end_texts.h"

#include <cstdio>

#include "season/season_end.h"

namespace sh {

namespace {

// An index outside the table gives an empty string, so the sentence is still made, with a gap
// where the club belongs.
std::string teamName(const World& world, int team) {
    if (team < 0 || team >= kTeamTableSize) return {};
    return fieldText(world.teams[team].name, sizeof world.teams[team].name);
}

// The verdicts on the user's season; the one of a relegated team names the team first.
constexpr const char* kRelegatedBadlyText =
    "That was a season to forget for the goalkeeper %s, who played badly with an average rating of %d and was one of "
    "the main reasons why %s was relegated. \nNow all his hopes to continue a brilliant career seems lost, unless "
    "another team playing in a famous league want to hire him...";
constexpr const char* kRelegatedWellText =
    "That was a disappointing relegation for %s, expecially because his goalkeeper %s played a good season with an "
    "average rating of %d. \nNow all his hopes to continue a brilliant career seems lost, unless another team "
    "playing in a famous league want to hire him... ";
constexpr const char* kPoorTopText =
    "That was a season to forget for the goalkeeper %s, who played poorly with an average rating of %d. \nI still "
    "can't believe how his team, %s, managed to do so well in the league!";
constexpr const char* kPoorText =
    "That was a season to forget for the goalkeeper %s, who played poorly with an average rating of %d. \nHis team, "
    "%s, will be probably looking for another goalkeeper for the next season!";
constexpr const char* kGoodText =
    "That was a good season for the goalkeeper %s, who played well with an average rating of %d. \nThe coach of %s "
    "said that was pleased to have such a good goalkeeper in the team.";
constexpr const char* kGreatText =
    "That was a great season for the goalkeeper %s, who played very well with an average rating of %d. \nThe coach "
    "of %s said that was enthusiast to have such a great goalkeeper in the team!";

// Relegation is looked at first and has its own limit: a rating of 5 is bad for a relegated keeper
// but earns the good text otherwise. Without relegation, ratings below 5 are poor, 5 and 6 good, 7
// and up great. The final place counts only for a poor rating, where places 0 to 4, the top five,
// get the surprised text.
const char* verdictTemplate(const World& world, int position) {
    const int r = world.career.seasonStats[world.saved.seasonIndex].rating;
    if (world.saved.relegated) return r < 6 ? kRelegatedBadlyText : kRelegatedWellText;
    if (r < 5) return position < 5 ? kPoorTopText : kPoorText;
    return r <= 6 ? kGoodText : kGreatText;
}

// The manager's word on staying, by relegation, the coach and the club's past; an expired
// contract has the last word.
constexpr const char* kAdviceRelegated =
    "Your current team, %s, has been relegated, so you're now forced to obtain an offer from another team if you want "
    "to play in the top european soccer leagues.";
constexpr const char* kAdviceLikedFamous =
    "The Coach of %s likes you very much, and this team's past history is very good.  This team would be excellent "
    "for you career. ";
constexpr const char* kAdviceLikedSmall =
    "The Coach of %s likes you very much but this team's past history isn't very reliable. A bigger team could be "
    "better for your career. ";
constexpr const char* kAdviceDislikedFamous =
    "The Coach of %s doesn't like you very much, however this team's past history is very good. The decision is up "
    "to you. ";
constexpr const char* kAdviceDislikedSmall =
    "The Coach of %s doesn't like you very much and the team's past history isn't very reliable. I strongly suggest "
    "you move on to another team. ";
constexpr const char* kAdviceNotRenewed =
    "Your contract with %s has expired. Unfortunately they don't want to renew it, so you're forced to choose another "
    "team. ";
constexpr const char* kAdviceRenewTwo =
    "Your contract with %s has expired. They're willing to renew it for 2 more years. ";
constexpr const char* kAdviceRenewThree =
    "Your contract with %s has expired. They're willing to renew it for 3 more years. ";

constexpr int kFamousPast = 39;  // a club above this fame has a good past

const char* adviceTemplate(const World& world) {
    const Career& c = world.career;
    if (c.contractYears() <= 0) {
        // The longer renewal is tested first: an opinion above both limits must get three years,
        // and with the tests swapped it would stop at two.
        if (c.coachOpinion > kRenewThreeOpinion) return kAdviceRenewThree;
        return c.coachOpinion > kLikedOpinion ? kAdviceRenewTwo : kAdviceNotRenewed;
    }
    if (world.saved.relegated == 1) return kAdviceRelegated;
    // The bounds come before the lookup, so a user whose club is not in the table counts as having
    // no famous past. The limit is strict: fame 39 is small, 40 is famous.
    const bool famous = c.team >= 0 && c.team < kTeamTableSize && world.teams[c.team].fame > kFamousPast;
    if (c.coachOpinion > kLikedOpinion) return famous ? kAdviceLikedFamous : kAdviceLikedSmall;
    return famous ? kAdviceDislikedFamous : kAdviceDislikedSmall;
}

}  // namespace

std::string seasonVerdict(const World& world, int position) {
    const Career& c = world.career;
    const std::string keeper = fieldText(c.name, sizeof c.name);
    const std::string team = teamName(world, c.team);
    const int r = c.seasonStats[world.saved.seasonIndex].rating;
    const char* format = verdictTemplate(world, position);
    char text[512];
    // This template alone names the club before the keeper and the rating; the usual argument
    // order would hand the number to a %s. Comparing addresses works because verdictTemplate
    // returns this very constant. A new template with another order needs its own branch.
    if (format == kRelegatedWellText)
        std::snprintf(text, sizeof text, format, team.c_str(), keeper.c_str(), r);
    else
        std::snprintf(text, sizeof text, format, keeper.c_str(), r, team.c_str());
    return text;
}

// Each limit excludes itself because ranks start at 0: rank 9 is tenth place and gets the top 10
// text, rank 10 is eleventh and gets the top 100 one. A negative rank counts as the best.
const char* rankingVerdict(int worldRank) {
    if (worldRank <= 0)
        return "You were awarded the title of Best Goalkeeper in the World! That's an amazing achievement! But will "
               "you "
               "be able to keep this title next season?";
    if (worldRank < 10)
        return "As of the end of this season you are one of the top 10 goalkeepers in the world! That's a good "
               "ranking! "
               "But remember, you can always improve this ranking next season!";
    if (worldRank < 100)
        return "As of the end of this season you are one of the top 100 goalkeepers in the world. That's a good "
               "ranking, but there is still room for improvement. Train harder!";
    if (worldRank < 300)
        return "As of the end of this season you are one of the top 300 goalkeepers in the world. That's not bad, but "
               "your goal is to be at least in the top ten! Try again next season.";
    return "As of the end of this season you aren't even among the top 300 goalkeepers in the world. You should really "
           "train harder and try to improve your rank next season.";
}

std::string managerAdvice(const World& world) {
    char text[512];
    // The club's name is the only argument, so a template returned by adviceTemplate may hold one
    // %s and no other blank.
    std::snprintf(text, sizeof text, adviceTemplate(world), teamName(world, world.career.team).c_str());
    return text;
}

// The templates are handed out as copies with their %s unfilled. The list is kept by hand: a
// template added to adviceTemplate does not appear here by itself.
std::vector<std::string> managerAdviceTemplates() {
    return {kAdviceRelegated,     kAdviceLikedFamous, kAdviceLikedSmall, kAdviceDislikedFamous,
            kAdviceDislikedSmall, kAdviceNotRenewed,  kAdviceRenewTwo,   kAdviceRenewThree};
}

}  // namespace sh
