#pragma once
// The title screen: the menu (new career, load, quit) and the two new-career pages behind it.

#include "career/keeper_creation.h"
#include "shell/game.h"
#include "shell/text_place.h"

namespace sh {

enum class TitlePage : i16 { Menu = 0, KeeperCreation = 1, NameAndClub = 2 };

// The title screen's own values, reset on every entry.
struct TitleState {
    TitlePage page = TitlePage::Menu;
    i16 hoveredClub = 0;      // the start-list club under the pointer on the name/team page
    KeeperCreation creation;  // the skill points and help panel of the keeper-creation page
};

// The credits printed on the title menu's plate, and where the plate and its text go.
extern const char* const kCreditsText;
inline constexpr int kCreditsPlateX = 261, kCreditsPlateY = 390;
inline constexpr TextPlace kCreditsPlace = wrappedIn(
    placedArea(regions::T_CREDTEXT, regions::T_CRED, kCreditsPlateX, kCreditsPlateY), 270, 630, 411, 4, Align::Centre);

// The keeper-creation page: a skill's help panel (title above its gold line, text below) and the
// points left on the panel.
struct SkillHelp {
    const char* title;
    const char* text;
};
extern const SkillHelp kSkillHelp[kSkillCount];
inline constexpr int kSkillHelpX = 0, kSkillHelpY = 208;
inline constexpr Region kSkillHelpPanel = placedArea(regions::T_HELP, regions::T_HELP, kSkillHelpX, kSkillHelpY);
inline constexpr TextPlace kSkillHelpTitlePlace =
    lineIn({kSkillHelpPanel.left + 3, kSkillHelpPanel.top + 3, kSkillHelpPanel.right - 3, kSkillHelpPanel.top + 29},
           kSkillHelpPanel.top + 12);
inline constexpr TextPlace kSkillHelpTextPlace = wrappedIn(
    {kSkillHelpPanel.left + 3, kSkillHelpPanel.top + 32, kSkillHelpPanel.right - 3, kSkillHelpPanel.bottom - 3}, 30,
    220, kSkillHelpPanel.top + 41, 4);
inline constexpr int kPanelX = 254, kPanelY = 103;
inline constexpr TextPlace kPointsLeftPlace = lineIn(
    inset(placedArea(regions::T_POINTS, regions::T_PANEL, kPanelX, kPanelY), 2), 341, Align::Centre, FontSize::Large);

// The name and club page, on the list panel: the name field (the caret after the name), the
// nation above the start list, the list's rows between their lines, and the note below.
inline constexpr int kListPanelX = 265, kListPanelY = 123;
inline constexpr Region kNameFrame = inset(placedArea(regions::T_NAME, regions::T_LIST, kListPanelX, kListPanelY), 2);
inline constexpr TextPlace kNamePlace =
    lineBetween(kNameFrame, 275, kNameFrame.right, 135, Align::Left, FontSize::Large);
inline constexpr int kCaretWidth = 10, kCaretTop = 135, kCaretBottom = 156;
// The field takes no letter that would bring the caret closer than 2 pixels to the frame.
inline constexpr int kNameMaxWidth = kNameFrame.right - kNamePlace.left - kCaretWidth - 2;
inline constexpr int kNameMaxLength = 24;
inline constexpr const char* kNoNationText = "SELECT A NATIONALITY";
inline constexpr Region kClubList = placedArea(regions::T_CLUBS, regions::T_LIST, kListPanelX, kListPanelY);
inline constexpr int kStartListLeft = 414, kStartListRight = 609;
inline constexpr int kClubRowPitch = 25;
inline constexpr TextPlace kNationPlace = lineBetween(
    {kClubList.left, kClubList.top - 3, kClubList.right, kClubList.top + 16}, kStartListLeft, kStartListRight, 167);
// Row r's text lies between the line above it and the line below, kClubRowPitch * r lower.
inline constexpr TextPlace kClubRowPlace = lineBetween(
    {kClubList.left, kClubList.top + 16, kClubList.right, kClubList.top + 41}, kStartListLeft, kStartListRight, 195);
constexpr TextPlace clubRowPlace(int row) {
    TextPlace p = kClubRowPlace;
    p.frame.top += kClubRowPitch * row;
    p.frame.bottom += kClubRowPitch * row;
    p.y += kClubRowPitch * row;
    return p;
}
inline constexpr const char* kStartNote = "When you start, you can select only the bottom 5 teams for each league.";
inline constexpr TextPlace kStartNotePlace = wrappedIn(
    placedArea(regions::T_NOTE, regions::T_LIST, kListPanelX, kListPanelY), kStartListLeft, 607, 329, 4, Align::Right);

// The new-career pages (new_career_screen.cpp). openNewCareer starts a fresh career and shows
// the keeper-creation page.
void openNewCareer(Game& game);
void drawCreationPage(Game& game);
void creationInput(Game& game);
void drawSelectionPage(Game& game);
void selectionInput(Game& game);

}  // namespace sh
