#pragma once
// The framed message windows chosen by number (popupId 1..20), drawn over the screen and closed
// by any click. Each screen names its F1 window in its handlers; the notices above them are in
// notices.h.

#include <string>

#include "engine/kit.h"
#include "shell/font.h"
#include "shell/pictures.h"
#include "shell/popup_id.h"
#include "shell/text_place.h"
#include "world/records.h"

namespace sh {

// The window on the screen; the title on its bar and the text below, inside the gold border.
inline constexpr Region kPopupWindow = placedArea(regions::N_POPUP, regions::N_POPUP, 160, 180);
inline constexpr TextPlace kPopupTitlePlace = lineIn(
    {kPopupWindow.left + 2, kPopupWindow.top + 2, kPopupWindow.right - 2, kPopupWindow.top + 27}, kPopupWindow.top + 8);
inline constexpr TextPlace kPopupTextPlace =
    wrappedIn({kPopupWindow.left + 3, kPopupWindow.top + 29, kPopupWindow.right - 3, kPopupWindow.bottom - 3},
              kPopupWindow.left + 10, kPopupWindow.right - 15, kPopupWindow.top + 30, 3);

struct PopupText {
    std::string title;
    std::string text;
};

// The title and text of popup `id`, with the career's current values filled in (the weeks to
// wait in AttitudeWait, the condition in the injury windows). Empty for an id outside 1..20.
PopupText popupText(PopupId id, const Career& career);

// The wrapped text's width and line gap, and how many lines of the small font its box holds.
inline constexpr int kPopupTextWidth = kPopupTextPlace.right - kPopupTextPlace.left;
inline constexpr int kPopupLineGap = kPopupTextPlace.lineGap;
int popupTextLines(const Font& small);

// Shadow, frame from the second sheet, title and wrapped text, centred on the window (the
// launcher's is smaller than the game's). Without the second sheet (the launcher and the title
// load none) the frame is drawn plain.
void drawPopup(Kit& kit, const PictureSlots& slots, const Fonts& fonts, const PopupText& popup);
void drawPopup(Kit& kit, const PictureSlots& slots, const Fonts& fonts, PopupId id, const Career& career);

}  // namespace sh
