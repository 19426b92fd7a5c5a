#pragma once
// Decoding of sound files into 16-bit stereo samples, and an Ogg Vorbis stream read from memory
// for the music.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sh {

struct Pcm {
    int rate = 0;                       // frames per second
    std::vector<std::int16_t> samples;  // interleaved left, right
    std::size_t frames() const { return samples.size() / 2; }
};

// Sound files the game reads are at most this long on disk, and a sample decodes to at most this
// many frames (about 95 s at 44.1 kHz) at a rate of 1 000 to 384 000 Hz.
constexpr std::size_t kMaxSoundFileBytes = std::size_t{32} << 20;
constexpr std::size_t kMaxSampleFrames = std::size_t{1} << 22;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;

// A damaged stream (a hole in the data, a bad link) or one past the limits gives nothing, with
// the reason in `reason` when one is given.
std::optional<Pcm> decodeOgg(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
std::optional<Pcm> decodeWav(std::span<const std::uint8_t> bytes,
                             std::string* reason = nullptr);  // 8/16-bit PCM, mono or stereo
// Ogg Vorbis or WAV, told apart by the file's first bytes. A file that is missing, too big or
// damaged is refused (refusals.h).
std::optional<Pcm> decodeSoundFile(const std::string& path);

// The whole music file for streaming, when it is Ogg Vorbis at a rate the game plays; otherwise
// nothing, and the file is refused (refusals.h).
std::shared_ptr<const std::vector<std::uint8_t>> readMusicFile(const std::string& path);

bool isOggVorbis(std::span<const std::uint8_t> bytes);
// Length of an Ogg Vorbis stream without decoding it; nothing when it is not one.
std::optional<std::uint32_t> oggDurationMs(std::span<const std::uint8_t> bytes);

// Streams an Ogg Vorbis file held in memory. Not thread-safe: one thread reads it at a time.
class OggStream {
public:
    // Null when the data is not Ogg Vorbis or its rate is outside the sample rates above.
    static std::unique_ptr<OggStream> open(std::shared_ptr<const std::vector<std::uint8_t>> data);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int rate() const { return rate_; }
    // Fills up to `frames` stereo frames; returns how many were written (0 at the end).
    std::size_t read(std::int16_t* out, std::size_t frames);
    void rewind();

private:
    OggStream() = default;
    struct State;
    std::unique_ptr<State> state_;
    int rate_ = 0;
};

}  // namespace sh
