#pragma once
// What the meter measures on a sound as it leaves the mixer: peaks, the envelope of an effect,
// where its energy lies, the shape of a crowd reaction, steady tones in a bed and how much two
// passages of a piece sound alike.

#include <vector>

namespace meter {

struct Signal {
    int rate = 44100;
    std::vector<float> left, right;  // full scale is 1
    std::size_t frames() const { return left.size(); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    std::vector<float> mono() const;
};

double toDb(double power);  // 10 log10, with silence at -200 dB
double peakDb(const Signal& s);

// The trailing 20 ms mean square, stepped every millisecond, against the loudest level the sound
// holds for 50 ms. An effect starts when it comes within 20 dB of that level, reaches its body
// within 6 dB, and its last stretch (15 % of its length, 5..50 ms) shows whether it ends on its
// own decay (far below that level) or is cut.
struct Envelope {
    double onsetMs = 0, bodyMs = 0, endDb = 0;
};
Envelope envelopeOf(const Signal& s);

// Share of the energy above `hz`, in dB (0 dB: all of it).
double energyAboveDb(const Signal& s, double hz);

// Level over time: mean square in dB of `window` seconds every `hop` seconds.
std::vector<double> contourDb(const Signal& s, double window, double hop);

// The shape of a reaction on 100 ms windows: when it peaks, how long it stays within 3 dB of the
// peak, how far its last quarter lies below the peak.
struct Shape {
    double peakSeconds = 0, wallSeconds = 0, fallDb = 0;
};
Shape shapeOf(const Signal& s);

// Spectral lines between lowHz and highHz that stand 10 dB above both their shoulders in at least
// `share` of the 186 ms frames: the steady tones a listener picks out of a noisy bed.
struct Tone {
    double hz = 0, persistence = 0;
};
std::vector<Tone> steadyTones(const Signal& s, double lowHz, double highHz, double share);

// Correlation of the magnitude spectrograms (up to 5 kHz) of [a, a + length) and [b, b + length):
// 1 for two identical passages.
double passageSimilarity(const Signal& s, double a, double b, double length);

}  // namespace meter
