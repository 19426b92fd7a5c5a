#include "app/monkey_habits.h"

#include "career/new_career.h"
#include "career/title_screen.h"
#include "match/match_input.h"

#include <algorithm>

namespace sh::monkey {

namespace {

// The title's items: the menu's NEW CAREER, the creation page's first plus button, face arrows
// and NEXT, the name page's first flag and START (title_screen.cpp, new_career_screen.cpp).
constexpr int kOptionsLoad = 1, kOptionsBack = 4, kOptionsExit = 5;
constexpr int kNewCareerItem = 1, kFirstPlusItem = 5, kPreviousFaceItem = 13, kNextFaceItem = 14, kNextItem = 16;
constexpr int kFirstFlagItem = 1, kStartItem = 9;
// The start list's rows on the name page: the middle of row r is at kRowX, kFirstRowY + 25 r.
constexpr int kRowX = 511, kFirstRowY = 200, kRowStep = 25;
// Held this long, one plus button spends up to the 21 points a skill takes.
constexpr std::uint32_t kSpendingHoldMs = 4500;
constexpr int kMostFaceClicks = 4;

HabitStep clickItem(int item) { return {Gesture::Click, item, 0, 0, 40, {}}; }

Gesture clickAt(int x, int y) {
    Gesture g;
    g.kind = Gesture::Click;
    g.x = x;
    g.y = y;
    g.gapMs = 20;
    g.heldMs = 40;
    return g;
}

Gesture clickOnTheMiddle(const Game& game) { return clickAt(game.kit.windowWidth() / 2, game.kit.windowHeight() / 2); }

bool hasArea(const LayoutItem& it) { return it.width > 0 && it.height > 0; }

}  // namespace

bool onTitleMenu(const Game& game) {
    return game.shell.currentScreen == ScreenId::Title && game.shell.popupId == PopupId::None &&
           game.state<TitleState>().page == TitlePage::Menu;
}

bool onOptions(const Game& game) {
    return game.shell.currentScreen == ScreenId::Options && game.shell.popupId == PopupId::None;
}

bool endsTheCareer(const Game& game, int item) {
    constexpr int kTitleQuit = 3;
    return (onTitleMenu(game) && item == kTitleQuit) ||
           (onOptions(game) && (item == kOptionsExit || item == kOptionsLoad));
}

std::deque<HabitStep> leaveOptionsOnPurpose() { return {clickItem(kOptionsBack)}; }

std::deque<HabitStep> newCareerOnPurpose(Dice& dice) {
    std::deque<HabitStep> steps = {clickItem(kNewCareerItem)};
    const int first = dice.below(kSkillCount);
    const int second = (first + 1 + dice.below(kSkillCount - 1)) % kSkillCount;
    // Two skills take the 30 points whatever they start at.
    for (int skill : {first, second})
        steps.push_back({Gesture::Hold, kFirstPlusItem + skill, 0, 0, kSpendingHoldMs, {}});
    for (int i = dice.below(kMostFaceClicks + 1); i > 0; --i)
        steps.push_back(clickItem(dice.chance(500) ? kPreviousFaceItem : kNextFaceItem));
    steps.push_back(clickItem(kNextItem));
    if (dice.chance(500)) {
        steps.push_back({Gesture::Type, 0, 0, 0, 0, dice.chance(500) ? "Keeper" : "Z\xC3\xBCrcher Tor"});
        steps.push_back({Gesture::Key, 0, 0, 0, 40, {}});
    }
    steps.push_back(clickItem(kFirstFlagItem + dice.below(kChoosableNations)));
    steps.push_back({Gesture::Click, 0, kRowX, kFirstRowY + kRowStep * dice.below(kStartListRows), 40, {}});
    steps.push_back(clickItem(kStartItem));
    return steps;
}

bool onMatch(const Game& game) {
    return game.shell.currentScreen == ScreenId::Match && game.shell.popupId == PopupId::None;
}

std::deque<HabitStep> finishMatchOnPurpose() {
    // Held on the line-ups, where a press does nothing but let the clock run (and go on after a
    // save's result); a half at Instant takes under 2.5 s.
    const HabitStep waitForTheHalf = {Gesture::Hold, 0, 600, 200, 3000, {}};
    return {clickItem(kInstantButton), waitForTheHalf, clickItem(kInstantButton), waitForTheHalf,
            clickItem(kPauseButton)};  // after the whistle, item 1 is the finish button
}

Gesture aimStep(const HabitStep& step, const Game& game) {
    Gesture g;
    g.kind = step.kind;
    g.gapMs = 20;
    g.heldMs = step.heldMs;
    g.text = step.text;
    g.key = step.kind == Gesture::Key ? key::Enter : 0;
    g.x = step.x;
    g.y = step.y;
    const Layout& layout = game.shell.layout;
    if (step.item > 0 && step.item < layout.itemCount) {
        const LayoutItem& it = layout.items[step.item];
        g.x = it.x + it.width / 2;
        g.y = it.y + it.height / 2;
    }
    return g;
}

std::optional<Gesture> searchStep(WayOutSearch& search, const Game& game) {
    if (++search.gestures > 3 * kLayoutItemCapacity) return std::nullopt;
    if (game.shell.popupId != PopupId::None) return clickOnTheMiddle(game);  // the click only closes it
    if (search.keyDue) {
        search.keyDue = false;
        Gesture g;
        g.kind = Gesture::Key;
        g.key = key::F4;
        g.gapMs = 20;
        g.heldMs = 40;
        return g;
    }
    const Layout& layout = game.shell.layout;
    const int count = std::min<int>(layout.itemCount, kLayoutItemCapacity);
    while (search.item < count && !hasArea(layout.items[search.item])) ++search.item;
    if (search.item < count) {
        const LayoutItem& it = layout.items[search.item++];
        search.keyDue = true;
        return clickAt(it.x + it.width / 2, it.y + it.height / 2);
    }
    if (count > 1 || search.clickedAnywhere) return std::nullopt;
    search.clickedAnywhere = true;
    return clickOnTheMiddle(game);
}

}  // namespace sh::monkey
