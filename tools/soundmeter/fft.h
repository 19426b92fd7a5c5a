#pragma once
// In-place radix-2 FFT for the meter's spectra.

#include <complex>
#include <vector>

namespace meter {

// `data.size()` must be a power of two.
void fft(std::vector<std::complex<double>>& data);

// Power spectrum (bins 0 .. n/2) of `n` samples from `at` through a Hann window; samples past the
// end count as silence.
std::vector<double> powerSpectrum(const std::vector<float>& samples, std::size_t at, std::size_t n);

}  // namespace meter
