#pragma once
// Plays a score with the synthesizer's own instruments into a stereo buffer.

#include "dsp.h"
#include "score.h"

namespace synth {

// A looping score comes out exactly lengthBeats long with its ringing tail folded onto its start;
// a one-shot keeps `tail` seconds after the last bar and fades to silence.
Audio renderScore(const Score& score);

}  // namespace synth
