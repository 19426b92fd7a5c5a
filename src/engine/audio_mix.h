#pragma once
// The game's mixer without a device: effect voices and one streamed music channel summed into
// 16-bit stereo at the device rate. The desktop kit feeds SDL from it; the sound tools play files
// through it to measure them as the player hears them.
//
// A sound at another rate is resampled with a windowed-sinc interpolator, so a 22 050 Hz effect
// gains no mirrored copy of its top octave. The sum is kept in floats and passes a soft limit
// before it becomes 16-bit: overlapping sounds are turned down for a moment instead of clipping.

#include <array>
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
    std::vector<std::int16_t> buffer;  // decoded frames; the last few mixed ones stay for the interpolation
    std::size_t frames = 0;
    double position = 0;   // in frames of the buffer
    bool drained = false;  // the stream has nothing more to give
};

// A stereo-linked peak limiter looking 64 frames (1.5 ms) ahead: below the knee (-2 dBFS) the
// sound passes untouched; above it the gain eases the peak towards the ceiling (-0.5 dBFS) along
// a tanh curve and recovers over about 100 ms. Works on the 16-bit scale, in place.
class SoftLimit {
public:
    static constexpr std::size_t kLookahead = 64;
    static constexpr float kKnee = 0.794f * 32768.0f;
    static constexpr float kCeiling = 0.944f * 32768.0f;

    SoftLimit();
    void process(float* interleaved, std::size_t frames);
    // The lowest gain applied since the last reset: how hard the limit had to work.
    float lowestGain() const { return lowest_; }
    void resetLowest() { lowest_ = 1.0f; }

private:
    static float targetGain(float peak);
    float limitFrame(float target);

    std::array<float, kLookahead * 2> delay_{};  // interleaved frames waiting for their gain
    std::array<float, kLookahead + 1> targets_{};
    std::array<float, kLookahead> holds_{};
    double holdSum_ = kLookahead;
    std::size_t at_ = 0;
    std::size_t lastLow_ = 0;  // the last frame whose target was below 1
    float gain_ = 1.0f, lowest_ = 1.0f;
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

    // Sums every voice and the music into `bus` (interleaved stereo floats on the 16-bit scale),
    // before the limit.
    void mixInto(std::vector<float>& bus, std::size_t frames);
    // The device's frames: the sum through the soft limit.
    void render(std::int16_t* out, std::size_t frames);
    const SoftLimit& limit() const { return limit_; }

private:
    void mixVoice(Voice& v, std::vector<float>& bus, std::size_t frames);
    void mixMusic(std::vector<float>& bus, std::size_t frames);
    bool decodeMore(MusicChannel& m, std::size_t keepBehind);

    std::vector<Voice> voices_;
    MusicChannel music_;
    std::vector<float> bus_;
    SoftLimit limit_;
};

}  // namespace sh
