#pragma once
// The title screen: the menu (new career, load, quit) and the two new-career pages behind it.

#include "career/keeper_creation.h"
#include "shell/game.h"

namespace sh {

enum class TitlePage : i16 { Menu = 0, KeeperCreation = 1, NameAndClub = 2 };

// The title screen's own values, reset on every entry.
struct TitleState {
    TitlePage page = TitlePage::Menu;
    i16 hoveredClub = 0;      // the start-list club under the pointer on the name/team page
    KeeperCreation creation;  // the skill points and help panel of the keeper-creation page
};

// The credits printed on the title menu's plate.
extern const char* const kCreditsText;

// The new-career pages (new_career_screen.cpp). openNewCareer starts a fresh career and shows
// the keeper-creation page.
void openNewCareer(Game& game);
void drawCreationPage(Game& game);
void creationInput(Game& game);
void drawSelectionPage(Game& game);
void selectionInput(Game& game);

}  // namespace sh
