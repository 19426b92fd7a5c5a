/*
 * Encodes the samples as Vorbis and writes Ogg pages as they fill up. Samples pass from the
 * analysis buffer into blocks, from blocks into packets and from packets into pages, and
 * drainBlocks empties that chain after each chunk. The order is fixed: encoder settings, analysis
 * state, three header packets, audio, then an empty write that ends the stream. Once the file is
 * open, any failure to write deletes it, so no half-written sound is left behind.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace synth {
namespace {

constexpr int kStreamSerial = 0x5AFE;
constexpr std::size_t kBlock = 1024;

// Owns the library state, so every return path releases it.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only once dsp, block and stream are all initialised. If the encoder refuses its
    // settings, the destructor must not clear structures that were never set up.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            // Teardown runs in reverse of the set-up. The info goes last because the analysis
            // state refers to it.
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool writePages(ogg_stream_state& stream, std::FILE* file, bool flush) {
    ogg_page page;
    // A pageout yields a page only when enough data has gathered; a flush forces out what is left,
    // even a short page. Either can yield several pages, hence the loop.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) !=
                static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) !=
                static_cast<std::size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

bool drainBlocks(Encoder& e, std::FILE* file) {
    // The library chooses its own block sizes, so one chunk of samples may complete no block or
    // several.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        ogg_packet packet;
        // The bitrate manager may hold packets back, so packets are not matched one to one with
        // blocks.
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            if (!writePages(e.stream, file, false)) return false;
        }
    }
    return true;
}

}  // namespace

bool writeOggVorbis(const std::string& path, const Audio& audio, double quality, std::string& error) {
    const int channels = audio.stereo() ? 2 : 1;
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, channels, audio.rate, static_cast<float>(quality)) != 0) {
        error = "libvorbisenc refuses this rate or quality";
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "TITLE", "Safe Hands");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kStreamSerial);
    e.analysing = true;

    // Opened only after the encoder has accepted rate and quality, so refused settings leave an
    // existing file untouched.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentPacket);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The flush ends the header page here, because Vorbis in Ogg requires audio to begin on a
    // fresh page.
    bool ok = writePages(e.stream, file.get(), true);

    for (std::size_t at = 0; ok && at < audio.frames(); at += kBlock) {
        // The last chunk takes what remains: 2500 frames go in as 1024, 1024 and 452.
        const std::size_t n = std::min(kBlock, audio.frames() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            buffer[0][i] = audio.left[at + i];
            if (channels == 2) buffer[1][i] = audio.right[at + i];
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        ok = drainBlocks(e, file.get());
    }
    if (ok) {
        vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
        ok = drainBlocks(e, file.get()) && writePages(e.stream, file.get(), true);
    }
    // Buffered bytes can still fail to reach the disk. Flushing here brings that error out while
    // it can be reported, which the automatic close cannot do.
    if (!ok || std::fflush(file.get()) != 0) {
        error = "cannot write " + path;
        // Closed before removal, since some systems, Windows among them, refuse to delete an open
        // file.
        file.reset();
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace synth
