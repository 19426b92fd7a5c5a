/*
 * Computes power spectra: powerSpectrum windows the samples, fft transforms them in place, and the
 * squared magnitudes come back. The result is not divided by n, so compare only ratios or spectra
 * of the same length.
 */
#include "fft.h"

#include <cmath>
#include <utility>

namespace meter {

void fft(std::vector<std::complex<double>>& data) {
    const std::size_t n = data.size();
    // j runs through the bit-reversed indices by carrying from the top bit down: for n = 8, i = 1,
    // 2, 3 gives j = 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // The test swaps a pair once; without it the second visit would undo the first.
        if (i < j) std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * M_PI / static_cast<double>(length);
        const std::complex<double> unit(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w(1, 0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = data[start + k], b = data[start + k + length / 2] * w;
                data[start + k] = a + b;
                data[start + k + length / 2] = a - b;
                w *= unit;
            }
        }
    }
}

std::vector<double> powerSpectrum(const std::vector<float>& samples, std::size_t at, std::size_t n) {
    std::vector<std::complex<double>> data(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n));
        const double v = at + i < samples.size() ? samples[at + i] : 0.0;
        data[i] = v * hann;
    }
    fft(data);
    std::vector<double> power(n / 2 + 1);
    for (std::size_t k = 0; k <= n / 2; ++k) power[k] = std::norm(data[k]);
    return power;
}

}  // namespace meter
