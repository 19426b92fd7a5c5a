#pragma once
// The instruments of the scores. Each writes one note into a mono scratch voice; the mixer pans it.

#include <vector>

#include "dsp.h"
#include "score.h"

namespace synth {

// Seconds the note keeps sounding after its written length (release and decay).
double ringTime(Part part);

// Renders one note of `seconds` written length into `voice` (already sized to the written length
// plus ringTime), at sample rate `rate`.
void playNote(Part part, const std::string& lead, double hz, double seconds, double velocity, int rate,
              std::vector<float>& voice, Noise& noise);

}  // namespace synth
