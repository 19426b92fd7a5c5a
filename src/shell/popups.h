#pragma once
// The framed message windows chosen by number (popupId 1..20), drawn over the screen and closed
// by any click, and the F1 help popup of each screen.

#include <string>

#include "engine/kit.h"
#include "shell/font.h"
#include "shell/pictures.h"
#include "shell/screen_id.h"
#include "world/records.h"

namespace sh {

constexpr int kPopupCount = 20;

struct PopupText {
    std::string title;
    std::string text;
};

// The title and text of popup `id`, with the career's current values filled in (the weeks to
// wait in 4, the condition in 16 and 17). Empty for an id outside 1..20.
PopupText popupText(int id, const Career& career);

// The F1 help popup of a screen; 0 for the screens that have none.
int helpPopupFor(ScreenId screen);

// Shadow, frame from slot 5, title and wrapped text.
void drawPopup(Kit& kit, const PictureSlots& slots, const Font& small, int id, const Career& career);

}  // namespace sh
