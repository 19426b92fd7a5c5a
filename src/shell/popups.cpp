/*
 * Turns a popup number into title and text and draws any such pair in a framed window. `popupText`
 * looks the number up in a fixed table and fills in career values; `drawPopup` centres the window,
 * then paints shadow, frame, title and text in that order. The frame comes from the second sheet
 * when that slot is loaded and from flat rectangles and lines otherwise. Windows whose words are
 * made elsewhere use the `drawPopup` that takes a `PopupText`.
 */
#include "shell/popups.h"

#include <array>
#include <cstdio>

#include "shell/layout.h"
#include "shell/picture_regions.h"
#include "shell/picture_slots.h"

namespace sh {

namespace {

// Position in the table is the popup number less one, so entries can't be reordered or left out
// without renumbering `PopupId`. Three of them are used as printf formats, and there a literal
// percent sign must be written "%%".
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

// The result is cut at 511 characters, so a longer format would lose its end. `format` must take
// exactly one int.
std::string formatted(const char* format, int value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

PopupText popupText(PopupId id, const Career& career) {
    const int number = popupNumber(id);
    // Guards the table index: None (0) and the notices (21 and 22) have no entry and give two
    // empty strings.
    if (number < 1 || number > kPopupCount) return {};
    const PopupEntry& e = kPopups[number - 1];
    // Copied as it stands, without formatting; a "%d" added to another entry would show literally
    // unless that id is also handled below.
    PopupText out{e.title, e.text};
    if (id == PopupId::AttitudeWait) out.title = formatted(e.title, career.attitudeWait);
    // With a condition of 40, "%d%%" becomes "40%".
    if (id == PopupId::SlightInjury || id == PopupId::SeriousInjury) out.text = formatted(e.text, career.condition);
    return out;
}

namespace {

constexpr int kShadowOffset = 5, kTitleBarHeight = 26;

// The look of the painted frame in flat colours: dark body, red title bar, gold edge.
void drawPlainFrame(Kit& kit, const Region& w) {
    // Whole-number edges serve the fills; the outline further down needs fractions, hence floats.
    const float left = static_cast<float>(w.left), top = static_cast<float>(w.top);
    const float right = static_cast<float>(w.right), bottom = static_cast<float>(w.bottom);
    kit.fillRect(left, top, right, bottom, 0.05f, 0.08f, 0.13f, 1);
    // Painted over the top 26 pixels of the body, so it has to follow the body's fill.
    kit.fillRect(left, top, right, top + kTitleBarHeight, 0.62f, 0.09f, 0.09f, 1);
    // The outline runs half a pixel inside the rectangle: a left edge at 160 is drawn at 160.5 and
    // a right edge at 480 at 479.5, which keeps it within the window's area.
    const float l = left + 0.5f, t = top + 0.5f, r = right - 0.5f, b = bottom - 0.5f;
    // Four sides in a ring, each starting at the corner where the one before ended: top, right,
    // bottom, left.
    for (const auto& [x1, y1, x2, y2] :
         {std::array{l, t, r, t}, std::array{r, t, r, b}, std::array{r, b, l, b}, std::array{l, b, l, t}})
        kit.drawLine(x1, y1, x2, y2, 0.91f, 0.67f, 0.12f, 1);
}

// Both corners shift by the same amount, so the size is kept.
constexpr Region moved(const Region& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// The frame, the text's left and right limits and its first line must move together, or the text
// would wrap or start outside its box. The place is taken by value, so the shared constants stay
// as they are.
TextPlace moved(TextPlace place, int dx, int dy) {
    place.frame = moved(place.frame, dx, dy);
    place.left += dx;
    place.right += dx;
    place.y += dy;
    return place;
}

}  // namespace

int popupTextLines(const Font& small) {
    const int pitch = small.lineHeight() + kPopupLineGap;
    return pitch > 0 ? (kPopupTextPlace.frame.bottom - kPopupTextPlace.y + kPopupLineGap) / pitch : 0;
}

void drawPopup(Kit& kit, const PictureSlots& slots, const Fonts& fonts, const PopupText& popup) {
    // The window's places are those of the 640 x 480 game screen, moved to the middle of a window
    // of another size.
    const int dx = (kit.windowWidth() - kLayoutScreenWidth) / 2, dy = (kit.windowHeight() - kLayoutScreenHeight) / 2;
    // The offsets are negative in a window smaller than the game screen: a width of 400 gives dx =
    // -120. Everything below uses the same pair, which keeps shadow, frame and text aligned.
    const Region w = moved(kPopupWindow, dx, dy);
    // Drawn before the frame, which then hides all but a strip of 5 pixels along the right and
    // bottom.
    kit.fillRect(w.left + kShadowOffset, w.top + kShadowOffset, w.right + kShadowOffset, w.bottom + kShadowOffset, 0, 0,
                 0, 0.4f);
    // Decided at each draw from the slot itself, so the painted frame appears as soon as the sheet
    // is loaded, without any flag to keep in step.
    if (slots[kSecondSheet].picture) {
        blitRegion(kit, slots[kSecondSheet].picture, regions::N_POPUP, w.left, w.top);
    } else {
        drawPlainFrame(kit, w);
        // Full white and opaque before the title and text are drawn.
        kit.setTint(1, 1, 1, 1);
    }
    drawInPlace(kit, fonts, moved(kPopupTitlePlace, dx, dy), popup.title);
    drawInPlace(kit, fonts, moved(kPopupTextPlace, dx, dy), popup.text);
}

void drawPopup(Kit& kit, const PictureSlots& slots, const Fonts& fonts, PopupId id, const Career& career) {
    // For an id without a table entry this still draws the frame, with nothing written in it.
    drawPopup(kit, slots, fonts, popupText(id, career));
}

}  // namespace sh
