// The statistics screen: six pages (the keeper's seasons, the world ranking, league tables, top
// scorers, fixtures and results, a club's squad) in one frame with the page buttons on the right
// and previous/next arrows above the page. It only reads the world; the orderings run when a page
// is opened or paged.

#include "season/statistics_screen.h"

#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"

namespace sh {

namespace {

// The page buttons must stay consecutive and in page order, because a click is turned into a page
// by subtraction. The arrows come after them so that the faded drawing can stop at
// kLastPageButton.
constexpr int kBack = 1, kFirstPageButton = 2, kLastPageButton = 7, kPrevious = 8, kNext = 9;
constexpr int kItemCount = 10;
constexpr float kFadedAlpha = 0.3f;
// Both the height of the header strip drawn and the row where the lower background begins, so the
// two pieces meet without a gap.
constexpr int kLowerBackgroundTop = 128;  // the header's last two rows are left out
constexpr int kTitleStripX = 115, kTitleStripY = 26;

struct PageButton {
    // Held by reference: in a constexpr table this has to be a region with static storage, not a
    // temporary.
    const Region& lit;
    int x, y;
    PictureSlotId sheet;
};
// The page buttons in two columns; the first three come from the main sheet, the rest from the
// second one.
constexpr PageButton kPageButtons[kStatisticsPageCount] = {
    {regions::M_PG1, 417, 184, kMainSheet},   {regions::M_PG2, 537, 184, kMainSheet},
    {regions::M_PG3, 417, 284, kMainSheet},   {regions::N_PG4, 537, 284, kSecondSheet},
    {regions::N_PG5, 417, 384, kSecondSheet}, {regions::N_PG6, 537, 384, kSecondSheet},
};

// Where a site of the lower background lands on the screen.
constexpr int onScreenY(const Region& site) { return site.top - regions::N_STBG.top + kLowerBackgroundTop; }

// Fills items 1 to 9. The faded buttons are drawn from these entries too, so this has to run
// before the first frame.
void setStatisticsItems(Layout& layout) {
    setRegionItem(layout, kBack, regions::M_BACK, kBackButtonX, kBackButtonY, 1, 1, kMainSheet);
    for (int i = 0; i < kStatisticsPageCount; ++i) {
        const PageButton& b = kPageButtons[i];
        // Index 0 becomes item 2 for page 1, and index 5 becomes item 7 for page 6.
        setRegionItem(layout, kFirstPageButton + i, b.lit, b.x, b.y, 1, 1, b.sheet);
    }
    // The arrows' normal look is painted into the lower background: they sit on their sites.
    setRegionItem(layout, kPrevious, regions::M_PREV, regions::M_PREV_SITE.left, onScreenY(regions::M_PREV_SITE), 1, 1,
                  kMainSheet);
    setRegionItem(layout, kNext, regions::M_NEXTP, regions::M_NEXTP_SITE.left, onScreenY(regions::M_NEXTP_SITE), 1, 1,
                  kMainSheet);
    // One more than the highest item number, as the items are indexed by number and kNext is 9.
    layout.itemCount = kItemCount;
}

// The reset brings back the career page, so a page left open on an earlier visit is not resumed.
// No ordering is run here; that waits for a page button.
void enterStatistics(Game& game) {
    setStatisticsItems(game.shell.layout);
    game.states.reset<StatisticsState>();
}

// The header is cut at 128 rows and the lower background continues from there. The title strip
// goes last because it lies on top of the header.
void drawBackground(Game& game) {
    Kit& kit = game.kit;
    const Picture& second = game.pictures[kSecondSheet].picture;
    const Region& head = regions::N_HEAD;
    blitRegion(kit, second, {head.left, head.top, head.right, head.top + kLowerBackgroundTop}, 0, 0);
    blitRegion(kit, second, regions::N_STBG, 0, kLowerBackgroundTop);
    blitRegion(kit, game.pictures[kMainSheet].picture, regions::M_TSTAT, kTitleStripX, kTitleStripY);
}

// Covers Back and the six page buttons. The arrows are left out, since their normal look is
// already part of the background. The source is given to blitEx by its edges, hence the sums of
// start and size.
void drawButtonsFaded(Game& game) {
    for (int i = kBack; i <= kLastPageButton; ++i) {
        const LayoutItem& it = game.shell.layout.items[i];
        game.kit.blitEx(game.pictures[it.picture].picture, it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                        static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, kFadedAlpha);
    }
}

// The title is drawn for whatever page the view names; a page number outside 1 to 6 would leave
// the area below it empty.
void drawPage(Game& game) {
    drawInPlace(game.kit, game.fonts, kPageTitlePlace, statisticsTitle(game.world, game.state<StatisticsState>().view));
    switch (game.state<StatisticsState>().view.page) {
        case CareerRecordPage: drawCareerRecordPage(game); break;
        case WorldRankingPage: drawWorldRankingPage(game); break;
        case LeagueTablePage: drawLeagueTablePage(game); break;
        case TopScorersPage: drawTopScorersPage(game); break;
        case FixturesPage: drawFixturesPage(game); break;
        case TeamInfoPage: drawTeamInfoPage(game); break;
        default: break;
    }
}

void drawStatistics(Game& game) {
    // Back to plain white first, so a tint left by earlier drawing does not colour this screen.
    game.kit.setTint(1, 1, 1, 1);
    // From back to front: the page lies over the background, the hover highlight over the faded
    // buttons, and the quick help over everything.
    drawBackground(game);
    drawButtonsFaded(game);
    drawInPlace(game.kit, game.fonts, kStatisticsHelpPlace, kStatisticsHelpText);
    drawPage(game);
    drawHoverHighlight(game);
    drawQuickHelp(game);
}

void statisticsInput(Game& game) {
    const int item = game.shell.layout.hoveredItem;
    // The range test also drops a click on no item or on item 0, so the subtraction below cannot
    // give a page outside 1 to 6.
    if (!game.shell.buttonDown || item < kBack || item > kNext) return;
    acceptClick(game);
    // A reference, so both the step and the assignment below change the stored view that the next
    // frame draws.
    StatisticsView& view = game.state<StatisticsState>().view;
    if (item == kPrevious || item == kNext) {
        stepStatisticsPage(game.world, view, item == kNext ? 1 : -1);
    } else if (item != kBack) {
        // Item 5, for instance, gives 5 - 2 + 1 = 4, the top scorers. Clicking the button of the
        // page already shown opens it afresh, so it returns to its starting position.
        view = openStatisticsPage(game.world, item - kFirstPageButton + CareerRecordPage);
    } else {
        goToScreen(game, ScreenId::CareerMain);
    }
}

// Entry i of this and the next two lists belongs to page i + 1. A list that is too short still
// compiles, with null pointers at its end.
constexpr const char* kPageButtonHints[kStatisticsPageCount] = {
    "Click here to see detailed stats about your goalkeeper",
    "Click here to see world goalkeeper rankings (top 500)",
    "Click here to see the league and cup tables and results",
    "Click here to see the world top scorers",
    "Click here to see fixtures and results",
    "Click here to see you current squad history"};
constexpr const char* kPreviousHints[kStatisticsPageCount] = {
    "Click to move back by one season",        "Click to look at previous 20 goalkeepers",
    "Click here to see previous league table", "Click here to see previous league topscorers",
    "Click here to see previous day",          "Click here to see previous team"};
constexpr const char* kNextHints[kStatisticsPageCount] = {
    "Click to move forward by one season", "Click to look at next 20 goalkeepers",
    "Click here to see next league table", "Click here to see next league topscorers",
    "Click here to see next day",          "Click here to see next team"};

void statisticsQuickHelp(const Game& game, QuickHelpRules& r) {
    const StatisticsView& view = game.state<StatisticsState>().view;
    const int page = view.page;
    r.when(page == CareerRecordPage && r.inArea(21, 160, 380, 478),
           "Detailed goalkeeper's stats for each season and totals in bottom row.");
    r.when(page == WorldRankingPage && r.inArea(21, 160, 380, 478),
           "Here you can see the goalkeeper's team and his prestige points on the right.");
    r.when(page == LeagueTablePage && r.inArea(20, 160, 380, 478), "Current league table.");
    const bool fixtures = page == FixturesPage && r.inArea(21, 160, 380, 478);
    // Worked out on every page, but position is a league day only on the fixtures page, so it is
    // used only together with that test. With the league at day 5, day 4 shows the results hint
    // and day 5 the fixtures hint.
    const bool pastDay = view.position < game.world.saved.leagueDay;
    r.when(fixtures && pastDay, withNumber("Here you can see the results for the day %d", view.position));
    r.when(fixtures && !pastDay, "The current league day fixtures are shown here");
    r.when(page == TeamInfoPage && r.inArea(20, 160, 210, 478),
           "The selected players are shown in full color, the reserve in blend color.");
    r.when(page == TeamInfoPage && r.inArea(161, 160, 380, 478),
           "The stats shown match played, goals scored, average rating and current form.");
    r.item(kBack, "Click here to go back.");
    // The page buttons have the same hints on every page, while the arrows' hints below depend on
    // the page shown.
    for (int i = 0; i < kStatisticsPageCount; ++i) r.item(kFirstPageButton + i, kPageButtonHints[i]);
    for (int i = 0; i < kStatisticsPageCount; ++i) {
        // Page numbers start at 1 and the lists at 0. Only one value of i can match the page.
        r.when(page == i + 1 && r.hoveredItem() == kPrevious, kPreviousHints[i]);
        r.when(page == i + 1 && r.hoveredItem() == kNext, kNextHints[i]);
    }
}

// Reached only from the career main screen, which has loaded both sheets; listed so that an
// entry by any other way draws the same.
constexpr ScreenPicture kPictures[] = {kMainSheetPicture, {kSecondSheet, "gfx/main2.jpg"}};

// The variable exists for its initialiser, which registers the handlers during static
// initialisation; nothing in this file calls them directly.
const bool registered = registerScreen(ScreenId::Statistics, {.draw = drawStatistics,
                                                              .input = statisticsInput,
                                                              .enter = enterStatistics,
                                                              .pictures = kPictures,
                                                              .helpPopup = PopupId::StatisticsHelp,
                                                              .quickHelp = statisticsQuickHelp});

}  // namespace

}  // namespace sh
