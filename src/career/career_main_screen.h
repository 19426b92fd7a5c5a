#pragma once
// The career main screen's texts and where they go, shared by the screen and the text-fit test.

#include <string>

#include "shell/text_place.h"
#include "world/records.h"

namespace sh {

// The keeper's plate: his name and age, his team below.
inline constexpr Region kNamePlateFrame = inset(regions::M_NAMEPLATE, 2);
inline constexpr TextPlace kKeeperLinePlace = lineIn(kNamePlateFrame, kNamePlateFrame.top + 5);
inline constexpr TextPlace kTeamLinePlace = lineIn(kNamePlateFrame, kNamePlateFrame.top + 33);

// The two points plates: the number, its name below it.
inline constexpr const char* kPrestigeLabel = "Prestige Points";
inline constexpr const char* kTrainingLabel = "Training Points";
inline constexpr Region kPrestigeFrame = inset(regions::M_PRESTIGE, 2);
inline constexpr Region kTrainingFrame = inset(regions::M_TPOINTS, 2);
inline constexpr TextPlace kPrestigeNumberPlace =
    lineIn(kPrestigeFrame, kPrestigeFrame.top + 4, Align::Centre, FontSize::Large);
inline constexpr TextPlace kPrestigeLabelPlace = lineIn(kPrestigeFrame, kPrestigeFrame.top + 28);
inline constexpr TextPlace kTrainingNumberPlace =
    lineIn(kTrainingFrame, kTrainingFrame.top + 4, Align::Centre, FontSize::Large);
inline constexpr TextPlace kTrainingLabelPlace = lineIn(kTrainingFrame, kTrainingFrame.top + 28);

inline constexpr TextPlace kRankingPlace = lineIn(inset(regions::M_RANKING, 2), regions::M_RANKING.top + 5);
inline constexpr TextPlace kLeagueDayPlace = lineIn(inset(regions::M_LEAGUEDAY, 1), regions::M_LEAGUEDAY.top + 5);
// Black on the cream plate under the condition gauge.
inline constexpr TextPlace kConditionWordPlace = lineIn(inset(regions::M_CONDWORD, 2), regions::M_CONDWORD.top + 4);

// "Name (18 years)".
std::string keeperLine(const Career& career);
// "Team: Name (NATION) ".
std::string teamLine(const Team& team);
// "Goalkeeper World Ranking: 12" for the rank counted from 1.
std::string rankingLine(int rank);
// "Current League Day: 3", or that the season has ended.
std::string leagueDayLine(bool seasonOver, int leagueDay);
// The word under the gauge: Excellent, Good, Average, Bad or Injured.
const char* conditionWord(int condition);

}  // namespace sh
