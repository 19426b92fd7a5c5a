/*
 * Works out a screen's hint line by running its quickHelp function against a QuickHelpRules
 * object. quickHelpText starts the rules from the pointer and hovered item and returns the text
 * left standing; listQuickHelp starts them on a vector that collects the hints. Both meet in
 * offer, where area, when and itemNumbered all end.
 */
#include "shell/quick_help.h"

#include <cstdio>

#include "shell/game.h"
#include "shell/layout.h"

namespace sh {

bool QuickHelpRules::inArea(int x1, int y1, int x2, int y2) const {
    return pointInRect(static_cast<float>(pointerX_), static_cast<float>(pointerY_), static_cast<float>(x1),
                       static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

void QuickHelpRules::offer(bool holds, std::string text) {
    // The copy has to be made first, because the next line may move text away.
    if (listing_) listing_->push_back(text);
    if (holds) text_ = std::move(text);
}

void QuickHelpRules::area(int x1, int y1, int x2, int y2, const char* text) { offer(inArea(x1, y1, x2, y2), text); }

void QuickHelpRules::when(bool condition, const char* text) { offer(condition, text); }

void QuickHelpRules::when(bool condition, const std::string& text) { offer(condition, text); }

void QuickHelpRules::itemNumbered(int number, const char* format, int value) {
    offer(hoveredItem_ == number, withNumber(format, value));
}

std::string withNumber(const char* format, int value) {
    char buffer[512];
    // A result longer than 511 characters is cut there; snprintf still ends it with a zero, which
    // the conversion to std::string relies on.
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string quickHelpText(const Game& game) {
    const Shell& s = game.shell;
    QuickHelpRules rules(s.pointerX, s.pointerY, s.layout.hoveredItem);
    if (const ScreenHandlers* h = handlersFor(game.screens, s.currentScreen); h && h->quickHelp)
        h->quickHelp(game, rules);
    return rules.text();
}

std::vector<std::string> listQuickHelp(const Game& game, ScreenId screen) {
    std::vector<std::string> listing{kDefaultQuickHelp};
    QuickHelpRules rules(listing);
    if (const ScreenHandlers* h = handlersFor(game.screens, screen); h && h->quickHelp) h->quickHelp(game, rules);
    return listing;
}

}  // namespace sh
