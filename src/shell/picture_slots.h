#pragma once
// The numbered picture slots by name, and the entries of the screens' picture lists. Which screen
// loads each slot, and which entries free it, is written in that screen's list; slots 1, 11 and
// 13..99 are not used.

#include "shell/screen_id.h"

namespace sh {

enum PictureSlotId : int {
    kLauncherPicture = 0,    // gfx/launcher.png
    kTitleSheet = 2,         // gfx/select.jpg: title pictures and sprite sheet
    kMainSheet = 3,          // gfx/main.jpg: main background and sprite sheet
    kFacePicture = 4,        // gfx/gfaceN.jpg, the keeper's face
    kSecondSheet = 5,        // gfx/main2.jpg: popup frame, more buttons
    kMatchPicture = 6,       // gfx/match.jpg
    kGlovesPicture = 7,      // gfx/gloves.png
    kBallPicture = 8,        // gfx/ball.png, cells of 20 x 20
    kTvPicture = 9,          // gfx/tv.jpg
    kOfficePicture = 10,     // gfx/office.jpg
    kCareerEndPicture = 12,  // gfx/endofcareer.jpg
};

// A picture a screen loads into a slot on entry. The slot keeps it, across screens, until one of
// the entries named in freedOn frees it (entering the launcher or the title frees every slot).
struct ScreenPicture {
    PictureSlotId slot;
    const char* file;  // relative to the game folder, '\' allowed
    ScreenId freedOn[3] = {};
    short frameWidth = 0, frameHeight = 0;  // the cell drawn; 0 for the whole picture
};

// The main sheet, loaded by the career main and options screens, is freed while the match and
// the season end are shown.
inline constexpr ScreenPicture kMainSheetPicture{kMainSheet, "gfx/main.jpg", {ScreenId::Match, ScreenId::SeasonEnd}};

}  // namespace sh
