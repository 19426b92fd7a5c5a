#include "app/monkey_gestures.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/monkey_habits.h"

namespace sh::monkey {

namespace {

// How often each gesture comes, in ten thousand. Skipping days takes its share from the clicks
// where it cannot happen. The close box ends the game and the career with it, so it is rare
// enough for careers to reach their end.
constexpr int kShares = 10000;
constexpr int kMoveShare = 2200, kClickShare = 3200, kHoldShare = 500, kRightShare = 200, kKeyShare = 1800;
constexpr int kTypeShare = 899, kCloseShare = 1, kSkipShare = 1200;
static_assert(kMoveShare + kClickShare + kHoldShare + kRightShare + kKeyShare + kTypeShare + kCloseShare + kSkipShare ==
              kShares);

constexpr int kAimedPerMille = 600;                 // pointer gestures aimed at one of the screen's items
constexpr int kMargin = 8;                          // pointer positions may fall this far outside the window
constexpr int kQuitPerMille = 50, kQuitReaims = 4;  // presses kept on a button that quits

// The keys a user of this game presses, the ones with a meaning first and more often.
struct KeyShare {
    int key;
    int share;
    const char* name;
};
constexpr KeyShare kKeys[] = {
    {key::F1, 16, "F1"},        {key::F4, 10, "F4"},         {key::F12, 4, "F12"},
    {key::Escape, 6, "Escape"}, {key::Enter, 16, "Enter"},   {key::Backspace, 16, "Backspace"},
    {key::Space, 4, "Space"},   {key::Tab, 2, "Tab"},        {key::Delete, 2, "Delete"},
    {key::Up, 2, "Up"},         {key::Left, 2, "Left"},      {key::function(2), 2, "F2"},
    {key::Shift, 2, "Shift"},   {key::Control, 2, "Control"}};

const char* keyName(int kitKey) {
    for (const KeyShare& k : kKeys)
        if (k.key == kitKey) return k.name;
    return "?";
}

// Letters a name may hold, the small font's and beyond: Latin-1 letters and some that are not.
constexpr const char* kTypePieces[] = {"a",
                                       "e",
                                       "k",
                                       "Z",
                                       "M",
                                       "0",
                                       "7",
                                       " ",
                                       "-",
                                       ".",
                                       "'",
                                       "\xC3\xA9",
                                       "\xC3\xBC",
                                       "\xC3\x9F",
                                       "\xC3\x91",
                                       "\xC3\xB8",  // é ü ß Ñ ø
                                       "\xC5\x81",
                                       "\xE2\x82\xAC",
                                       "\xF0\x9F\x98\x80",
                                       "~",
                                       "#",
                                       "@"};

int pickKey(Dice& dice) {
    int total = 0;
    for (const KeyShare& k : kKeys) total += k.share;
    int roll = dice.below(total);
    for (const KeyShare& k : kKeys) {
        if (roll < k.share) return k.key;
        roll -= k.share;
    }
    return key::Escape;
}

std::string typedText(Dice& dice) {
    const int length = dice.chance(100) ? dice.between(20, 40) : dice.between(1, 8);
    std::string text;
    for (int i = 0; i < length; ++i) text += kTypePieces[dice.below(static_cast<int>(std::size(kTypePieces)))];
    return text;
}

// A point inside one of the layout items the screen has, or anywhere in and around the window.
void aimOnce(Dice& dice, const Game& game, Gesture& g) {
    const Layout& layout = game.shell.layout;
    int items[kLayoutItemCapacity];
    int count = 0;
    for (int i = 1; i < std::min<int>(layout.itemCount, kLayoutItemCapacity); ++i)
        if (layout.items[i].width > 0 && layout.items[i].height > 0) items[count++] = i;
    if (count > 0 && dice.chance(kAimedPerMille)) {
        const LayoutItem& it = layout.items[items[dice.below(count)]];
        g.x = it.x + dice.below(it.width);
        g.y = it.y + dice.below(it.height);
        return;
    }
    const int width = std::max(game.kit.windowWidth(), 1), height = std::max(game.kit.windowHeight(), 1);
    g.x = dice.between(-kMargin, width + kMargin);
    g.y = dice.between(-kMargin, height + kMargin);
}

// The item a press at x, y would hit; 0 for none.
int itemAt(const Game& game, int x, int y) {
    Layout layout = game.shell.layout;
    hoverStep(layout, x, y);
    return layout.hoveredItem;
}

// Like the close box, a button that quits (or loads another career) ends the career under way: a
// point on one is aimed again but now and then, so careers can reach their end and the buttons
// are still pressed.
void aim(Dice& dice, const Game& game, Gesture& g) {
    aimOnce(dice, game, g);
    for (int again = 0;
         again < kQuitReaims && endsTheCareer(game, itemAt(game, g.x, g.y)) && !dice.chance(kQuitPerMille); ++again)
        aimOnce(dice, game, g);
}

Gesture::Kind pickKind(Dice& dice, bool canSkipDays) {
    int roll = dice.below(kShares);
    for (const auto& [kind, share] : {std::pair{Gesture::Move, kMoveShare}, std::pair{Gesture::Click, kClickShare},
                                      std::pair{Gesture::Hold, kHoldShare}, std::pair{Gesture::RightClick, kRightShare},
                                      std::pair{Gesture::Key, kKeyShare}, std::pair{Gesture::Type, kTypeShare},
                                      std::pair{Gesture::CloseWindow, kCloseShare}}) {
        if (roll < share) return kind;
        roll -= share;
    }
    return canSkipDays ? Gesture::SkipDays : Gesture::Click;
}

}  // namespace

std::uint64_t Dice::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Dice::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

int Dice::between(int lo, int hi) { return lo + below(hi - lo + 1); }

bool Dice::chance(int perMille) { return below(1000) < perMille; }

Gesture drawGesture(Dice& dice, const Game& game, bool canSkipDays) {
    Gesture g;
    g.kind = pickKind(dice, canSkipDays);
    g.gapMs = static_cast<std::uint32_t>(dice.between(1, 40));
    switch (g.kind) {
        case Gesture::Move: aim(dice, game, g); break;
        case Gesture::Click:
        case Gesture::RightClick:
            aim(dice, game, g);
            g.heldMs = static_cast<std::uint32_t>(dice.between(10, 100));
            break;
        case Gesture::Hold:
            aim(dice, game, g);
            g.heldMs = static_cast<std::uint32_t>(dice.between(250, 1500));
            break;
        case Gesture::Key:
            g.key = pickKey(dice);
            g.heldMs = static_cast<std::uint32_t>(dice.between(10, 150));
            break;
        case Gesture::Type: g.text = typedText(dice); break;
        case Gesture::CloseWindow:
        case Gesture::SkipDays: break;
    }
    return g;
}

void schedule(HeadlessKit& kit, const Gesture& g) {
    constexpr std::uint32_t kPressAfterMoveMs = 15;
    const std::uint32_t t = kit.nowMs() + g.gapMs;
    switch (g.kind) {
        case Gesture::Move: kit.atTime(t, input::move(g.x, g.y)); break;
        case Gesture::Click:
        case Gesture::Hold:
            kit.atTime(t, input::move(g.x, g.y));
            kit.atTime(t + kPressAfterMoveMs, input::leftDown());
            kit.atTime(t + kPressAfterMoveMs + g.heldMs, input::leftUp());
            break;
        case Gesture::RightClick:
            kit.atTime(t, input::move(g.x, g.y));
            kit.atTime(t + kPressAfterMoveMs, input::rightDown());
            kit.atTime(t + kPressAfterMoveMs + g.heldMs, input::rightUp());
            break;
        case Gesture::Key:
            kit.atTime(t, input::keyDown(g.key));
            kit.atTime(t + g.heldMs, input::keyUp(g.key));
            break;
        case Gesture::Type: kit.atTime(t, input::text(g.text)); break;
        case Gesture::CloseWindow: kit.atTime(t, input::close()); break;
        case Gesture::SkipDays: break;
    }
}

std::string describe(const Gesture& g) {
    char text[128];
    switch (g.kind) {
        case Gesture::Move: std::snprintf(text, sizeof text, "pointer to %d,%d", g.x, g.y); break;
        case Gesture::Click: std::snprintf(text, sizeof text, "click at %d,%d held %u ms", g.x, g.y, g.heldMs); break;
        case Gesture::Hold:
            std::snprintf(text, sizeof text, "button held at %d,%d for %u ms", g.x, g.y, g.heldMs);
            break;
        case Gesture::RightClick:
            std::snprintf(text, sizeof text, "right click at %d,%d held %u ms", g.x, g.y, g.heldMs);
            break;
        case Gesture::Key: std::snprintf(text, sizeof text, "%s held %u ms", keyName(g.key), g.heldMs); break;
        case Gesture::Type: return "typing \"" + g.text + "\"";
        case Gesture::CloseWindow: return "the window's close box";
        case Gesture::SkipDays: return "days sat out to the season's last ones";
    }
    return text;
}

}  // namespace sh::monkey
