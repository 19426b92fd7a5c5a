#pragma once
// Programme loudness after ITU-R BS.1770-4: K-weighted mean square in 400 ms blocks every 100 ms,
// gated at -70 LUFS and 10 LU below the ungated mean. Channels are summed with weight 1 (left and
// right); a mono buffer is one channel. A sound shorter than one block counts as one block padded
// with silence, which is how a short effect adds up in the ear next to a longer one.

#include <vector>

namespace synth {

constexpr double kSilentLufs = -200.0;

// Loudness of a K-weighted mean square summed over the channels.
double lufsOf(double power);

class LoudnessMeter {
public:
    LoudnessMeter(int rate, const std::vector<float>& left, const std::vector<float>& right);

    double integrated() const;
    double maxMomentary() const;  // loudest 400 ms block
    // The loudest `seconds` window stepped every 100 ms (3 s is the short-term loudness).
    double maxOver(double seconds) const;
    // Ungated loudness of the span [from, to) seconds.
    double span(double from, double to) const;

private:
    double power(std::size_t first, std::size_t last) const;  // mean square over frames [first, last)
    int rate_;
    std::vector<double> energy_;  // running sum of the K-weighted squares, both channels
};

}  // namespace synth
