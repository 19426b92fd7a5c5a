/*
 * Turns Ogg Vorbis and WAV data held in memory into 16-bit stereo frames, whole for sounds or
 * piece by piece for music. Vorbisfile reads the bytes through callbacks over a MemoryFile, and
 * readFrames turns its floats into samples for both decodeOgg and OggStream. A MemoryFile and its
 * bytes must stay in place while a decoder is open on them. The functions that take a path report
 * a failure through refuseFile, while the decoders that take bytes only hand back a reason.
 */
#include "engine/sound_decode.h"

#include <cstring>

#include <vorbis/vorbisfile.h>

#include "engine/refusals.h"
#include "world/file_read.h"

namespace sh {

namespace {

// The data source behind the callbacks. The owner is null where the caller's bytes outlive the
// decoder, as in decodeOgg, and set for OggStream, which must keep its data alive between reads.
struct MemoryFile {
    std::shared_ptr<const std::vector<std::uint8_t>> owner;
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Works like fread: whole items are copied and their number returned, so 10 bytes left with size 4
// give 2 items. The subtraction cannot wrap, because this function and memSeek both keep the
// position within the data.
std::size_t memRead(void* out, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t left = file->bytes.size() - file->at;
    const std::size_t n = std::min(count, left / size);
    if (n == 0) return 0;  // also keeps an empty file's null data out of memcpy
    std::memcpy(out, file->bytes.data() + file->at, n * size);
    file->at += n * size;
    return n;
}

// Works like fseek, SEEK_SET being the case that leaves base at 0. The very end is a valid
// position; a target outside the data returns -1 and leaves the position as it was.
int memSeek(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(file->at);
    else if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(file->bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(file->bytes.size())) return -1;
    file->at = static_cast<std::size_t>(to);
    return 0;
}

long memTell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

// The null entry is the close callback: ov_clear frees the decoder's own state and leaves the
// bytes to their owner.
const ov_callbacks kMemoryCallbacks = {memRead, memSeek, nullptr, memTell};

std::optional<Pcm> refuse(std::string* reason, std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
}

bool sensibleRate(long rate) { return rate >= kMinSampleRate && rate <= kMaxSampleRate; }

std::string rateRefusal(long rate) {
    return "Ogg Vorbis at " + std::to_string(rate) + " Hz, a rate the game does not play";
}

// Reads decoded frames, turning mono into stereo and keeping at most two channels. Stops at the
// end, or at a hole in damaged data (then `damaged` is set).
std::size_t readFrames(OggVorbis_File& vf, std::int16_t* out, std::size_t frames, bool* damaged = nullptr) {
    std::size_t done = 0;
    float** pcm = nullptr;
    int section = 0;
    while (done < frames) {
        // ov_read_float may give fewer frames than asked, so the loop goes on until the request is
        // filled.
        const long got =
            ov_read_float(&vf, &pcm, static_cast<int>(std::min<std::size_t>(frames - done, 4096)), &section);
        if (got < 0 && damaged) *damaged = true;
        if (got <= 0) break;
        // A chained file can change its channel count from one link to the next, so it is looked
        // up for each block.
        const vorbis_info* info = ov_info(&vf, section);
        const int channels = info ? info->channels : 1;
        for (long i = 0; i < got; ++i, ++done) {
            for (int c = 0; c < 2; ++c) {
                const float v = pcm[channels > 1 ? c : 0][i];
                // Decoded floats can go past full scale, and converting such a value to 16 bits
                // would overflow. 0.5 becomes 16383, and -1 or less becomes -32767.
                const float clamped = v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : v);
                out[done * 2 + c] = static_cast<std::int16_t>(clamped * 32767.0f);
            }
        }
    }
    return done;
}

}  // namespace

bool isOggVorbis(std::span<const std::uint8_t> bytes) {
    MemoryFile file{nullptr, bytes, 0};
    OggVorbis_File vf;
    if (ov_test_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) return false;
    ov_clear(&vf);
    return true;
}

std::optional<std::uint32_t> oggDurationMs(std::span<const std::uint8_t> bytes) {
    MemoryFile file{nullptr, bytes, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) return std::nullopt;
    // The -1 asks for all links together, and an error comes back negative. 2.5 seconds give 2500.
    const double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    if (seconds < 0) return std::nullopt;
    return static_cast<std::uint32_t>(seconds * 1000.0);
}

std::optional<Pcm> decodeOgg(std::span<const std::uint8_t> bytes, std::string* reason) {
    MemoryFile file{nullptr, bytes, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) return refuse(reason, "not Ogg Vorbis");
    const vorbis_info* info = ov_info(&vf, -1);
    // Copied out now, because info points into vf and is gone after ov_clear.
    const long rate = info ? info->rate : 0;
    if (!sensibleRate(rate)) {
        ov_clear(&vf);
        return refuse(reason, rateRefusal(rate));
    }
    Pcm pcm;
    pcm.rate = static_cast<int>(rate);
    std::int16_t chunk[4096 * 2];
    bool damaged = false;
    // A hole ends one readFrames call but not this loop, so later frames may still be added; the
    // flag stays set and the whole sound is refused afterwards.
    while (const std::size_t got = readFrames(vf, chunk, 4096, &damaged)) {
        if (pcm.frames() + got > kMaxSampleFrames) {
            ov_clear(&vf);
            return refuse(reason, "longer than the " + std::to_string(kMaxSampleFrames) + " frames a sound may have");
        }
        pcm.samples.insert(pcm.samples.end(), chunk, chunk + got * 2);
    }
    ov_clear(&vf);
    if (damaged) return refuse(reason, "damaged Ogg Vorbis data");
    return pcm;
}

std::optional<Pcm> decodeWav(std::span<const std::uint8_t> b, std::string* reason) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return refuse(reason, "not a WAV file");
    // Reads n bytes as a little-endian number, last byte first: 44 AC 00 00 gives 0xAC44, which is
    // 44100. The caller makes sure the bytes exist.
    auto le = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
        return v;
    };
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le(at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > b.size() - body) return refuse(reason, "a WAV chunk runs past the end of the file");
        // The fields read below end at byte 16. A shorter fmt chunk is skipped like an unknown
        // one.
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            if (le(body, 2) != 1) return refuse(reason, "a compressed WAV");  // PCM only
            channels = static_cast<int>(le(body + 2, 2));
            rate = le(body + 4, 4);
            bits = static_cast<int>(le(body + 14, 2));
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            // This also refuses a data chunk with no usable fmt chunk before it, since channels is
            // still 0 then. Past this test bytesPerFrame is 1, 2 or 4, so the division is never by
            // zero.
            if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || !sensibleRate(rate))
                return refuse(reason, "a WAV of " + std::to_string(channels) + " channel(s), " + std::to_string(bits) +
                                          " bits, " + std::to_string(rate) + " Hz");
            Pcm pcm;
            pcm.rate = static_cast<int>(rate);
            const std::size_t bytesPerFrame = static_cast<std::size_t>(channels) * bits / 8;
            const std::size_t frames = size / bytesPerFrame;
            pcm.samples.resize(frames * 2);
            for (std::size_t f = 0; f < frames; ++f) {
                for (int c = 0; c < 2; ++c) {
                    const std::size_t at2 =
                        body + f * bytesPerFrame + static_cast<std::size_t>(channels > 1 ? c : 0) * (bits / 8);
                    // 8-bit samples are unsigned with silence at 128: 128 gives 0, 0 gives -32768
                    // and 255 gives 32512.
                    const int v = bits == 8 ? (b[at2] - 128) * 256 : static_cast<std::int16_t>(le(at2, 2));
                    pcm.samples[f * 2 + c] = static_cast<std::int16_t>(v);
                }
            }
            return pcm;
        }
        // An odd-sized chunk is followed by a pad byte: size 7 moves on by 8 + 7 + 1 = 16.
        at = body + size + (size & 1);
    }
    return refuse(reason, "a WAV without sound data");
}

std::optional<Pcm> decodeSoundFile(const std::string& path) {
    const FileRead read = readFileBounded(path, kMaxSoundFileBytes);
    if (!read.ok()) {
        refuseFile(path, read.refusal);
        return std::nullopt;
    }
    const std::vector<unsigned char>& bytes = read.bytes;
    if (bytes.empty()) {
        refuseFile(path, "is empty");
        return std::nullopt;
    }
    std::string why;
    const bool wav = bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
    if (!wav && !isOggVorbis(bytes)) {
        refuseFile(path, "neither Ogg Vorbis nor WAV");
        return std::nullopt;
    }
    auto pcm = wav ? decodeWav(bytes, &why) : decodeOgg(bytes, &why);
    if (!pcm) refuseFile(path, why);
    return pcm;
}

std::shared_ptr<const std::vector<std::uint8_t>> readMusicFile(const std::string& path) {
    FileRead read = readFileBounded(path, kMaxSoundFileBytes);
    if (!read.ok()) {
        refuseFile(path, read.refusal);
        return nullptr;
    }
    // Opened only to check the headers and the rate, and closed before the bytes are moved out,
    // because file looks into read.bytes.
    MemoryFile file{nullptr, read.bytes, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) != 0) {
        refuseFile(path, read.bytes.empty() ? "is empty" : "not Ogg Vorbis");
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const long rate = info ? info->rate : 0;
    ov_clear(&vf);
    if (!sensibleRate(rate)) {
        refuseFile(path, rateRefusal(rate));
        return nullptr;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(read.bytes));
}

struct OggStream::State {
    MemoryFile file;
    OggVorbis_File vf;
    bool open = false;  // false once a reopening failed: the stream reads as ended

    bool reopen() {
        // An open decoder is freed first, or its memory would leak.
        if (open) ov_clear(&vf);
        file.at = 0;
        open = ov_open_callbacks(&file, &vf, nullptr, 0, kMemoryCallbacks) == 0;
        return open;
    }
};

std::unique_ptr<OggStream> OggStream::open(std::shared_ptr<const std::vector<std::uint8_t>> data) {
    if (!data) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream);
    // Vorbisfile keeps the address of s.file, so State needs a fixed place for as long as the
    // decoder is open.
    stream->state_ = std::make_unique<State>();
    State& s = *stream->state_;
    s.file = MemoryFile{data, std::span<const std::uint8_t>(*data), 0};
    if (!s.reopen()) return nullptr;
    const vorbis_info* info = ov_info(&s.vf, -1);
    // Returning here destroys the stream, and its destructor closes the decoder.
    if (!info || !sensibleRate(info->rate)) return nullptr;
    stream->rate_ = static_cast<int>(info->rate);
    return stream;
}

OggStream::~OggStream() {
    if (state_ && state_->open) ov_clear(&state_->vf);
}

std::size_t OggStream::read(std::int16_t* out, std::size_t frames) {
    return state_->open ? readFrames(state_->vf, out, frames) : 0;
}

// Opened afresh rather than seeking to byte 0: a file with bytes before its first page (or a
// damaged one) would start elsewhere after a seek, and a loop would not play what it first did.
void OggStream::rewind() { state_->reopen(); }

}  // namespace sh
