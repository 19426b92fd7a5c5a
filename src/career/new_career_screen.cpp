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
// Each group covers four items in skillOf's order, so item minus the group's first is the skill:
// item 7 is plus for skill 2, jumping.
constexpr int kFirstMinus = 1, kFirstPlus = 5, kFirstLabel = 9;
constexpr int kPreviousFace = 13, kNextFace = 14, kReset = 15, kNext = 16;
// Reset and Next, items 15 and 16, stay out of the faded pass.
constexpr int kCreationItemsDrawn = 15;  // items 0..14 are drawn faded

// Name/team page items, built in code over items 1..9.
constexpr int kSelectionItemCount = 10;
// Button n stands for nation index n - 1.
constexpr int kLastNationButton = 6, kStartButton = 9;

const Picture& sheet(const Game& game) { return game.pictures[kTitleSheet].picture; }

}  // namespace

// The order must follow skillOf's numbering, because helpSkill - 1 is the index here.
const SkillHelp kSkillHelp[kSkillCount] = {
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

namespace {

void blitSheet(Game& game, const Region& region, int x, int y) { blitRegion(game.kit, sheet(game), region, x, y); }

// The source rectangle is given by its edges, so width and height are added to its corner. An
// alpha of 1 draws the item fully lit.
void drawItemFaded(Game& game, const LayoutItem& it, float alpha) {
    game.kit.blitEx(sheet(game), it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                    static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, alpha);
}

// The small faces of the title sheet, face 1 first.
constexpr Region kSmallFaces[] = {regions::T_FACE1, regions::T_FACE2, regions::T_FACE3,
                                  regions::T_FACE4, regions::T_FACE5, regions::T_FACE6,
                                  regions::T_FACE7, regions::T_FACE8, regions::T_FACE9};
// A change to kLastFace without a matching picture stops the build, which keeps the index in
// drawSmallFace inside the table.
static_assert(std::size(kSmallFaces) == kLastFace);

void drawSmallFace(Game& game) {
    const int face = game.world.career.face;
    // Face 0, the state after a reset, shows no picture; face 1 uses entry 0.
    if (face < 1 || face > kLastFace) return;
    blitSheet(game, kSmallFaces[face - 1], 135, 9);
}

void drawBackgroundAndPanel(Game& game) {
    drawPictureSlot(game.kit, game.pictures, kTitleSheet, 0, 0, 1);
    blitSheet(game, regions::T_PANEL, kPanelX, kPanelY);
}

// A skill bar is as long as the skill plus one pixel.
void drawSkillBars(Game& game) {
    Career& c = game.world.career;
    for (int s = 0; s < kSkillCount; ++s) {
        // A negative skill counts as 0, so the bar's right edge cannot fall left of its start and
        // one pixel still shows.
        const int value = std::max<int>(skillOf(c, s), 0);
        Region bar = regions::T_BAR;
        // Only the right edge of the source moves, so the bar is cut, not stretched: skill 50
        // shows 51 pixels.
        bar.right = bar.left + 1 + value;
        blitSheet(game, bar, 465, 211 + 27 * s);
    }
}

// Both pages keep their values here between frames; entering the title screen resets them.
TitleState& pages(Game& game) { return game.state<TitleState>(); }

void drawSkillHelp(Game& game) {
    const int help = pages(game).creation.helpSkill;
    // Zero means that no label has been clicked yet. The check also guards the table index below.
    if (help < 1 || help > kSkillCount) return;
    blitSheet(game, regions::T_HELP, kSkillHelpX, kSkillHelpY);
    drawInPlace(game.kit, game.fonts, kSkillHelpTitlePlace, kSkillHelp[help - 1].title);
    drawInPlace(game.kit, game.fonts, kSkillHelpTextPlace, kSkillHelp[help - 1].text);
}

// The flags replace items 1..6, the start button item 9; 7 and 8 are left out.
void setSelectionItems(Layout& layout) {
    constexpr int rows[3] = {165, 217, 269};
    constexpr Region flags[2][3] = {{regions::T_NAT1, regions::T_NAT2, regions::T_NAT3},
                                    {regions::T_NAT4, regions::T_NAT5, regions::T_NAT6}};
    // The numbering runs down the left column and then down the right one: nation index 4 is item
    // 5, at x 350 and y 217.
    for (int k = 0; k < 3; ++k) {
        setRegionItem(layout, 1 + k, flags[0][k], 290, rows[k], 1, 1, kTitleSheet);
        setRegionItem(layout, 4 + k, flags[1][k], 350, rows[k], 1, 1, kTitleSheet);
    }
    // Items 7 and 8 held plus buttons on the creation page, so they are overwritten with empty
    // ones to leave nothing to hit between the flags and the start button.
    layout.setItem(7, 0, 0, 0, 0, 0, 0, -1, 0, kTitleSheet);
    layout.setItem(8, 0, 0, 0, 0, 0, 0, -1, 0, kTitleSheet);
    setRegionItem(layout, kStartButton, regions::T_START, 271, 340, 1, 1, kTitleSheet);
    // The creation layout was loaded with 17 items; the lower count drops 10 to 16, which this
    // page does not replace.
    layout.itemCount = kSelectionItemCount;
}

// Reuses the layout already loaded for the creation page instead of loading another, so it must
// follow openNewCareer.
void openSelectionPage(Game& game) {
    Shell& s = game.shell;
    setSelectionItems(s.layout);
    s.text.textLength = 0;  // the first key typed replaces the default name
    s.text.typed.clear();   // a key typed on the first page does not reach the name
    pages(game).hoveredClub = 0;
    pages(game).page = TitlePage::NameAndClub;
}

void drawNameField(Game& game) {
    Kit& kit = game.kit;
    TextEntry& entry = game.shell.text;
    const Career& c = game.world.career;
    const std::string name = fieldText(c.name, sizeof c.name);
    drawInPlace(kit, game.fonts, kNamePlace, name);
    updateBlink(entry, kit.nowMs());
    // The name is already drawn by now, so only the caret blinks.
    if (!entry.caretVisible) return;
    const int width = std::max(textWidth(game.fonts.large, name, 0), 0);  // an empty name measures -1
    const int caret = kNamePlace.left + width;
    kit.fillRect(static_cast<float>(caret), kCaretTop, static_cast<float>(caret + kCaretWidth), kCaretBottom, 1, 1, 1,
                 1);
}

// The chosen club's row: a plate centred on the list and on the name's line at y.
void markChosenClub(Game& game, int y) {
    const Region& plate = regions::T_CLUBSEL;
    // Half of the spare width goes on each side: in the 195 pixels of the list, a plate 185 wide
    // would start 5 pixels in, at 419.
    const int x = kStartListLeft + (kStartListRight - kStartListLeft - plate.width()) / 2;
    // For a plate taller than the text line the difference is negative, which lifts the plate
    // above y by half the excess.
    blitSheet(game, plate, x, y + (game.fonts.small.lineHeight() - plate.height()) / 2);
}

// The chosen nation's flag: a ring round it and the flag lit.
void markChosenNation(Game& game) {
    const int nation = game.world.career.leagueNation;
    // Before a nationality is picked this is -1, and there is no flag to mark.
    if (nation < 0 || nation >= kLastNationButton) return;
    const LayoutItem& flag = game.shell.layout.items[1 + nation];
    const Region& ring = regions::T_NATSEL;
    // The ring overhangs the flag equally on both sides: if it is 8 pixels wider, it starts 4
    // pixels to the left.
    blitSheet(game, ring, flag.x - (ring.width() - flag.width) / 2, flag.y - (ring.height() - flag.height) / 2);
    // The flag is drawn again after the ring, at full strength over its faded copy.
    drawItemFaded(game, flag, 1);
}

void drawStartList(Game& game) {
    Kit& kit = game.kit;
    const World& w = game.world;
    const int nation = w.career.leagueNation;
    // Until a nationality is picked, a yellow prompt takes the place of the nation's name and no
    // rows are drawn. The tint goes back to white so that later drawing is not coloured.
    if (nation < 0 || nation >= kNationCount) {
        kit.setTint(1, 1, 0, 1);
        drawInPlace(kit, game.fonts, kNationPlace, kNoNationText);
        kit.setTint(1, 1, 1, 1);
        return;
    }
    drawInPlace(kit, game.fonts, kNationPlace, kNationNames[nation]);
    const int chosen = w.career.team;
    const TitleState& title = pages(game);
    const int hovered = title.hoveredClub;
    for (int row = 0; row < title.creation.startListRows; ++row) {
        const int team = startListTeam(w, title.creation, row);
        // Team 0 means that the row has no club, and the upper bound keeps the index inside the
        // teams in use.
        if (team <= 0 || team >= w.teamCount) continue;
        const int y = 197 + 25 * row;
        if (team == chosen) markChosenClub(game, y);
        // The yellow hover colour appears only once some club has been chosen. The plate is drawn
        // before this tint is set, so only the name takes the colour.
        if (chosen > 0 && team == hovered) kit.setTint(1, 1, 0, 1);
        drawInPlace(kit, game.fonts, clubRowPlace(row), fieldText(w.teams[team].name, sizeof w.teams[team].name));
        kit.setTint(1, 1, 1, 1);
    }
}

// The caller has checked that a club is chosen; team 0 would put the user into a squad that was
// never picked.
void startCareer(Game& game) {
    startCareerAtTeam(game.world, game.world.career.team);
    goToScreen(game, ScreenId::CareerMain);
}

}  // namespace

// Later calls paint over earlier ones: the hover highlight has to follow the faded items, and the
// help panel comes last so that nothing covers it.
void drawCreationPage(Game& game) {
    drawBackgroundAndPanel(game);
    for (int i = 0; i < kCreationItemsDrawn; ++i) drawItemFaded(game, game.shell.layout.items[i], 0.4f);
    blitSheet(game, regions::T_FOOT1, 262, 393);
    drawSkillBars(game);
    drawInPlace(game.kit, game.fonts, kPointsLeftPlace, std::to_string(pages(game).creation.skillPool));
    drawSmallFace(game);
    drawHoverHighlight(game);
    drawSkillHelp(game);
}

// Runs each frame and looks at whether the button is down, not at the moment it was pressed.
// Minus, plus and face items are therefore paced by repeatStepDue, while the label and reset
// actions can run again on every held frame with the same result.
void creationInput(Game& game) {
    Shell& s = game.shell;
    if (!s.buttonDown) {
        // Letting go restores the long first pause; otherwise the next hold would go on at the
        // shortened pace.
        s.layout.repeatDelay = kRepeatFirstDelayMs;
        return;
    }
    Career& c = game.world.career;
    KeeperCreation& page = pages(game).creation;
    const int item = s.layout.hoveredItem;
    const bool repeatItem = (item >= kFirstMinus && item < kFirstLabel) || item == kPreviousFace || item == kNextFace;
    if (repeatItem) {
        // The sound comes after this check, so it plays once per due step and not on every frame.
        // It also plays when the step itself is refused, as with an empty pool.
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
        // Label item 9 gives help 1, leaving 0 free to mean no panel.
        page.helpSkill = static_cast<i16>(item - kFirstLabel + 1);
    } else if (item == kReset) {
        resetKeeper(c, page);
    } else if (item == kNext && page.skillPool == 0) {
        // Reached only with the whole pool spent; with points left, a click on Next does nothing.
        acceptClick(game);
        openSelectionPage(game);
    }
}

void drawSelectionPage(Game& game) {
    drawBackgroundAndPanel(game);
    blitSheet(game, regions::T_FOOT2, 262, 390);
    blitSheet(game, regions::T_LIST, kListPanelX, kListPanelY);
    // The start button, item 9, is not part of this faded pass.
    for (int i = 1; i <= kLastNationButton; ++i) drawItemFaded(game, game.shell.layout.items[i], 0.6f);
    markChosenNation(game);
    drawSmallFace(game);
    drawNameField(game);
    drawStartList(game);
    drawInPlace(game.kit, game.fonts, kStartNotePlace, kStartNote);
    drawHoverHighlight(game);
}

void selectionInput(Game& game) {
    Shell& s = game.shell;
    World& w = game.world;
    // Typing is handled before the button check, so the name can be edited while no button is
    // held.
    editText(game.kit, s.text, w.career.name, game.fonts.large, kNameMaxWidth, kNameMaxLength);
    TitleState& title = pages(game);
    // Updated on every frame, pressed or not, because drawStartList colours the hovered row. Off
    // the list the row is -1, which startListTeam turns into 0.
    title.hoveredClub = static_cast<i16>(startListTeam(w, title.creation, startListRowAt(s.pointerX, s.pointerY)));
    if (!s.buttonDown) return;
    const int item = s.layout.hoveredItem;
    if (item >= 1 && item <= kLastNationButton) {
        // Picking a nation, even the same one again, clears the chosen club, so the start button
        // stays dead until a club is clicked.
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
    // The world is generated before the first page shows, so the club list on the second page
    // already has teams to sort. The skill pool is not touched here; it comes from the reset on
    // entering the title screen.
    startNewCareer(game.world, game.rng, game.session);
    char path[32];
    std::snprintf(path, sizeof path, "data\\GUI%db", 2);
    loadScreenLayout(game, path, kCreationItems);
    pages(game).page = TitlePage::KeeperCreation;
}

}  // namespace sh
