// The user's own league match: the score line, both line-ups, the commentary and the speed
// buttons, and the save screens of a shot at his goal. The rules run in match_flow, match_events,
// saves and match_input; this file draws them and hands them the clicks.

#include <cstdio>
#include <string>

#include "match/arcade_save.h"
#include "match/match_flow.h"
#include "match/match_input.h"
#include "match/match_screen.h"
#include "match/match_state.h"
#include "match/saves.h"
#include "shell/input.h"
#include "shell/picture_regions.h"
#include "shell/screen_entry.h"
#include "shell/sound.h"
#include "shell/text_entry.h"

namespace sh {

namespace {

// Width and height of one cell in the ball's picture, handed over in its kPictures entry.
constexpr short kBallCell = 20;
// With the row bars reaching from x - 24 to x + 261, the home table covers 26 to 311 and the away
// table 327 to 612, so the two stay apart.
constexpr int kHomeTableX = 50, kAwayTableX = 351, kTableY = 82;
// Period of the shared blink that updateBlink drives here; the chosen speed button and the "press
// mouse" prompts follow the same flag.
constexpr std::uint32_t kBlinkMs = 500;

MatchState& matchOf(Game& game) { return game.session.match; }
const MatchState& matchOf(const Game& game) { return game.session.match; }
// The two modes give the same savePhase numbers different meanings (1 is SaveChoosing or
// ArcadePlacing), so code that reads the phase has to know the mode first.
bool arcadeMode(const Game& game) { return game.shell.prefs.arcadeMode != 0; }

// Buttons, panels, captions and the background are all regions of this one picture, so nothing
// here can be drawn from it once leaveTheMatch has freed the slot.
const Picture& sheet(const Game& game) { return game.pictures[kMatchPicture].picture; }

void blitSheet(Game& game, const Region& r, int x, int y) { blitRegion(game.kit, sheet(game), r, x, y); }

// Places each speed button at the item index equal to its MatchSpeed value, which lets
// drawSpeedBlink use m.speed as an item number. The style icons are placed as well, but lie beyond
// the item count set here until drawMatch raises it.
void setMatchItems(Layout& layout) {
    using namespace regions;
    // Same order as kSpeedButtons, since one index picks both the picture and its box.
    constexpr Region speedButtons[] = {X_PAUSE, X_SLOW, X_MED, X_FAST, X_INST};
    for (int i = 0; i < kInstantButton; ++i) {
        const ItemBox& box = kSpeedButtons[i];
        setRegionItem(layout, kPauseButton + i, speedButtons[i], box.x, box.y, 1, 1, kMatchPicture);
    }
    constexpr Region styles[] = {X_STY1, X_STY2, X_STY3};
    for (int i = 0; i < kSaveOptions; ++i)
        setRegionItem(layout, kFirstStyleIcon + i, styles[i], kStyleIconX, kStyleIconY + kStyleIconStep * i, 1, 1,
                      kMatchPicture);
    // Counts the items up to the Instant button only; drawMatch replaces this with matchItemCount
    // on each frame.
    layout.itemCount = kInstantButton + 1;
}

// The rules place the buttons by these boxes; the pictures must have their sizes.
static_assert(regions::X_PAUSE.width() == kSpeedButtons[0].width && regions::X_INST.width() == kSpeedButtons[4].width);
static_assert(regions::X_FAST.height() == kSpeedButtons[3].height && regions::X_FIN.width() == kFinishButton.width);

// Hands on what a step of the rules reported. An empty message leaves the earlier commentary in
// messageText, so a line stays on the screen until another event replaces it. The news objects are
// locals of their callers, so each must be passed here before it goes out of scope or its text and
// sounds are lost.
void showNews(Game& game, const MatchNews& news) {
    if (!news.message.empty()) setFieldText(game.shell.messageText, sizeof game.shell.messageText, news.message);
    for (MatchSound sound : news.sounds) {
        switch (sound) {
            case MatchSound::Booing: game.play(Effect::Buu); break;
            case MatchSound::Goal: game.play(Effect::Goal); break;
            case MatchSound::Save: game.play(Effect::Save); break;
            case MatchSound::ShotSave: game.play(Effect::ShotSave); break;
        }
    }
}

// Starts the match from scratch: setUpMatch fills the session's match state, so entering again
// would discard a match in progress.
void enterMatch(Game& game) {
    game.shell.returnScreen = ScreenId::Match;
    playMusicFile(game.kit, game.sounds, kMatchFile, true);
    setMatchItems(game.shell.layout);
    MatchNews news;
    setUpMatch(game.world, game.rng, matchOf(game), news);
    showNews(game, news);
}

// Takes the source rectangle from the layout item and not from a fixed region, so after
// finishLayout the same call draws the finish button in the pause button's slot. blitEx wants the
// right and bottom edges, hence the sums.
void drawItemFaded(Game& game, int item, float alpha) {
    const LayoutItem& it = game.shell.layout.items[item];
    game.kit.blitEx(sheet(game), it.srcX, it.srcY, static_cast<float>(it.srcX + it.width),
                    static_cast<float>(it.srcY + it.height), it.x, it.y, 0, 1, alpha);
}

std::string teamName(const World& world, int team) {
    const Team& t = world.teams[team];
    return fieldText(t.name, sizeof t.name);
}

// The goals are centred in the 40 pixels at either edge of the screen, which the two name places
// leave free.
void drawScoreLine(Game& game, const MatchState& m) {
    Kit& kit = game.kit;
    const Font& large = game.fonts.large;
    drawNumberCentred(kit, large, m.homeGoals, 0, 40, 20);
    drawNumberCentred(kit, large, m.awayGoals, 600, 640, 20);
    drawInPlace(kit, game.fonts, kHomeNamePlace, teamName(game.world, m.homeTeam));
    drawInPlace(kit, game.fonts, kAwayNamePlace, teamName(game.world, m.awayTeam));
    drawTextCentred(kit, large, "VS", 300, 335, 17);
}

// The chosen speed button blinks.
void drawSpeedBlink(Game& game, const MatchState& m) {
    // Must run before the save screens in a frame: it updates the flag that their prompts read
    // through caretVisible.
    TextEntry& blink = game.shell.text;
    updateBlink(blink, game.kit.nowMs(), kBlinkMs);
    // Every button has already been drawn at 0.2, so the chosen one gets a second, stronger layer
    // in the visible half of the blink and falls back to the faint one in the other.
    if (blink.caretVisible) drawItemFaded(game, m.speed, 0.5f);
}

struct RoleColour {
    float r, g, b;
};
// Indexed directly by a player's role, so the order and number of entries must follow the roles
// from Goalkeeper to Forward.
constexpr RoleColour kRoleColours[] = {{0, 0.6f, 0}, {0, 0, 0.6f}, {1, 0.4f, 0}, {0.9f, 0, 0}};

// Draws one row as a bar, a role band, a name and the figures. The black rectangle is one pixel
// larger on each side than the grey one and so forms its frame; it is 15 high in a step of 16,
// which leaves a pixel between rows.
void drawLineupRow(Game& game, const LineupEntry& row, int x, int y) {
    Kit& kit = game.kit;
    const Font& small = game.fonts.small;
    kit.fillRect(static_cast<float>(x - 24), static_cast<float>(y + 13), static_cast<float>(x + 261),
                 static_cast<float>(y + 28), 0, 0, 0, 1);
    kit.fillRect(static_cast<float>(x - 23), static_cast<float>(y + 14), static_cast<float>(x + 260),
                 static_cast<float>(y + 27), 0.5f, 0.5f, 0.5f, 0.8f);
    // An empty row (player -1) keeps its bar, so the table has the same shape however many players
    // are in it.
    if (row.player < 0 || row.player >= kPlayerCount) return;
    const Player& p = game.world.players[row.player];
    // The role range test also protects the index into kRoleColours. Starters get a stronger band
    // than substitutes, and a player of another status gets none.
    if ((p.squadStatus == Starting || p.squadStatus == Substitute) && p.role >= Goalkeeper && p.role <= Forward) {
        const RoleColour& c = kRoleColours[p.role];
        kit.fillRect(static_cast<float>(x + 2), static_cast<float>(y + 14), static_cast<float>(x + 120),
                     static_cast<float>(y + 27), c.r, c.g, c.b, p.squadStatus == Starting ? 0.6f : 0.3f);
    }
    drawNumberRight(kit, small, p.shirtNumber, x - 1, y + 15);
    // Player 0 is the user's keeper, whose name is kept in the career record.
    const std::string name = row.player == 0 ? fieldText(game.world.career.name, sizeof game.world.career.name)
                                             : playerDisplayName(game.world, row.player);
    const TextPlace namePlace = lineupNamePlace(x, y);
    drawInPlace(kit, game.fonts, namePlace, fittingStart(game.fonts, namePlace, name));
    kit.setTint(1, 1, 1, 0.8f);
    drawNumberCentred(kit, small, row.goals, x + 131, x + 140, y + 15);
    // NoCard, Booked and BookedTwice are 0, 1 and 2, so the field itself is the number to show. A
    // direct dismissal shows 0 here and its 1 in the next column.
    drawNumberCentred(kit, small, row.cards < SentOffDirectly ? row.cards : 0, x + 154, x + 161, y + 15);
    if (row.cards == SentOffDirectly)
        drawTextCentred(kit, small, "1", x + 172, x + 181, y + 15);
    else
        drawTextCentred(kit, small, "0", x + 174, x + 184, y + 15);
    drawNumberCentred(kit, small, row.rating, x + 192, x + 210, y + 15);
    drawNumberCentred(kit, small, row.injured, x + 215, x + 230, y + 15);
    // A shirt of 0 means no substitution touched this row, and the column stays blank.
    if (row.subShirt > 0) drawNumberCentred(kit, small, row.subShirt, x + 238, x + 252, y + 15);
    kit.setTint(1, 1, 1, 1);
}

// Draws 17 of the 18 line-up rows, leaving out the spare one. The substitutes move down 15 pixels
// to make room for their heading: the bar of row 10 ends at y + 188, "Reserves" stands at y + 190,
// and the bar of row 11 starts at y + 204.
void drawLineupTable(Game& game, const LineupEntry* lineup, int x, int y) {
    const Font& small = game.fonts.small;
    drawTextRight(game.kit, small, "Sh.", x, y);
    drawText(game.kit, small, "Name", x + 5, y);
    for (int k = 0; k < kShownLineupRows; ++k) {
        if (k == kFirstSubstituteRow) drawTextCentred(game.kit, small, "Reserves", x, x + 240, y + 190);
        const int rowY = y + 16 * k + (k >= kFirstSubstituteRow ? 15 : 0);
        drawLineupRow(game, lineup[k], x, rowY);
    }
}

// The text must contain exactly one %d, since a format passed as a variable has to match its
// argument by hand. A result over 127 characters is cut.
std::string formatted(const char* text, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, text, value);
    return buffer;
}

// The text must have its %s before its %d, in the order of the arguments.
std::string formatted(const char* text, const std::string& name, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, text, name.c_str(), value);
    return buffer;
}

// The goal or save picture, the points lost or gained and the caption strip of the band.
void drawOutcome(Game& game, const MatchState& m) {
    Kit& kit = game.kit;
    blitSheet(game, m.lastShotWasGoal ? regions::X_OUTG : regions::X_OUTS, 187, 129);
    kit.setTint(0, 0, 0, 1);
    // prestigeChange is never negative after a goal or a save; the wording alone tells loss from
    // gain.
    drawInPlace(kit, game.fonts, panelLine(317),
                formatted(m.lastShotWasGoal ? kPointsLostText : kPointsGainedText, m.prestigeChange));
    kit.setTint(0, 0, 0, 1);  // every text leaves the tint white
    drawInPlace(kit, game.fonts, panelLine(331), formatted(kActualPointsText, game.world.career.prestigePoints));
    // The caption picture is used for bands 0 to 2 only; from 75 on the band is 3, and the source
    // strip would lie below the third caption.
    if (m.saveDifficulty >= 75) return;
    const Region first = m.lastShotWasGoal ? regions::X_CAPG0 : regions::X_CAPS0;
    Region strip = first;
    // The captions are stacked downwards at equal height. A difficulty of 60 is band 2, so the
    // strip starts two heights below the first.
    strip.top = first.top + first.height() * prestigeBand(m.saveDifficulty);
    strip.bottom = strip.top + first.height();
    blitSheet(game, strip, 210, 283);
}

void drawStrategicChoice(Game& game, const MatchState& m) {
    Kit& kit = game.kit;
    blitSheet(game, regions::X_STYLES, 177, 148);
    const Player& shooter = game.world.players[m.shooter];
    // A corner is met with the head, so the skill shown is the one that shotSkill in the save
    // rules uses for the same shot.
    const bool header = m.shotKind == CornerKick;
    drawInPlace(kit, game.fonts, panelLine(110),
                formatted(header ? kOpponentHeadingText : kOpponentShootingText,
                          playerDisplayName(game.world, m.shooter), header ? shooter.heading : shooter.shooting));
    drawInPlace(kit, game.fonts, panelLine(130), kChooseStyleText);
    // Rows count from 0 but options from 1: at a difficulty of 60 the first row shows 50 and the
    // second 40.
    for (int i = 0; i < kSaveOptions; ++i)
        drawInPlace(kit, game.fonts, optionPlace(i),
                    formatted(kOptionText, shownOptionDifficulty(m.saveDifficulty, i + 1)));
}

// Sets the shot up on its first frame, then draws it. setUpStrategicSave moves the phase on to
// SaveChoosing, so the difficulty is rolled once per shot and not once per frame, and the separate
// test that follows shows the choice in that same frame. resolveStrategicSave later moves it to
// SaveResult.
void drawStrategicSave(Game& game, MatchState& m) {
    blitSheet(game, regions::X_PANEL, kSavePanelX, kSavePanelY);
    if (m.savePhase == SaveSetUp) setUpStrategicSave(game.world, game.rng, m);
    if (m.savePhase == SaveChoosing) {
        drawStrategicChoice(game, m);
    } else if (m.savePhase == SaveResult) {
        if (game.shell.text.caretVisible) drawInPlace(game.kit, game.fonts, panelLine(114), kPressMouseText);
        drawOutcome(game, m);
    }
}

// The stored angle is offset by half a turn: a glovesAngle of 180 passes 0, as the ball does.
void drawGloves(Game& game, const MatchState& m, float alpha) {
    drawPictureSlot(game.kit, game.pictures, kGlovesPicture, m.glovesX, m.glovesY, 3,
                    static_cast<int>(m.glovesAngle - 180.0f), 1.0f, alpha);
}

void drawBall(Game& game, const MatchState& m) {
    // A ball faded out completely is not drawn at all.
    if (m.ballAlpha <= 0.0f) return;
    drawPictureSlot(game.kit, game.pictures, kBallPicture, m.ballX + kBallDrawX, m.ballY + kBallDrawY, 3, 0, m.ballZoom,
                    m.ballAlpha);
}

// Shows the difficulty as it stands, because the mouse game has no style option that lowers it.
void drawShooterLines(Game& game, const MatchState& m) {
    const Player& shooter = game.world.players[m.shooter];
    const bool header = m.shotKind == CornerKick;
    drawInPlace(game.kit, game.fonts, panelLine(110),
                formatted(header ? kShooterHeadingText : kShooterShootingText, playerDisplayName(game.world, m.shooter),
                          header ? shooter.heading : shooter.shooting));
    drawInPlace(game.kit, game.fonts, panelLine(130), formatted(kOptionText, m.saveDifficulty));
}

// One picture per ShotKind from CounterAttack to Penalty, in the enum's order; the index is the
// kind minus 1.
constexpr Region kShotPictures[] = {regions::X_SHOT1, regions::X_SHOT2, regions::X_SHOT3,
                                    regions::X_SHOT4, regions::X_SHOT5, regions::X_SHOT6};

void drawArcadeIntro(Game& game, const MatchState& m) {
    blitSheet(game, regions::X_INTRO, 218, 149);
    drawInPlace(game.kit, game.fonts, panelLine(110), kGlovesHintText[0]);
    drawInPlace(game.kit, game.fonts, panelLine(130), kGlovesHintText[1]);
    if (game.shell.text.caretVisible) drawInPlace(game.kit, game.fonts, panelLine(360), kPressMouseText);
    // Drawn last so that it lies on the introduction picture. The range test keeps NoShot from
    // giving the index -1.
    if (m.shotKind >= CounterAttack && m.shotKind <= Penalty) blitSheet(game, kShotPictures[m.shotKind - 1], 232, 161);
}

void drawAccuracy(Game& game, const MatchState& m, int y) {
    drawInPlace(game.kit, game.fonts, panelLine(y), formatted(kAccuracyText, arcadeAccuracy(m)));
}

// Advances the mouse game by one frame and then draws the phase that arcadeFrame reports. The
// rules therefore run from the draw call, fed with the current pointer and time, and the news has
// to be shown before the panel's contents are chosen.
void drawArcadeSave(Game& game, MatchState& m) {
    MatchNews news;
    const Shell& s = game.shell;
    const ArcadeFrame frame = arcadeFrame(game.world, game.rng, m, news, s.pointerX, s.pointerY, game.kit.nowMs(),
                                          game.shell.tickStamp, s.prefs.difficulty);
    showNews(game, news);
    blitSheet(game, regions::X_PANEL, kSavePanelX, kSavePanelY);
    switch (frame.phase) {
        case ArcadeIntro: drawArcadeIntro(game, m); break;
        case ArcadePlacing:
            drawShooterLines(game, m);
            drawGloves(game, m, 1.0f);
            break;
        case ArcadeFlight:
            drawShooterLines(game, m);
            drawGloves(game, m, 1.0f);
            drawBall(game, m);
            break;
        case ArcadeAfterFlight:
            // On the frame that decides the shot only the empty panel is drawn; the ball, gloves
            // and accuracy follow from the next one.
            if (frame.resolvedNow) break;
            // The order decides what lies on top: after a miss the gloves cover the ball, after a
            // save the ball lies on the gloves.
            if (frame.missed) {
                drawBall(game, m);
                drawGloves(game, m, 0.8f);
            } else {
                drawGloves(game, m, 0.8f);
                drawBall(game, m);
            }
            drawAccuracy(game, m, 120);
            break;
        default:
            if (game.shell.text.caretVisible) drawInPlace(game.kit, game.fonts, panelLine(114), kPressMouseText);
            drawOutcome(game, m);
            // Black has to be set again, because the texts of drawOutcome have turned the tint
            // white.
            game.kit.setTint(0, 0, 0, 1);
            drawAccuracy(game, m, 136);
            game.kit.setTint(1, 1, 1, 1);
            break;
    }
}

// The shot at the user's goal: at Instant resolved at once, else the mouse game or the strategic
// screen of the chosen mode.
void runSaveScreen(Game& game, MatchState& m) {
    // No panel at this speed: resolveInstantSave settles the shot in one call and resets shotKind,
    // so the next frame finds no shot waiting.
    if (m.speed == SpeedInstant) {
        MatchNews news;
        resolveInstantSave(game.world, game.rng, m, news, game.shell.prefs.difficulty);
        showNews(game, news);
        return;
    }
    if (arcadeMode(game))
        drawArcadeSave(game, m);
    else
        drawStrategicSave(game, m);
}

// The gloves take the pointer's place while they are placed and fly.
bool matchOwnsPointer(const Game& game) {
    // The mode test is needed because the phases 1 to 3 overlap the strategic ones. The tests for
    // a shot, a running match and the speed keep a leftover phase from hiding the pointer.
    const MatchState& m = matchOf(game);
    return arcadeMode(game) && m.shotKind != NoShot && m.half != MatchFinished && m.speed != SpeedInstant &&
           m.savePhase >= ArcadePlacing && m.savePhase <= ArcadeAfterFlight;
}

// Puts the finish button into the pause button's item, so at full time the same item index ends
// the match.
void finishLayout(Game& game) {
    Layout& layout = game.shell.layout;
    setRegionItem(layout, kPauseButton, regions::X_FIN, kFinishButton.x, kFinishButton.y, 1, 1, kMatchPicture);
}

// One frame of the match, with drawing and rules interleaved. The score, minute and line-ups are
// drawn before runClock, so what the clock changes shows in them a frame later, while its
// commentary, drawn at the end, appears at once.
void drawMatch(Game& game) {
    Kit& kit = game.kit;
    MatchState& m = matchOf(game);
    blitSheet(game, regions::X_BG, 0, 0);
    for (int i = 0; i <= kInstantButton; ++i) drawItemFaded(game, i, 0.2f);
    drawScoreLine(game, m);
    drawSpeedBlink(game, m);
    drawNumberCentred(kit, game.fonts.large, m.minute, 300, 335, 48);
    drawLineupTable(game, m.homeLineup, kHomeTableX, kTableY);
    drawLineupTable(game, m.awayLineup, kAwayTableX, kTableY);
    MatchNews news;
    const ClockStep step = runClock(game.world, game.rng, m, news, kit.nowMs(), game.shell.tickStamp);
    showNews(game, news);
    if (step == ClockStep::FullTime) finishLayout(game);
    // Set before the early return, so that half-time and full-time frames also leave a count that
    // fits the new state.
    game.shell.layout.itemCount = static_cast<std::int16_t>(matchItemCount(m, arcadeMode(game)));
    if (step == ClockStep::HalfTime || step == ClockStep::FullTime) return;
    if (m.shotKind != NoShot && m.half != MatchFinished) runSaveScreen(game, m);
    // Counted again because the save screen may have changed the phase or ended the shot, and with
    // it which items can be clicked.
    game.shell.layout.itemCount = static_cast<std::int16_t>(matchItemCount(m, arcadeMode(game)));
    if (m.half == MatchFinished) blitSheet(game, regions::X_FBAR, 132, 448);
    drawInPlace(kit, game.fonts, kCommentaryPlace, game.shell.messageText);
    drawHoverHighlight(game);
}

// The finish button: the match picture goes, the studio music starts, the result is booked and
// the rest of the day is played, then the report.
void leaveTheMatch(Game& game) {
    freePictureSlot(game.kit, game.pictures, kMatchPicture);
    playMusicFile(game.kit, game.sounds, kStudioFile, true);
    // Has to precede the change of screen: the report reads the day's result, which is booked
    // here.
    leaveMatch(game.world, game.rng, matchOf(game), game.session, game.shell.prefs.difficulty);
    goToScreen(game, ScreenId::MatchReport);
}

// Turns a press into one action of the rules. The click is captured first, so the decision rests
// on where the pointer was at the press, even if it moves before the button is released.
void matchInput(Game& game) {
    Shell& s = game.shell;
    MatchState& m = matchOf(game);
    const MatchClick click{s.buttonDown, s.layout.hoveredItem, s.pointerX, s.pointerY};
    s.layout.hoveredItem = static_cast<std::int16_t>(matchHoveredItem(m, arcadeMode(game), click));  // option rows
    if (!s.buttonDown) {
        s.layout.repeatDelay = 300;
        return;
    }
    const MatchIntent intent = decideClick(m, arcadeMode(game), click);
    if (intent.kind == MatchIntent::Nothing) return;
    waitButtonRelease(game);  // the match clicks on the release
    game.play(Effect::Click);
    // Handled here and not by applyClick, since leaving also changes the picture, the music and
    // the screen.
    if (intent.kind == MatchIntent::Leave) {
        leaveTheMatch(game);
        return;
    }
    MatchNews news;
    // The time is read after the wait for the release, so it includes how long the button was
    // held.
    applyClick(game.world, game.rng, m, news, intent, s.prefs.difficulty, game.kit.nowMs(), s.tickStamp);
    showNews(game, news);
}

constexpr ScreenPicture kPictures[] = {
    {kMatchPicture, "gfx/match.jpg", {ScreenId::CareerMain}},
    {kGlovesPicture, "gfx/gloves.png"},
    {kBallPicture, "gfx/ball.png", {}, kBallCell, kBallCell},
};

// F4 would set the match up again in the middle of it (a lost match rolled again): it only
// redraws here.
const bool registered = registerScreen(ScreenId::Match, {.draw = drawMatch,
                                                         .input = matchInput,
                                                         .enter = enterMatch,
                                                         .pictures = kPictures,
                                                         .helpPopup = PopupId::MatchHelp,
                                                         .ownsPointer = matchOwnsPointer,
                                                         .f4EntersAgain = false});

}  // namespace

}  // namespace sh
