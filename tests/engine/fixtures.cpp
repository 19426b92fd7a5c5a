/*
 * Makes the files that tests feed to the engine, so no sound samples have to be stored. The WAV is
 * put together in memory and saved through writeBytes, while the Ogg file is encoded with
 * libvorbis and written page by page as the encoder yields them. Both sounds are a mono 440 Hz
 * sine. A failed assertion here returns only from the helper, so the calling test carries on
 * unless it checks for that.
 */
#include "fixtures.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

namespace sh::test {

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

void writeWav(const std::string& path, int rate, int frames) {
    std::vector<std::uint8_t> b;
    // Appends the low n bytes of v, lowest first, as RIFF requires: put(0x1234, 2) adds 34 then 12
    // in hex.
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto dataSize = static_cast<std::uint32_t>(frames * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // This size leaves out the 8 bytes up to and including itself: 44 header bytes less 8, plus
    // the samples. 100 frames give 236.
    put(36 + dataSize, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(dataSize, 4);
    // Going through int16_t keeps negative samples in two's complement, so -1 is stored as FF FF.
    for (int i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(10000 * std::sin(i * 2 * M_PI * 440 / rate))), 2);
    writeBytes(path, b);
}

void writeOgg(const std::string& path, int rate, double seconds) {
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.1f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    auto writePage = [&](const ogg_page& page) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
    };
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    // Flushing ends the page after the three headers, because Vorbis audio must begin on a fresh
    // one.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) writePage(page);
    const int total = static_cast<int>(rate * seconds);
    // Runs once more after the last sample, with chunk 0, to tell the encoder to finish. For 2500
    // samples the chunks are 1024, 1024, 452 and 0.
    for (int done = 0; done <= total;) {
        const int chunk = std::min(1024, total - done);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, chunk);
            for (int i = 0; i < chunk; ++i)
                buffer[0][i] = 0.3f * static_cast<float>(std::sin((done + i) * 2 * M_PI * 440 / rate));
        }
        vorbis_analysis_wrote(&dsp, chunk);  // 0 marks the end
        done += chunk > 0 ? chunk : 1;
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) writePage(page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page)) writePage(page);
    std::fclose(file);
    // Torn down in reverse order of use; info goes last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

}  // namespace sh::test
