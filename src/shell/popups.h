#pragma once
// The framed message windows chosen by number (popupId 1..20), drawn over the screen and closed
// by any click. Each screen names its F1 window in its handlers; the notices above them are in
// notices.h.

#include <string>

#include "engine/kit.h"
#include "shell/font.h"
#include "shell/pictures.h"
#include "shell/popup_id.h"
#include "world/records.h"

namespace sh {

struct PopupText {
    std::string title;
    std::string text;
};

// The title and text of popup `id`, with the career's current values filled in (the weeks to
// wait in AttitudeWait, the condition in the injury windows). Empty for an id outside 1..20.
PopupText popupText(PopupId id, const Career& career);

// The text box inside the window: its width, the gap between lines, and how many lines fit.
constexpr int kPopupTextWidth = 295;
constexpr int kPopupLineGap = 3;
int popupTextLines(const Font& small);

// Shadow, frame from the second sheet, title and wrapped text, centred on the window. Without
// the second sheet (the launcher and the title load none) the frame is drawn plain.
void drawPopup(Kit& kit, const PictureSlots& slots, const Font& small, const PopupText& popup);
void drawPopup(Kit& kit, const PictureSlots& slots, const Font& small, PopupId id, const Career& career);

}  // namespace sh
