#pragma once
// The game's mixer without a device: effect voices and one streamed music channel summed into
// 16-bit stereo at the device rate. The desktop kit feeds SDL from it; the sound tools play files
// through it to measure them as the player hears them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound_decode.h"

namespace sh {

constexpr int kDeviceRate = 44100;

// Loudness level 0..99 to a linear gain.
inline float gainOf(int level) { return static_cast<float>(level) / 99.0f; }

struct Voice {
    std::shared_ptr<const Pcm> pcm;
    double position = 0;  // in frames of the sample
    double step = 1;      // sample frames per device frame
    float gain = 0;
    bool loop = false;
    bool active = false;
};

struct MusicChannel {
    std::unique_ptr<OggStream> stream;
    const void* owner = nullptr;
    float gain = 0;
    bool loop = false;
    bool playing = false;
    std::vector<std::int16_t> buffer;  // decoded frames not yet mixed
    std::size_t frames = 0;
    double position = 0;
};

class AudioMix {
public:
    int addVoice();
    Voice& voice(int i) { return voices_[static_cast<std::size_t>(i)]; }

    void startMusic(std::unique_ptr<OggStream> stream, const void* owner, float gain, bool loop);
    // Stops the music when `owner` started it; hands back the stream so that it can be freed
    // outside the device lock.
    std::unique_ptr<OggStream> stopMusic(const void* owner);
    bool musicPlaying() const { return music_.playing; }

    // Sums every voice and the music into `bus` (interleaved stereo floats on the 16-bit scale).
    void mixInto(std::vector<float>& bus, std::size_t frames);
    void render(std::int16_t* out, std::size_t frames);

private:
    void mixVoice(Voice& v, std::vector<float>& bus, std::size_t frames);
    void mixMusic(std::vector<float>& bus, std::size_t frames);
    bool refill(MusicChannel& m);

    std::vector<Voice> voices_;
    MusicChannel music_;
    std::vector<float> bus_;
};

}  // namespace sh
