#pragma once
// The one-line hint at the top of most screens about what lies under the pointer. It holds no
// state: the text is worked out again every frame from the screen's rules.

#include <string>

namespace sh {

struct Game;

constexpr const char* kDefaultQuickHelp = "Move mouse over the screen to see a quickhelp here.";

// A screen's rules run in order from the default text; every rule that holds replaces it, the
// last one winning. Screens list area rules before item rules.
class QuickHelpRules {
public:
    QuickHelpRules(int pointerX, int pointerY, int hoveredItem)
        : pointerX_(pointerX), pointerY_(pointerY), hoveredItem_(hoveredItem) {}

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
    int pointerX_, pointerY_, hoveredItem_;
    std::string text_ = kDefaultQuickHelp;
};

// The hint of the current screen, as the pointer and hover stood at the last input step.
std::string quickHelpText(const Game& game);

// One number into a hint ("%d"), as the hint rules write it.
std::string withNumber(const char* format, int value);

}  // namespace sh
