#pragma once
// Ogg Vorbis encoding of a rendered sound (variable bit rate, fixed stream serial number, so the
// same samples always give the same file).

#include <string>

#include "dsp.h"

namespace synth {

// quality: libvorbisenc's VBR quality, -0.1 .. 1. False (with error) when encoding or writing fails.
bool writeOggVorbis(const std::string& path, const Audio& audio, double quality, std::string& error);

}  // namespace synth
