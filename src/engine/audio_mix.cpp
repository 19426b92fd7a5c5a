#include "engine/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace sh {

namespace {

// The interpolation kernel: a sinc cut off at 92 % of the lower of the two Nyquist frequencies,
// under a Kaiser window 32 taps either side. Its stopband (about -80 dB) begins at that Nyquist
// frequency, so a tone near the top of a 22 050 Hz sound leaves no mirror above 11 kHz.
constexpr int kHalfTaps = 32;
constexpr int kTaps = 2 * kHalfTaps;
constexpr int kPhases = 256;  // kernel values per tap; between them it is read linearly
constexpr double kCutoff = 0.92;
constexpr double kKaiserBeta = 8.0;
// A sound sped up beyond this keeps the widest kernel and may alias a little; the game never does.
constexpr double kMostStretch = 4.0;
constexpr std::size_t kDecodeFrames = 4096;

double besselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40 && term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

struct Kernel {
    std::vector<float> line;  // the kernel from -kHalfTaps to +kHalfTaps taps, kPhases values a tap
    // The same values by phase: row p holds the taps at line[p + j * kPhases], j = 0 .. kTaps - 1,
    // so that one output frame reads two neighbouring rows front to back.
    std::vector<float> rows;
};

const Kernel& kernel() {
    static const Kernel k = [] {
        Kernel out;
        out.line.assign(kTaps * kPhases + 2, 0.0f);
        for (int i = 1; i < kTaps * kPhases; ++i) {
            const double d = static_cast<double>(i) / kPhases - kHalfTaps, x = M_PI * kCutoff * d;
            const double sinc = d == 0 ? 1.0 : std::sin(x) / x, r = d / kHalfTaps;
            const double window = besselI0(kKaiserBeta * std::sqrt(1 - r * r)) / besselI0(kKaiserBeta);
            out.line[static_cast<std::size_t>(i)] = static_cast<float>(kCutoff * sinc * window);
        }
        out.rows.assign(static_cast<std::size_t>((kPhases + 2) * kTaps), 0.0f);
        for (int p = 0; p < kPhases + 2; ++p)
            for (int j = 0; j < kTaps; ++j) {
                const std::size_t at = static_cast<std::size_t>(p + j * kPhases);
                out.rows[static_cast<std::size_t>(p * kTaps + j)] = at < out.line.size() ? out.line[at] : 0.0f;
            }
        return out;
    }();
    return k;
}

// The kernel `d` taps from its centre.
float kernelAt(double d) {
    const std::vector<float>& line = kernel().line;
    const double x = (d + kHalfTaps) * kPhases;
    if (x <= 0 || x >= kTaps * kPhases) return 0.0f;
    const auto j = static_cast<std::size_t>(x);
    const auto frac = static_cast<float>(x - static_cast<double>(j));
    return line[j] + (line[j + 1] - line[j]) * frac;
}

struct Frame {
    float left = 0, right = 0;
};

// Frames a resampled sound reaches either side of its position: sped up, the kernel widens so that
// it also cuts at the device's Nyquist frequency.
double stretchOf(double step) { return std::clamp(step, 1.0, kMostStretch); }
long reachOf(double step) { return step == 1.0 ? 0 : static_cast<long>(std::ceil(kHalfTaps * stretchOf(step))); }

// Played at the same speed or slower, frame k = floor(position) - kHalfTaps + 1 + j takes weight
// w[j]: two rows of the kernel blended by the position's fraction.
void weightsAt(double position, float* w) {
    const double phase = (1.0 - (position - std::floor(position))) * kPhases;
    const auto row = static_cast<std::size_t>(phase);
    const auto frac = static_cast<float>(phase - static_cast<double>(row));
    const float* a = &kernel().rows[row * kTaps];
    const float* b = a + kTaps;
    for (int j = 0; j < kTaps; ++j) w[j] = a[j] + (b[j] - a[j]) * frac;
}

// The sum of frames `first` .. `first + kTaps - 1` of interleaved 16-bit samples.
Frame weighted(const std::int16_t* frames, const float* w) {
    float l0 = 0, l1 = 0, r0 = 0, r1 = 0;  // two sums each keep the additions from waiting on each other
    for (int j = 0; j < kTaps; j += 2) {
        l0 += w[j] * frames[j * 2];
        r0 += w[j] * frames[j * 2 + 1];
        l1 += w[j + 1] * frames[j * 2 + 2];
        r1 += w[j + 1] * frames[j * 2 + 3];
    }
    return {l0 + l1, r0 + r1};
}

// The sound's value between its frames. `frames` holds `count` frames; `fetch(k)` gives any frame,
// also outside them (silence, or across a loop's seam).
template <class Fetch>
Frame interpolate(double position, double step, const std::vector<std::int16_t>& frames, long count,
                  const Fetch& fetch) {
    const auto base = static_cast<long>(std::floor(position));
    if (step <= 1.0) {
        float w[kTaps];
        weightsAt(position, w);
        const long first = base - kHalfTaps + 1;
        if (first >= 0 && first + kTaps <= count) return weighted(&frames[static_cast<std::size_t>(first) * 2], w);
        Frame out;
        for (int j = 0; j < kTaps; ++j) {
            const Frame f = fetch(first + j);
            out.left += f.left * w[j];
            out.right += f.right * w[j];
        }
        return out;
    }
    const double stretch = stretchOf(step), reach = kHalfTaps * stretch;
    Frame out;
    for (long k = static_cast<long>(std::floor(position - reach)) + 1; k <= static_cast<long>(position + reach); ++k) {
        const float w = kernelAt((static_cast<double>(k) - position) / stretch) / static_cast<float>(stretch);
        if (w == 0.0f) continue;
        const Frame f = fetch(k);
        out.left += f.left * w;
        out.right += f.right * w;
    }
    return out;
}

// At the same rate the frames are taken as they are.
template <class Fetch>
Frame frameAt(double position, double step, const std::vector<std::int16_t>& frames, long count, const Fetch& fetch) {
    return step == 1.0 ? fetch(static_cast<long>(position)) : interpolate(position, step, frames, count, fetch);
}

}  // namespace

int AudioMix::addVoice() {
    kernel();  // built here, on the caller's thread, not on the audio thread
    voices_.emplace_back();
    return static_cast<int>(voices_.size()) - 1;
}

void AudioMix::startMusic(std::unique_ptr<OggStream> stream, const void* owner, float gain, bool loop) {
    kernel();
    music_ = MusicChannel{};
    music_.stream = std::move(stream);
    music_.owner = owner;
    music_.gain = gain;
    music_.loop = loop;
    music_.playing = true;
}

std::unique_ptr<OggStream> AudioMix::stopMusic(const void* owner) {
    if (music_.owner != owner) return nullptr;
    auto old = std::move(music_.stream);
    music_ = MusicChannel{};
    return old;
}

void AudioMix::mixInto(std::vector<float>& bus, std::size_t frames) {
    bus.assign(frames * 2, 0.0f);
    for (Voice& v : voices_) mixVoice(v, bus, frames);
    mixMusic(bus, frames);
}

void AudioMix::render(std::int16_t* out, std::size_t frames) {
    mixInto(bus_, frames);
    limit_.process(bus_.data(), frames);
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(bus_[i], -32768.0f, 32767.0f)));
}

void AudioMix::mixVoice(Voice& v, std::vector<float>& bus, std::size_t frames) {
    if (!v.active || !v.pcm || v.pcm->frames() == 0) return;
    const std::vector<std::int16_t>& samples = v.pcm->samples;
    const auto length = static_cast<long>(v.pcm->frames());
    // A loop is read across its seam; a one-shot is silent outside itself and rings out its kernel.
    auto fetch = [&](long k) {
        if (v.loop)
            k = ((k % length) + length) % length;
        else if (k < 0 || k >= length)
            return Frame{};
        const auto at = static_cast<std::size_t>(k) * 2;
        return Frame{static_cast<float>(samples[at]), static_cast<float>(samples[at + 1])};
    };
    const auto end = static_cast<double>(length + reachOf(v.step));
    for (std::size_t i = 0; i < frames; ++i) {
        if (v.loop && v.position >= static_cast<double>(length)) v.position = std::fmod(v.position, length);
        if (!v.loop && v.position >= end) {
            v.active = false;
            return;
        }
        const Frame f = frameAt(v.position, v.step, samples, length, fetch);
        bus[i * 2] += f.left * v.gain;
        bus[i * 2 + 1] += f.right * v.gain;
        v.position += v.step;
    }
}

// Drops the frames the interpolation has left behind and decodes more; at the end of the stream
// a looping piece rewinds and runs on, so the kernel reads across the seam. False at the end.
bool AudioMix::decodeMore(MusicChannel& m, std::size_t keepBehind) {
    const auto oldest = static_cast<long>(std::floor(m.position)) - static_cast<long>(keepBehind);
    const std::size_t drop = std::min(m.frames, static_cast<std::size_t>(std::max(0L, oldest)));
    m.buffer.erase(m.buffer.begin(), m.buffer.begin() + static_cast<long>(drop * 2));
    m.frames -= drop;
    m.position -= static_cast<double>(drop);
    m.buffer.resize((m.frames + kDecodeFrames) * 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::size_t got = m.stream->read(m.buffer.data() + m.frames * 2, kDecodeFrames);
        if (got > 0) {
            m.frames += got;
            m.buffer.resize(m.frames * 2);
            return true;
        }
        if (!m.loop) break;
        m.stream->rewind();
    }
    m.buffer.resize(m.frames * 2);
    return false;
}

void AudioMix::mixMusic(std::vector<float>& bus, std::size_t frames) {
    MusicChannel& m = music_;
    if (!m.playing || !m.stream) return;
    const double step = static_cast<double>(m.stream->rate()) / kDeviceRate;
    const long reach = reachOf(step);
    auto fetch = [&](long k) {
        if (k < 0 || k >= static_cast<long>(m.frames)) return Frame{};
        const auto at = static_cast<std::size_t>(k) * 2;
        return Frame{static_cast<float>(m.buffer[at]), static_cast<float>(m.buffer[at + 1])};
    };
    for (std::size_t i = 0; i < frames; ++i) {
        while (!m.drained && static_cast<long>(m.position) + reach >= static_cast<long>(m.frames))
            m.drained = !decodeMore(m, static_cast<std::size_t>(reach) + 1);
        if (m.drained && m.position >= static_cast<double>(static_cast<long>(m.frames) + reach)) {
            m.playing = false;
            return;
        }
        const Frame f = frameAt(m.position, step, m.buffer, static_cast<long>(m.frames), fetch);
        bus[i * 2] += f.left * m.gain;
        bus[i * 2 + 1] += f.right * m.gain;
        m.position += step;
    }
}

}  // namespace sh
