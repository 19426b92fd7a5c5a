#pragma once
// The interface sounds and the ball on the gloves.

#include "dsp.h"
#include "params.h"

namespace synth {

// kind = click: a short tone burst over a band of noise, both decaying fast.
Audio renderClick(const Params& p);
// kind = blip: a soft sine whose pitch glides, for hovering.
Audio renderBlip(const Params& p);
// kind = thump: a low sine dropping in pitch, the ring of a few mid-range modes and a slap of
// noise, driven together through a soft saturation.
Audio renderThump(const Params& p);

}  // namespace synth
