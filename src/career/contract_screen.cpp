// The contract screen: the contract page (its terms and the attitude towards the team) and the
// coach page (his opinion of the keeper and the talks that raise it).

#include "career/contract_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "career/contract.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/quick_help.h"
#include "shell/screen_entry.h"
#include "shell/sound.h"

namespace sh {

namespace {

// Item numbers in the layout, contiguous because the drawing loop and the press test use them as a
// range. Slot 0 is counted in kItemCount but not used.
constexpr int kBack = 1, kContractPage = 2, kCoachPage = 3;
constexpr int kItemCount = 4;
// The two values of ContractState::page. They are separate from the item numbers above, and
// pressItem translates one into the other.
constexpr int kContract = 0, kCoach = 1;
constexpr float kFaded = 0.3f;
constexpr int kBestOpinion = 10;

// Where a press picks an attitude or a talk (both edges included), and the rows' first lines.
constexpr Region kAttitudeChoice{4, 312, 340, 460};
// The area is taller than the five rows: it begins 7 pixels above the first row's line and ends
// below the last row. rowUnderPointer deals with both margins.
constexpr Region kTalkChoice{4, 261, 340, 364};
constexpr int kAttitudeTop = 312, kTalkTop = 268;
// The boxes under the rows.
constexpr int kRowBoxLeft = 19, kRowBoxRight = 337, kAttitudeBoxTop = 314, kRowBoxHeight = 20;
constexpr int kTalkFrameLeft = 17, kTalkFrameRight = 342, kTalkFrameTop = 266;
// The opinion scale: a strip of the sheet that grows 30 pixels an opinion point.
constexpr int kScaleX = 23, kScaleY = 363, kScaleMargin = 6, kScaleColumn = 30;

bool pointerIn(const Shell& s, const Region& r) {
    return pointInRect(s.pointerX, s.pointerY, static_cast<float>(r.left), static_cast<float>(r.top),
                       static_cast<float>(r.right), static_cast<float>(r.bottom));
}

void fill(Kit& kit, int left, int top, int right, int bottom, float r, float g, float b, float a) {
    kit.fillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                 static_cast<float>(bottom), r, g, b, a);
}

// The back button comes from the main sheet and the two page buttons from the second one. The
// sheet is stored with the item, and drawItemsFaded reads it from there.
void setContractItems(Layout& layout) {
    layout.itemCount = kItemCount;
    setRegionItem(layout, kBack, regions::M_BACK, kBackButtonX, kBackButtonY, 1, 1, kMainSheet);
    setRegionItem(layout, kContractPage, regions::N_CBTN, 387, 383, 1, 1, kSecondSheet);
    setRegionItem(layout, kCoachPage, regions::N_COACH, 527, 383, 1, 1, kSecondSheet);
}

// The state is made anew on entry, so the page and hovered row of an earlier visit do not carry
// over.
void enterContract(Game& game) {
    setContractItems(game.shell.layout);
    game.states.reset<ContractState>();
}

void drawItemsFaded(Game& game) {
    for (int i = kBack; i < kItemCount; ++i) {
        const LayoutItem& it = game.shell.layout.items[i];
        game.kit.blitEx(game.pictures[it.picture].picture, it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                        static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, kFaded);
    }
}

void drawBackground(Game& game) {
    Kit& kit = game.kit;
    const Picture& second = game.pictures[kSecondSheet].picture;
    blitRegion(kit, second, regions::N_HEAD, 0, 0);
    // The head's bottom edge in the sheet serves as the y for the parts below it. That leaves no
    // gap only while the head region starts at row 0 of the sheet.
    blitRegion(kit, second, regions::N_CONL, 0, regions::N_HEAD.bottom);
    blitRegion(kit, second, regions::N_CONR, regions::N_CONL.width(), regions::N_HEAD.bottom);
    blitRegion(kit, game.pictures[kMainSheet].picture, regions::M_TCON, 115, 26);
    drawItemsFaded(game);
    drawInPlace(kit, game.fonts, kContractHelpPlace, kContractHelpText);
}

// The format must hold exactly one %s and nothing else that takes an argument, since the compiler
// cannot check a format passed in at run time. Text beyond 511 characters is cut.
std::string withText(const char* format, const std::string& text) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, text.c_str());
    return buffer;
}

std::string userTeamName(const World& world) {
    const int team = world.career.team;
    // With a team index outside the table the contract line is still drawn, just without a name.
    if (team < 0 || team >= world.teamCount) return "";
    return fieldText(world.teams[team].name, sizeof world.teams[team].name);
}

// The declared attitude on a blue box, the row under the pointer on a green one.
void drawContractPage(Game& game) {
    Kit& kit = game.kit;
    const Career& c = game.world.career;
    blitRegion(kit, game.pictures[kSecondSheet].picture, regions::N_CONPNL, 4, 276);
    drawInPlace(kit, game.fonts, kHeadingPlace, kContractHeading);
    drawInPlace(kit, game.fonts, kContractWithPlace, withText(kContractWithText, userTeamName(game.world)));
    drawInPlace(kit, game.fonts, kContractYearsPlace, withNumber(kContractYearsText, c.contractYears()));
    drawInPlace(kit, game.fonts, kAttitudeNotePlace, kAttitudeNoteText);
    drawInPlace(kit, game.fonts, kChooseAttitudePlace, kChooseAttitudeText);
    // contractInput stores this row, and it is -1 when the pointer is on none, which matches no
    // row in the loop.
    const int hovered = game.state<ContractState>().hoverRow;
    for (int row = 0; row < kAttitudeRows; ++row) {
        const int top = kAttitudeBoxTop + kAttitudeRowPitch * row;
        // Both boxes are translucent and the green one comes second, so a row that is both
        // declared and hovered shows green over blue. The text follows last to stay readable. Row
        // 2 has its box at 314 + 2 * 30 = 374.
        if (row == c.attitude) fill(kit, kRowBoxLeft, top, kRowBoxRight, top + kRowBoxHeight, 0, 0, 0.8f, 0.8f);
        if (row == hovered) fill(kit, kRowBoxLeft, top, kRowBoxRight, top + kRowBoxHeight, 0, 0.8f, 0, 0.6f);
        drawInPlace(kit, game.fonts, attitudeRowPlace(row), attitudeText(row));
    }
}

void drawTalks(Game& game) {
    Kit& kit = game.kit;
    const Career& c = game.world.career;
    const int hovered = game.state<ContractState>().hoverRow;
    drawInPlace(kit, game.fonts, kCostHeadingPlace, kCostHeading);
    drawInPlace(kit, game.fonts, kGainHeadingPlace, kGainHeading);
    for (int row = 0; row < kTalkRows; ++row) {
        // Frames are 20 pixels high but only 18 apart, so neighbours share a two-pixel border: row
        // 0 covers 266 to 286 and row 1 starts at 284.
        const int top = kTalkFrameTop + kTalkRowPitch * row;
        fill(kit, kTalkFrameLeft, top, kTalkFrameRight, top + kRowBoxHeight, 0, 0, 0, 0.8f);
        // The inner box is inset by 2 pixels on all sides; the dark rim left around it is the
        // frame.
        if (row == hovered)
            fill(kit, kTalkFrameLeft + 2, top + 2, kTalkFrameRight - 2, top + kRowBoxHeight - 2, 0, 0.8f, 0, 0.6f);
        else
            fill(kit, kTalkFrameLeft + 2, top + 2, kTalkFrameRight - 2, top + kRowBoxHeight - 2, 0.5f, 0.5f, 0.5f,
                 0.8f);
        // The price comes from the same talkCost that talkToCoach charges, so the number shown and
        // the points spent cannot drift apart.
        drawInPlace(kit, game.fonts, talkCostPlace(row), withNumber(kTalkCostText, talkCost(c.charisma, row)));
        drawInPlace(kit, game.fonts, talkNamePlace(row), talkName(row));
    }
}

// The scale shows a column for every point of the coach's opinion, numbered from 1.
void drawOpinionScale(Game& game) {
    // Held at 10, the most the strip is meant to show, so that a higher stored value does not
    // reach further into the sheet.
    const int opinion = std::min<int>(game.world.career.coachOpinion, kBestOpinion);
    // Without this test an opinion of 0 would still draw the strip's 6-pixel margin.
    if (opinion < 1) return;
    Region strip = regions::N_OPIN;
    // Opinion 4 gives a strip 6 + 4 * 30 = 126 pixels wide, and the full 10 gives 306.
    strip.right = strip.left + kScaleMargin + kScaleColumn * opinion;
    blitRegion(game.kit, game.pictures[kSecondSheet].picture, strip, kScaleX, kScaleY);
    for (int k = 1; k <= opinion; ++k) drawInPlace(game.kit, game.fonts, opinionNumberPlace(k), std::to_string(k));
}

// The black box goes first and the half-transparent blue one on top, 2 pixels smaller on all
// sides, so the rim stays black and the blue is darkened by what lies under it.
void drawPrestigeBar(Game& game) {
    Kit& kit = game.kit;
    fill(kit, 4, 442, 354, 467, 0, 0, 0, 1);
    fill(kit, 6, 444, 352, 465, 0.4f, 0.6f, 0.8f, 0.5f);
    drawInPlace(kit, game.fonts, kPrestigeLeftPlace, withNumber(kPrestigeLeftText, game.world.career.prestigePoints));
}

void drawCoachPage(Game& game) {
    const Career& c = game.world.career;
    drawInPlace(game.kit, game.fonts, kHeadingPlace, kCoachHeading);
    drawInPlace(game.kit, game.fonts, kOpinionPlace, coachOpinionText(c.coachOpinion));
    drawTalks(game);
    drawPrestigeBar(game);
    drawOpinionScale(game);
}

// Both pages share the background and the buttons, and the state's page picks what goes between.
// The highlight and the help come last so that neither page covers them.
void drawContract(Game& game) {
    drawBackground(game);
    if (game.state<ContractState>().page == kCoach)
        drawCoachPage(game);
    else
        drawContractPage(game);
    drawHoverHighlight(game);
    drawQuickHelp(game);
}

// A refusal shows its window; the press is over once the button is up.
void refuse(Game& game, PopupId why) {
    game.shell.popupId = why;
    // Waiting here keeps one long press from being taken as a new press on the next pass, which
    // would raise the window again.
    waitButtonRelease(game);
}

// The refusal is asked for before acceptClick, so a refused press never reaches it. chooseAttitude
// tests once more, but its result can be ignored: nothing has changed the career's wait in this
// function, and the row comes from rowUnderPointer, which stays within the five rows.
void pressAttitude(Game& game, int row) {
    Career& c = game.world.career;
    if (const PopupId refusal = attitudeRefusal(c); refusal != PopupId::None) {
        refuse(game, refusal);
        return;
    }
    acceptClick(game);
    chooseAttitude(c, row);
}

// Works like pressAttitude. One accepted press pays for one talk, and the next press is judged
// afresh against the raised opinion and the reduced points.
void pressTalk(Game& game, int row) {
    Career& c = game.world.career;
    if (const PopupId refusal = talkRefusal(c, row); refusal != PopupId::None) {
        refuse(game, refusal);
        return;
    }
    acceptClick(game);
    talkToCoach(c, row);
}

// The row under the pointer on the page shown: attitude rows 30 pixels apart, talks 18.
int rowUnderPointer(const Shell& s, int page) {
    // No upper check is needed: the area ends at y 460, and (460 - 312) / 30 is 4, the last row.
    if (page == kContract && pointerIn(s, kAttitudeChoice)) return (s.pointerY - kAttitudeTop) / kAttitudeRowPitch;
    if (page == kCoach && pointerIn(s, kTalkChoice)) {
        // Division cuts toward zero, so the 7 pixels above the first line (y 261 to 267) count as
        // row 0 and not as a negative row.
        const int row = (s.pointerY - kTalkTop) / kTalkRowPitch;
        // From y 358 to 364 the division gives 5, past the last talk, so the margin below the rows
        // picks nothing.
        return row < kTalkRows ? row : -1;
    }
    return -1;
}

// A page button only changes the state, and the next drawing shows the other page. Pressing the
// button of the page already open changes nothing.
void pressItem(Game& game, int item) {
    waitButtonRelease(game);
    game.play(Effect::Click);
    ContractState& state = game.state<ContractState>();
    switch (item) {
        case kBack: goToScreen(game, ScreenId::CareerMain); break;
        case kContractPage: state.page = kContract; break;
        case kCoachPage: state.page = kCoach; break;
        default: break;
    }
}

void contractInput(Game& game) {
    Shell& s = game.shell;
    ContractState& state = game.state<ContractState>();
    // Updated on every pass, pressed or not, because the drawing uses it to light the row under
    // the pointer.
    state.hoverRow = static_cast<i16>(rowUnderPointer(s, state.page));
    if (!s.buttonDown) return;
    // Rows are tried before the buttons, and a press on a row ends the pass. A page can therefore
    // only be switched while hoverRow is -1, so the new page does not open with a row lit from the
    // old one.
    if (state.hoverRow >= 0) {
        if (state.page == kContract)
            pressAttitude(game, state.hoverRow);
        else
            pressTalk(game, state.hoverRow);
        return;
    }
    const int item = s.layout.hoveredItem;
    if (item >= kBack && item <= kCoachPage) pressItem(game, item);
}

// The two pages use the same part of the screen, so the area texts also test which page is open.
// On the coach page the areas meet without overlapping: one ends at y 260 and the next begins at
// 261, then 359 and 360.
void contractQuickHelp(const Game& game, QuickHelpRules& r) {
    const int page = game.state<ContractState>().page;
    const bool contractPage = page == kContract;
    const bool coachPage = page == kCoach;
    r.when(contractPage && r.inArea(4, 125, 340, 280), "View your contract details here.");
    r.when(contractPage && r.inArea(4, 281, 340, 479), "Set your attitude towards your current team.");
    r.when(coachPage && r.inArea(4, 125, 340, 260), "This is a brief description of your coach's consideration.");
    r.when(coachPage && r.inArea(4, 261, 340, 359),
           "Spend Prestige Points to talk with your coach to improve your reputation");
    r.when(coachPage && r.inArea(4, 360, 340, 479),
           "This is a graph of the coach consideration, high value means he likes you more");
    r.item(kBack, "Click here to go back.");
    r.item(kContractPage, "Click here to view your current contract situation");
    r.item(kCoachPage, "Click here to talk with your coach and see what he thinks of you.");
}

// Both sheets are needed: the back button and the title come from the main one, the page buttons,
// panels and opinion strip from the second.
constexpr ScreenPicture kPictures[] = {kMainSheetPicture, {kSecondSheet, "gfx/main2.jpg"}};

// Registers the screen during static initialisation; the variable is there only to run the call.
// The enter step has to come before the others, since it fills the layout and creates the
// ContractState they read.
const bool registered = registerScreen(ScreenId::Contract, {.draw = drawContract,
                                                            .input = contractInput,
                                                            .enter = enterContract,
                                                            .pictures = kPictures,
                                                            .helpPopup = PopupId::ContractHelp,
                                                            .quickHelp = contractQuickHelp});

}  // namespace

}  // namespace sh
