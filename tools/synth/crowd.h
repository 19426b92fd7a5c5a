#pragma once
// Crowd sounds: many voices through vowel formants, hand claps, whistles and a noise bed, mixed
// into one-shot reactions (roar, boos, "ooh" and applause) or the looping stadium atmosphere.

#include <vector>

#include "curve.h"
#include "dsp.h"
#include "params.h"

namespace synth {

struct VoiceChoir {
    int count = 0;
    double pitchLo = 150, pitchHi = 300;  // base pitch of each voice, Hz
    std::vector<double> formants;         // vowel formant centres, Hz
    Curve pitch{1.0};                     // pitch ratio over time, shared by every voice
    Curve level{1.0};                     // loudness over time
    double vibrato = 0.01;                // relative depth
    double onsetJitter = 0.1;             // seconds a voice may come in late
    double breath = 0.3;                  // share of noise in each voice
    double panSpread = 0.0;               // 0 centred .. 1 voices spread over the whole stereo field
};

void addChoir(Audio& out, const VoiceChoir& choir, double gain, Noise& noise);
// Claps at `density` per second (a curve), each a short band of noise.
void addApplause(Audio& out, const Curve& density, double gain, Noise& noise);
// Finger whistles starting between `from` and `to` seconds.
void addWhistles(Audio& out, int count, double from, double to, double gain, Noise& noise);
// Band-limited rumble of the whole stand following `level`.
void addNoiseBed(Audio& out, const Curve& level, double lowHz, double highHz, double gain, Noise& noise);
// `talkers` people chatting: phrases of syllables whose vowels and pitches keep moving.
void addTalk(Audio& out, int talkers, double gain, Noise& noise);
// Mixes a reverberated copy in, `mix` 0..1.
void addRoom(Audio& out, double mix, double size, std::uint32_t seed);

// kind = crowd: a one-shot crowd reaction described by its parameters.
Audio renderCrowd(const Params& p);
// kind = stadium: the match atmosphere, rendered as a seamless loop.
Audio renderStadium(const Params& p);

}  // namespace synth
