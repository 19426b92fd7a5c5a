#pragma once
// Where the end of the career writes its verdict (the text-fit table lays it out there too).

#include "shell/text_place.h"

namespace sh {

// Under the stadium, on the dark band of the picture.
inline constexpr TextPlace kCareerVerdictPlace = wrappedIn(regions::E_VERDICT, 35, 600, 420, 4);

}  // namespace sh
