#pragma once
// The one-line hint at the top of most screens about what lies under the pointer. It holds no
// state: the text is worked out again every frame from the screen's rules.

#include <string>
#include <vector>

#include "shell/screen_id.h"
#include "shell/text_place.h"

namespace sh {

struct Game;

constexpr const char* kDefaultQuickHelp = "Move mouse over the screen to see a quickhelp here.";

// The red bar across the top of the screen, above its gold line.
inline constexpr TextPlace kQuickHelpPlace = lineIn({2, 0, 638, 21}, 4);

// A screen's rules run in order from the default text; every rule that holds replaces it, the
// last one winning. Screens list area rules before item rules, and hand every hint to a rule
// (never choose between hints before one), so that a listing sees them all.
class QuickHelpRules {
public:
    QuickHelpRules(int pointerX, int pointerY, int hoveredItem)
        : pointerX_(pointerX), pointerY_(pointerY), hoveredItem_(hoveredItem) {}
    // Rules that also note every hint handed to them, whether its rule holds or not.
    explicit QuickHelpRules(std::vector<std::string>& listing) : listing_(&listing) {}

    bool inArea(int x1, int y1, int x2, int y2) const;
    int hoveredItem() const { return hoveredItem_; }

    void area(int x1, int y1, int x2, int y2, const char* text);
    void when(bool condition, const char* text);
    void when(bool condition, const std::string& text);
    void item(int number, const char* text) { when(hoveredItem_ == number, text); }
    // An item's hint with one number filled in ("%d").
    void itemNumbered(int number, const char* format, int value);

    const std::string& text() const { return text_; }

private:
    void offer(bool holds, std::string text);

    int pointerX_ = -1, pointerY_ = -1, hoveredItem_ = -1;
    std::string text_ = kDefaultQuickHelp;
    std::vector<std::string>* listing_ = nullptr;
};

// The hint of the current screen, as the pointer and hover stood at the last input step.
std::string quickHelpText(const Game& game);

// Every hint the rules of `screen` can show in the game's present state, the default one first.
std::vector<std::string> listQuickHelp(const Game& game, ScreenId screen);

// One number into a hint ("%d"), as the hint rules write it.
std::string withNumber(const char* format, int value);

}  // namespace sh
