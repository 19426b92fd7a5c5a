#include "engine/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace sh {

int AudioMix::addVoice() {
    voices_.emplace_back();
    return static_cast<int>(voices_.size()) - 1;
}

void AudioMix::startMusic(std::unique_ptr<OggStream> stream, const void* owner, float gain, bool loop) {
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
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(bus_[i], -32768.0f, 32767.0f));
}

void AudioMix::mixVoice(Voice& v, std::vector<float>& bus, std::size_t frames) {
    if (!v.active || !v.pcm || v.pcm->frames() == 0) return;
    const auto length = static_cast<double>(v.pcm->frames());
    for (std::size_t i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) {
                v.active = false;
                return;
            }
            v.position = std::fmod(v.position, length);
        }
        const auto at = static_cast<std::size_t>(v.position) * 2;
        bus[i * 2] += v.pcm->samples[at] * v.gain;
        bus[i * 2 + 1] += v.pcm->samples[at + 1] * v.gain;
        v.position += v.step;
    }
}

// Decodes more music when the buffer runs dry; at the end rewinds or stops.
bool AudioMix::refill(MusicChannel& m) {
    m.buffer.resize(4096 * 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        m.frames = m.stream->read(m.buffer.data(), 4096);
        if (m.frames > 0) return true;
        if (!m.loop) break;
        m.stream->rewind();
    }
    m.playing = false;
    return false;
}

void AudioMix::mixMusic(std::vector<float>& bus, std::size_t frames) {
    MusicChannel& m = music_;
    if (!m.playing || !m.stream) return;
    const double step = static_cast<double>(m.stream->rate()) / kDeviceRate;
    for (std::size_t i = 0; i < frames; ++i) {
        while (m.position >= static_cast<double>(m.frames)) {
            m.position -= static_cast<double>(m.frames);
            if (!refill(m)) return;
        }
        const auto at = static_cast<std::size_t>(m.position) * 2;
        bus[i * 2] += m.buffer[at] * m.gain;
        bus[i * 2 + 1] += m.buffer[at + 1] * m.gain;
        m.position += step;
    }
}

}  // namespace sh
