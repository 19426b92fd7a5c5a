#include "shell/popups.h"

#include <array>
#include <cstdio>

#include "shell/picture_regions.h"
#include "shell/picture_slots.h"

namespace sh {

namespace {

struct PopupEntry {
    const char* title;
    const char* text;
};

// Popups 1..20 in PopupId order; "%d" in AttitudeWait (title) and the injury windows (text) takes
// a career value.
constexpr PopupEntry kPopups[kPopupCount] = {
    {"Not enough Prestige Points!",
     "You're trying to do an action that require more Prestige Points than you currently have! \nPlease check the "
     "Prestige Points cost of the action."},
    {"Not enough Training Points!",
     "You don't have enough Training Points to perform that type of training.\nLook on the left of each training type "
     "to see its cost."},
    {"Tutorial",
     "It look like this is your first time playing. Remember that you get quick hints in every screen in the red bar "
     "at the top. For more detailed help, F1 is available on every screen.\nClick to close this window."},
    {"You need to wait %d more week(s)",
     "You can change your attitude towards your team once per month. \nObviously, no manager want to deal with someone "
     "who changes his mind every week!"},
    {"Warning: you have unused Training Points",
     "You don't NEED to use all of your Training Points, but you should be using them to improve your manager skills "
     "for the next match!\nGo to Training Screen to use them."},
    {"Don't waste your Prestige Points",
     "There's no need to improve your relationship with the coach any further - he already considers you his best "
     "goalkeeper."},
    {"You aren't selected",
     "Your coach said that you won't play in the next match! Go to the Contract Screen, select Coach Talk and use some "
     "Prestige Points to make him change his mind. Otherwise, click next match to see an instant result."},
    {"Bad Physical Condition",
     "You're too fatigued or injured. If you want to play in the next match you must Rest and improve your condition. "
     "Go to the Training Screen to Rest."},
    {"Game Saved",
     "You successfully saved the game. You may resume it later from the main menu by clicking on Continue Game."},
    {"The Main Screen",
     "Here you see a brief summary of your goalkeeper, and several screens of information and options.  Check the "
     "OPTIONS screen to adjust difficulty or load/save the game."},
    {"The Options Screen",
     "You can load/save games here or quit the game completely. You can also set the difficulty, fullscreen/windowed "
     "mode and options - like Arcade or Strategic Save."},
    {"The Training Screen",
     "Choose your training in this screen. While your goalkeeper is still young he'll be in good physical condition "
     "(unless injured), but later in the game you'll need to use the Rest option often to regain lost health."},
    {"The Stats Screen",
     "You can look at your stats in this screen. You can't do any actions here, but you can look at and study the "
     "numbers."},
    {"The Contract Screen",
     "Set your attitude towards your current team, and see what your coach thinks of you. Usually if you play well, "
     "even if your team loses, the coach will still have faith in you."},
    {"The Match Screen",
     "Arcade Saves:move your mouse to intercept the ball and make a save.\nStrategic Saves: you'll choose between 3 "
     "different options\nInstant Speed: choose it to skip the action completely."},
    {"Slight Injury",
     "You sustained a slight injury during the last match. Your current conditions are %d%%, you need to Rest if you "
     "want to play the next match.\nGo to the training screen for more info."},
    {"Serious Injury",
     "You sustained a serious injury during the last match! Your current conditions are %d%%, you need to Rest a lot "
     "if you want to play next match.\nGo to the training screen for more info."},
    {"Start Of New Season",
     "A new season! Remember that at the beginning of each new season all goalkeeper Prestige Points are halved."},
    {"Retirement!",
     "Even if you would be willing to keep playing, your team medic has suggested you stop playing at the end of this "
     "season. After some thought, you agree that this is the best decision."},
    {"Retirement!",
     "The last Season of your glorious career has arrived! Clicking on next match will show you the game over screen.  "
     "You might want to check out your statistics before doing that."},
};

std::string formatted(const char* format, int value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

PopupText popupText(PopupId id, const Career& career) {
    const int number = popupNumber(id);
    if (number < 1 || number > kPopupCount) return {};
    const PopupEntry& e = kPopups[number - 1];
    PopupText out{e.title, e.text};
    if (id == PopupId::AttitudeWait) out.title = formatted(e.title, career.attitudeWait);
    if (id == PopupId::SlightInjury || id == PopupId::SeriousInjury) out.text = formatted(e.text, career.condition);
    return out;
}

namespace {

constexpr int kShadowOffset = 5, kTitleTop = 8, kTextLeft = 10, kTextTop = 30, kTitleBarHeight = 26;

// A rectangle of the window in the kit's drawing coordinates.
struct Box {
    float left, top, right, bottom;
};

Box boxOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
            static_cast<float>(y + height)};
}

// The look of the painted frame in flat colours: dark body, red title bar, gold edge.
void drawPlainFrame(Kit& kit, const Box& box) {
    kit.fillRect(box.left, box.top, box.right, box.bottom, 0.05f, 0.08f, 0.13f, 1);
    kit.fillRect(box.left, box.top, box.right, box.top + kTitleBarHeight, 0.62f, 0.09f, 0.09f, 1);
    const float l = box.left + 0.5f, t = box.top + 0.5f, r = box.right - 0.5f, b = box.bottom - 0.5f;
    for (const auto& [x1, y1, x2, y2] :
         {std::array{l, t, r, t}, std::array{r, t, r, b}, std::array{r, b, l, b}, std::array{l, b, l, t}})
        kit.drawLine(x1, y1, x2, y2, 0.91f, 0.67f, 0.12f, 1);
}

}  // namespace

int popupTextLines(const Font& small) {
    const int pitch = small.lineHeight() + kPopupLineGap;
    return pitch > 0 ? (regions::N_POPUP.height() - kTextTop + kPopupLineGap) / pitch : 0;
}

void drawPopup(Kit& kit, const PictureSlots& slots, const Font& small, const PopupText& popup) {
    using regions::N_POPUP;
    const int x = (kit.windowWidth() - N_POPUP.width()) / 2, y = (kit.windowHeight() - N_POPUP.height()) / 2;
    const Box shadow = boxOf(x + kShadowOffset, y + kShadowOffset, N_POPUP.width(), N_POPUP.height());
    kit.fillRect(shadow.left, shadow.top, shadow.right, shadow.bottom, 0, 0, 0, 0.4f);
    if (slots[kSecondSheet].picture) {
        blitRegion(kit, slots[kSecondSheet].picture, N_POPUP, x, y);
    } else {
        drawPlainFrame(kit, boxOf(x, y, N_POPUP.width(), N_POPUP.height()));
        kit.setTint(1, 1, 1, 1);
    }
    drawTextCentred(kit, small, popup.title, 0, kit.windowWidth(), y + kTitleTop, 0);
    drawTextBox(kit, small, popup.text, x + kTextLeft, x + kTextLeft + kPopupTextWidth, y + kTextTop, 0, 0,
                kPopupLineGap);
}

void drawPopup(Kit& kit, const PictureSlots& slots, const Font& small, PopupId id, const Career& career) {
    drawPopup(kit, slots, small, popupText(id, career));
}

}  // namespace sh
