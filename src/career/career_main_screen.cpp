// The career main screen, the hub of every week: the keeper's summary, the buttons to the other
// career screens, and the next-match button that plays or sits out the league day.

#include "career/career_main_screen.h"

#include <algorithm>
#include <cstdio>

#include "career/career_main.h"
#include "season/fixtures.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"
#include "shell/sound.h"
#include "world/codes.h"

namespace sh {

namespace {

// Button numbers double as indexes into layout.items and must stay contiguous: mainInput accepts
// the range kNextMatch to kOptions, and drawItemsFaded walks from 1 up to the count.
constexpr int kNextMatch = 1, kTraining = 2, kStatistics = 3, kContract = 4, kOptions = 5;
// One more than the last button number, because slot 0 is counted although no button here uses it.
constexpr int kItemCount = 6;
constexpr int kFullCondition = 100;

// Each button sits on its normal look painted into the background (its site).
void setHubItem(Layout& layout, int number, const Region& lit, const Region& site) {
    setRegionItem(layout, number, lit, site.left, site.top, 1, 1, kMainSheet);
}

void setMainItems(Layout& layout) {
    setHubItem(layout, kNextMatch, regions::M_NEXT, regions::M_NEXT_SITE);
    setHubItem(layout, kTraining, regions::M_TRAIN, regions::M_TRAIN_SITE);
    setHubItem(layout, kStatistics, regions::M_STATS, regions::M_STATS_SITE);
    setHubItem(layout, kContract, regions::M_CONTR, regions::M_CONTR_SITE);
    setHubItem(layout, kOptions, regions::M_OPTS, regions::M_OPTS_SITE);
    layout.itemCount = kItemCount;
}

// The keeper's face; the name is at most 15 characters.
void loadFace(Game& game) {
    const int face = game.world.career.face;
    // A face number of 0 or below means no picture. drawMain makes the same test, so a slot left
    // unloaded here is not drawn there; keep the two in step.
    if (face <= 0) return;
    char path[32];
    std::snprintf(path, sizeof path, "gfx\\gface%d.jpg", face);
    // With a two-digit face the name is exactly 15 characters ("gfx\gface12.jpg"), so faces up to
    // 99 pass uncut.
    path[15] = 0;
    loadPictureSlot(game.kit, game.pictures, kFacePicture, path);
}

// The entry: the face, the items, the keeper ranking and the message window to show.
void enterMain(Game& game) {
    // The shell's values are copied into a context, the entry rules work on that copy, and the
    // results are copied back. That way the rules need no access to the shell itself.
    Shell& s = game.shell;
    s.gameInProgress = true;
    stopMusic(game.sounds);
    loadFace(game);
    setMainItems(s.layout);
    MainEntryContext context;
    context.returnScreen = s.returnScreen;
    context.popupId = s.popupId;
    context.tutorialSeen = s.prefs.tutorialSeen != 0;
    enterCareerMain(game.world, game.rng, context, game.session);
    // Only the window and the return screen come back. tutorialSeen is an input, so a change to it
    // in the context would be lost.
    s.popupId = context.popupId;
    s.returnScreen = context.returnScreen;
}

// The gauge is the whole strip at full condition and loses two rows off its top per point below,
// so its bottom stays at y 334. Below a condition of 13 the strip is empty (the rows would run
// upside down into the next sprite); above 100 (only a damaged save has that) it is full rather
// than reaching into the sprites above.
void drawConditionBar(Game& game, int condition) {
    constexpr int fullX = 553, fullY = 159;  // where the full strip is drawn
    // At condition 90 the cut is 20 rows: the source starts 20 rows lower and is drawn at y 179
    // instead of 159. Moving both by the same amount keeps the bottom edge still. The full strip
    // is 175 rows high, so condition 13 cuts 174 and leaves one row, while 12 would cut 176.
    const int cut = 2 * (kFullCondition - std::min(condition, kFullCondition));
    Region gauge = regions::M_COND;
    gauge.top += cut;
    if (gauge.top >= gauge.bottom) return;
    blitRegion(game.kit, game.pictures[kMainSheet].picture, gauge, fullX, fullY + cut);
}

// Lays the buttons over the background at an opacity of 0.3. They are all read from the main
// sheet, which is right only because setHubItem gives that sheet to every button.
void drawItemsFaded(Game& game) {
    const Picture& sheet = game.pictures[kMainSheet].picture;
    for (int i = 1; i < kItemCount; ++i) {
        const LayoutItem& it = game.shell.layout.items[i];
        game.kit.blitEx(sheet, it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                        static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, 0.3f);
    }
}

void drawSummary(Game& game) {
    Kit& kit = game.kit;
    const Fonts& fonts = game.fonts;
    const World& w = game.world;
    const Career& c = w.career;
    // The team index is checked before it is used. Outside the table the plate shows team 0, so
    // the lookup always has a valid index as long as the table has an entry.
    const bool haveTeam = c.team >= 0 && c.team < w.teamCount;
    drawInPlace(kit, fonts, kKeeperLinePlace, keeperLine(c));
    drawInPlace(kit, fonts, kTeamLinePlace, teamLine(w.teams[haveTeam ? c.team : 0]));
    drawInPlace(kit, fonts, kPrestigeNumberPlace, std::to_string(c.prestigePoints));
    drawInPlace(kit, fonts, kPrestigeLabelPlace, kPrestigeLabel);
    drawInPlace(kit, fonts, kTrainingNumberPlace, std::to_string(c.trainingPoints));
    drawInPlace(kit, fonts, kTrainingLabelPlace, kTrainingLabel);
    // The stored rank counts from 0, so a worldRank of 11 is shown as 12.
    drawInPlace(kit, fonts, kRankingPlace, rankingLine(w.players[0].worldRank + 1));
    drawInPlace(kit, fonts, kLeagueDayPlace, leagueDayLine(seasonOver(w), w.saved.leagueDay));
}

// Draws from back to front: the background, the faded buttons, the gauge and texts, then the hover
// highlight and the help, which have to end up on top.
void drawMain(Game& game) {
    Kit& kit = game.kit;
    const Career& c = game.world.career;
    drawPictureSlot(kit, game.pictures, kMainSheet, 0, 0, 1);
    drawItemsFaded(game);
    drawConditionBar(game, c.condition);
    // Black applies to the condition word alone. Without the return to white two lines below, the
    // face and the summary would be drawn with the black tint too.
    kit.setTint(0, 0, 0, 1);
    drawInPlace(kit, game.fonts, kConditionWordPlace, conditionWord(c.condition));
    kit.setTint(1, 1, 1, 1);
    if (c.face > 0) drawPictureSlot(kit, game.pictures, kFacePicture, 142, 21, 1);
    drawSummary(game);
    drawHoverHighlight(game);
    drawQuickHelp(game);
}

// None in either field means "leave as it is": a window already chosen is not cleared, and the
// screen stays. The two are tested separately, so one press can raise a window and change the
// screen as well.
void pressNextMatchButton(Game& game) {
    const NextMatchOutcome outcome = pressNextMatch(game.world, game.rng, game.session, game.shell.prefs.difficulty);
    if (outcome.popupId != PopupId::None) game.shell.popupId = outcome.popupId;
    if (outcome.screen != ScreenId::None) goToScreen(game, outcome.screen);
}

void mainInput(Game& game) {
    Shell& s = game.shell;
    // The button is noted before the wait for the release, so the press counts for the item under
    // the pointer when it went down, wherever the pointer is when it comes up.
    const int item = s.layout.hoveredItem;
    if (!s.buttonDown || item < kNextMatch || item > kOptions) return;
    waitButtonRelease(game);  // this screen clicks on the release
    game.play(Effect::Click);
    switch (item) {
        case kNextMatch: pressNextMatchButton(game); break;
        case kTraining: goToScreen(game, ScreenId::Training); break;
        case kStatistics: goToScreen(game, ScreenId::Statistics); break;
        case kContract: goToScreen(game, ScreenId::Contract); break;
        case kOptions:
            // Set before the change of screen, so that the shell already names this screen as the
            // one to return to when Options opens.
            s.returnScreen = ScreenId::CareerMain;
            goToScreen(game, ScreenId::Options);
            break;
        default: break;
    }
}

// A nation outside the table gives a size of 0 instead of a read past the array.
int leagueSizeOfCareer(const World& world) {
    const int nation = world.career.leagueNation;
    return (nation >= 0 && nation < kNationCount) ? world.nations[nation].leagueSize : 0;
}

void mainQuickHelp(const Game& game, QuickHelpRules& r) {
    const World& w = game.world;
    const int condition = w.career.condition;
    const bool bar = r.inArea(529, 162, 639, 479);
    // The four bounds overlap: at condition 80 the first three tests are true together. The calls
    // therefore run from the lowest bound to the highest, and their order must be kept. At 0 or
    // below none of them holds.
    r.when(bar && condition > 0, "You're really bad shape! You surely can't play next match.");
    r.when(bar && condition > 50, "You're in average conditions, it would be better if you don't play next match.");
    r.when(bar && condition > 75, "You're in a good shape, you can play without problems.");
    r.when(bar && condition > 90, "You're really in good shape! You can play next match.");
    r.area(8, 299, 316, 350, "Here you see your goalkeeper name and age, and his current team.");
    r.area(10, 354, 160, 401, "Gain Prestige Points with good performances. They determine your world rank.");
    r.area(161, 354, 315, 401, "You get 1 Training Point every week. Use them in the Training Screen.");
    r.area(8, 415, 315, 437, "Here is shown your goalkeeper's world ranking.");
    r.item(kNextMatch, "Click here to play next match.");
    // In a league of n teams that all meet twice, the season has 2 * n - 2 days. With 18 teams
    // that is 34, so the text about the next season applies from day 35. It comes after the
    // general text for the same button, which also matches then.
    r.when(r.hoveredItem() == kNextMatch && w.saved.leagueDay > 2 * leagueSizeOfCareer(w) - 2,
           "Click here to go to next season!");
    r.item(kTraining, "Spend your training points here.");
    r.item(kStatistics, "Look at detailed statistics for your career and various competitions.");
    r.item(kContract, "Here you can look at your current contract and talk with your coach.");
    r.item(kOptions, "Go to Options & Load/Save screen. You can also quit the game from here.");
}

constexpr ScreenPicture kPictures[] = {kMainSheetPicture, {kSecondSheet, "gfx/main2.jpg"}};

// The variable exists for its initialiser: registration happens during static initialisation, so
// no other code has to call into this file to make the screen known.
const bool registered = registerScreen(ScreenId::CareerMain, {.draw = drawMain,
                                                              .input = mainInput,
                                                              .enter = enterMain,
                                                              .pictures = kPictures,
                                                              .helpPopup = PopupId::MainScreenHelp,
                                                              .quickHelp = mainQuickHelp});

}  // namespace

// The buffer holds 63 characters and a terminator; snprintf cuts a longer line instead of
// overrunning. The result is copied into a string before the buffer goes out of scope.
std::string keeperLine(const Career& career) {
    char text[64];
    std::snprintf(text, sizeof text, "%s (%d years)", fieldText(career.name, sizeof career.name).c_str(), career.age);
    return text;
}

// Cut at 63 characters like keeperLine. The blank at the end belongs to the text, so code that
// compares or measures the line has to count it.
std::string teamLine(const Team& team) {
    char text[64];
    std::snprintf(text, sizeof text, "Team: %s (%s) ", fieldText(team.name, sizeof team.name).c_str(),
                  nationName(team.nation));
    return text;
}

std::string rankingLine(int rank) { return "Goalkeeper World Ranking: " + std::to_string(rank); }

std::string leagueDayLine(bool seasonOver, int leagueDay) {
    return seasonOver ? "Season has Ended" : "Current League Day: " + std::to_string(leagueDay);
}

// Tests go from the top down and the bounds are exclusive: 91 is Excellent but 90 is Good, and 40
// is already Injured, as is anything lower. The words are literals, so the caller never frees
// them.
const char* conditionWord(int condition) {
    if (condition > 90) return "Excellent";
    if (condition > 75) return "Good";
    if (condition > 55) return "Average";
    if (condition > 40) return "Bad";
    return "Injured";
}

}  // namespace sh
