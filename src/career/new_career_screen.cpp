// The two new-career pages of the title screen: creating the keeper (skill points and a face),
// then his name, nationality and first club, which starts the career on the career main screen.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "career/keeper_creation.h"
#include "career/new_career.h"
#include "career/title_screen.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/screen_entry.h"
#include "shell/text_entry.h"
#include "world/codes.h"

namespace sh {

namespace {

// Keeper-creation page items (from data\GUI2b).
constexpr int kCreationItems = 17;
constexpr int kFirstMinus = 1, kFirstPlus = 5, kFirstLabel = 9;
constexpr int kPreviousFace = 13, kNextFace = 14, kReset = 15, kNext = 16;
constexpr int kCreationItemsDrawn = 15;  // items 0..14 are drawn faded

// Name/team page items, built in code over items 1..9.
constexpr int kSelectionItemCount = 10;
constexpr int kLastNationButton = 6, kStartButton = 9;

constexpr int kNameMaxWidth = 400, kNameMaxLength = 24;
constexpr int kListLeft = 414, kListRight = 609;

struct SkillHelp {
    const char* title;
    const char* text;
};

constexpr SkillHelp kSkillHelp[kSkillCount] = {
    {"Handling Skill",
     "This skill reflects the goalkeeper's ability to stop shots. \nA high value means that he can safely handle even "
     "the most difficult situation and rarely he will have the ball slip from his hands."},
    {"Reflexes Skill",
     "This skill is essential to any good goalkeeper and, much the same as charisma, it doesn't decrease by much as "
     "you get older. \nReflexes are used primarily when saving close shots but they are useful in other areas too. "},
    {"Jumping Skill",
     "This skill represents the goalkeeper's jumping ability.\nUseful mainly against long range shots when you have "
     "time to think about where to jump and reflexes don't play a fundamental role in the save. "},
    {"Charisma Skill",
     "A high charisma improves your relationships and encourages your team mates to play better.  It can also can "
     "bring you more sponsorships offers. \nDon't underestimate this skill as it can help your goalkeeper in several "
     "situations. "},
};

const Picture& sheet(const Game& game) { return game.pictures[kTitleSheet].picture; }

void blitSheet(Game& game, const Region& region, int x, int y) { blitRegion(game.kit, sheet(game), region, x, y); }

void drawItemFaded(Game& game, const LayoutItem& it, float alpha) {
    game.kit.blitEx(sheet(game), it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                    static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, alpha);
}

// The small faces of the title sheet, face 1 first.
constexpr Region kSmallFaces[] = {regions::T_FACE1, regions::T_FACE2, regions::T_FACE3,
                                  regions::T_FACE4, regions::T_FACE5, regions::T_FACE6,
                                  regions::T_FACE7, regions::T_FACE8, regions::T_FACE9};
static_assert(std::size(kSmallFaces) == kLastFace);

void drawSmallFace(Game& game) {
    const int face = game.world.career.face;
    if (face < 1 || face > kLastFace) return;
    blitSheet(game, kSmallFaces[face - 1], 135, 9);
}

void drawBackgroundAndPanel(Game& game) {
    drawPictureSlot(game.kit, game.pictures, kTitleSheet, 0, 0, 1);
    blitSheet(game, regions::T_PANEL, 254, 103);
}

// A skill bar is as long as the skill plus one pixel.
void drawSkillBars(Game& game) {
    Career& c = game.world.career;
    for (int s = 0; s < kSkillCount; ++s) {
        const int value = std::max<int>(skillOf(c, s), 0);
        Region bar = regions::T_BAR;
        bar.right = bar.left + 1 + value;
        blitSheet(game, bar, 465, 211 + 27 * s);
    }
}

TitleState& pages(Game& game) { return game.state<TitleState>(); }

void drawSkillHelp(Game& game) {
    const int help = pages(game).creation.helpSkill;
    if (help < 1 || help > kSkillCount) return;
    const Font& font = game.fonts.small;
    blitSheet(game, regions::T_HELP, 0, 208);
    drawTextCentred(game.kit, font, kSkillHelp[help - 1].title, 0, 255, 225, 0);
    drawTextBox(game.kit, font, kSkillHelp[help - 1].text, 30, 220, 250, 0, 0, 4);
}

// The flags replace items 1..6, the start button item 9; 7 and 8 are left out.
void setSelectionItems(Layout& layout) {
    constexpr int rows[3] = {165, 217, 269};
    constexpr Region flags[2][3] = {{regions::T_NAT1, regions::T_NAT2, regions::T_NAT3},
                                    {regions::T_NAT4, regions::T_NAT5, regions::T_NAT6}};
    for (int k = 0; k < 3; ++k) {
        setRegionItem(layout, 1 + k, flags[0][k], 290, rows[k], 1, 1, kTitleSheet);
        setRegionItem(layout, 4 + k, flags[1][k], 350, rows[k], 1, 1, kTitleSheet);
    }
    layout.setItem(7, 0, 0, 0, 0, 0, 0, -1, 0, kTitleSheet);
    layout.setItem(8, 0, 0, 0, 0, 0, 0, -1, 0, kTitleSheet);
    setRegionItem(layout, kStartButton, regions::T_START, 271, 340, 1, 1, kTitleSheet);
    layout.itemCount = kSelectionItemCount;
}

void openSelectionPage(Game& game) {
    Shell& s = game.shell;
    setSelectionItems(s.layout);
    s.text.textLength = 0;   // the first key typed replaces the default name
    s.text.pendingChar = 0;  // a key typed on the first page does not reach the name
    pages(game).hoveredClub = 0;
    pages(game).page = TitlePage::NameAndClub;
}

void drawNameField(Game& game) {
    Kit& kit = game.kit;
    TextEntry& entry = game.shell.text;
    const Font& font = game.fonts.large;
    const Career& c = game.world.career;
    const std::string name = fieldText(c.name, sizeof c.name);
    drawText(kit, font, name, 275, 138, 0);
    updateBlink(entry, kit.nowMs());
    if (!entry.caretVisible) return;
    const int width = std::max(textWidth(font, name, 0), 0);  // an empty name measures -1
    kit.fillRect(static_cast<float>(275 + width), 135, static_cast<float>(285 + width), 156, 1, 1, 1, 1);
}

void drawStartList(Game& game) {
    Kit& kit = game.kit;
    const Font& font = game.fonts.small;
    const World& w = game.world;
    const int nation = w.career.leagueNation;
    if (nation < 0 || nation >= kNationCount) {
        kit.setTint(1, 1, 0, 1);
        drawTextCentred(kit, font, "SELECT A NATIONALITY", kListLeft, kListRight, 168, 0);
        kit.setTint(1, 1, 1, 1);
        return;
    }
    drawTextCentred(kit, font, kNationNames[nation], kListLeft, kListRight, 168, 0);
    const int chosen = w.career.team;
    const TitleState& title = pages(game);
    const int hovered = title.hoveredClub;
    for (int row = 0; row < title.creation.startListRows; ++row) {
        const int team = startListTeam(w, title.creation, row);
        if (team <= 0 || team >= w.teamCount) continue;
        if (team == chosen)
            kit.fillRect(416, static_cast<float>(195 + 25 * row), 608, static_cast<float>(210 + 25 * row), 0.9f, 0, 0,
                         0.8f);
        if (chosen > 0 && team == hovered) kit.setTint(1, 1, 0, 1);
        drawTextCentred(kit, font, fieldText(w.teams[team].name, sizeof w.teams[team].name), kListLeft, kListRight,
                        197 + 25 * row, 0);
        kit.setTint(1, 1, 1, 1);
    }
}

void startCareer(Game& game) {
    startCareerAtTeam(game.world, game.world.career.team);
    goToScreen(game, ScreenId::CareerMain);
}

}  // namespace

void drawCreationPage(Game& game) {
    drawBackgroundAndPanel(game);
    for (int i = 0; i < kCreationItemsDrawn; ++i) drawItemFaded(game, game.shell.layout.items[i], 0.4f);
    blitSheet(game, regions::T_FOOT1, 262, 393);
    drawSkillBars(game);
    drawNumberCentred(game.kit, game.fonts.large, pages(game).creation.skillPool, 358, 422, 344, 0);
    drawSmallFace(game);
    drawHoverHighlight(game);
    drawSkillHelp(game);
}

void creationInput(Game& game) {
    Shell& s = game.shell;
    if (!s.buttonDown) {
        s.layout.repeatDelay = kRepeatFirstDelayMs;
        return;
    }
    Career& c = game.world.career;
    KeeperCreation& page = pages(game).creation;
    const int item = s.layout.hoveredItem;
    const bool repeatItem = (item >= kFirstMinus && item < kFirstLabel) || item == kPreviousFace || item == kNextFace;
    if (repeatItem) {
        if (!repeatStepDue(s.layout.repeatDelay, s.tickStamp, game.kit.nowMs())) return;
        game.play(Effect::Click2);
        if (item < kFirstPlus)
            lowerSkill(c, page, item - kFirstMinus);
        else if (item < kFirstLabel)
            raiseSkill(c, page, item - kFirstPlus);
        else if (item == kPreviousFace)
            previousFace(c);
        else
            nextFace(c);
    } else if (item >= kFirstLabel && item < kFirstLabel + kSkillCount) {
        page.helpSkill = static_cast<i16>(item - kFirstLabel + 1);
    } else if (item == kReset) {
        resetKeeper(c, page);
    } else if (item == kNext && page.skillPool == 0) {
        acceptClick(game);
        openSelectionPage(game);
    }
}

void drawSelectionPage(Game& game) {
    drawBackgroundAndPanel(game);
    blitSheet(game, regions::T_FOOT2, 262, 390);
    blitSheet(game, regions::T_LIST, 265, 123);
    for (int i = 1; i <= kLastNationButton; ++i) drawItemFaded(game, game.shell.layout.items[i], 0.6f);
    drawSmallFace(game);
    drawNameField(game);
    drawStartList(game);
    drawTextBox(game.kit, game.fonts.small, "When you start, you can select only the bottom 5 teams for each league.",
                kListLeft, 607, 330, 1, 0, 4);
    drawHoverHighlight(game);
}

void selectionInput(Game& game) {
    Shell& s = game.shell;
    World& w = game.world;
    editText(game.kit, s.text, w.career.name, game.fonts.large, kNameMaxWidth, kNameMaxLength);
    TitleState& title = pages(game);
    title.hoveredClub = static_cast<i16>(startListTeam(w, title.creation, startListRowAt(s.pointerX, s.pointerY)));
    if (!s.buttonDown) return;
    const int item = s.layout.hoveredItem;
    if (item >= 1 && item <= kLastNationButton) {
        pickNationality(w, title.creation, item - 1);
    } else if (title.hoveredClub > 0) {
        const i16 team = title.hoveredClub;
        acceptClick(game);
        w.career.team = team;
    } else if (item == kStartButton && w.career.team > 0) {
        acceptClick(game);
        startCareer(game);
    }
}

void openNewCareer(Game& game) {
    startNewCareer(game.world, game.rng, game.session);
    char path[32];
    std::snprintf(path, sizeof path, "data\\GUI%db", 2);
    loadScreenLayout(game, path, kCreationItems);
    pages(game).page = TitlePage::KeeperCreation;
}

}  // namespace sh
