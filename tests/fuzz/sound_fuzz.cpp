// Feeds arbitrary bytes to the sound decoders (WAV when they start with RIFF, else Ogg Vorbis) and
// streams them the way the music plays. Checks: a refusal says why; a decoded sound has a rate the
// game plays, whole stereo frames and no more than the sample limit; a stream never hands out
// more frames than asked for, and after a rewind plays the same frames again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/sound_decode.h"

namespace {

void expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "sound fuzz: %s\n", what);
    std::abort();
}

constexpr int kChunks = 48;  // reads per pass: enough to cross several pages of a small file

void checkDecode(std::span<const std::uint8_t> bytes) {
    std::string reason;
    const bool wav = bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
    const auto pcm = wav ? sh::decodeWav(bytes, &reason) : sh::decodeOgg(bytes, &reason);
    if (!pcm) {
        expect(!reason.empty(), "a refusal without a reason");
        return;
    }
    expect(pcm->rate >= sh::kMinSampleRate && pcm->rate <= sh::kMaxSampleRate, "rate");
    expect(pcm->samples.size() % 2 == 0, "half a frame");
    expect(pcm->frames() <= sh::kMaxSampleFrames, "longer than a sample may be");
    if (!wav) expect(sh::isOggVorbis(bytes), "decoded but not Ogg Vorbis");
}

// One pass of reads of varying sizes; returns every frame read.
std::vector<std::int16_t> playPass(sh::OggStream& stream) {
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> chunk;
    for (int i = 0; i < kChunks; ++i) {
        const std::size_t want = 1 + (static_cast<std::size_t>(i) * 997) % 3000;
        chunk.assign(want * 2 + 2, 0x5A5A);
        const std::size_t got = stream.read(chunk.data(), want);
        expect(got <= want, "more frames than asked for");
        expect(chunk[want * 2] == 0x5A5A && chunk[want * 2 + 1] == 0x5A5A, "written past the frames asked for");
        heard.insert(heard.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * 2));
        if (got == 0) break;
    }
    return heard;
}

void checkStream(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    const auto stream = sh::OggStream::open(bytes);
    if (!stream) return;
    expect(stream->rate() >= sh::kMinSampleRate && stream->rate() <= sh::kMaxSampleRate, "stream rate");
    const std::vector<std::int16_t> first = playPass(*stream);
    stream->rewind();
    const std::vector<std::int16_t> second = playPass(*stream);
    expect(first == second, "a rewound stream plays other frames");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkDecode(std::span<const std::uint8_t>(data, size));
    checkStream(data, size);
    (void)sh::oggDurationMs(std::span<const std::uint8_t>(data, size));
    return 0;
}
