// libvorbisenc driven block by block into an Ogg stream held in memory.
#include "tools/bake/vorbis_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace bake {

namespace {

// A fixed serial instead of a random one keeps identical samples giving identical bytes.
constexpr int kStreamSerial = 0x50435242;
// Frames per write call; the last call takes the remainder.
constexpr int kFramesPerWrite = 4096;

// A page goes out as its header bytes followed by its body bytes.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Info and comment are set up in the constructor and always cleared; the dsp, block and stream
// states exist only after a successful start, which started_ records so the destructor clears only
// what was set up.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(int channels, int sampleRate, float quality, std::vector<uint8_t>& out) {
        // On refusal nothing else is initialised yet and started_ stays false.
        if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
            return false;
        }
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
        started_ = true;
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        // The three header packets must open the stream; flushing puts them on their own pages
        // before any audio page.
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            appendPage(out, page);
        }
        return true;
    }

    // Hands `frames` frames to the encoder (0 ends the stream) and collects pages.
    void write(const float* samples, int frames, int channels, std::vector<uint8_t>& out) {
        // The encoder takes one array per channel, so the interleaved frames are split channel by
        // channel.
        if (frames > 0) {
            float** channelBuffers = vorbis_analysis_buffer(&dsp_, frames);
            for (int frame = 0; frame < frames; ++frame) {
                for (int channel = 0; channel < channels; ++channel) {
                    channelBuffers[channel][frame] = samples[frame * channels + channel];
                }
            }
        }
        // A zero count marks the end of the stream, so the following drain also yields the last
        // packets and pages.
        vorbis_analysis_wrote(&dsp_, frames);
        drain(out);
    }

private:
    void drain(std::vector<uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        // Each ready block is analysed, passed through the bitrate manager and its packets paged;
        // pageout returns only full pages, so the final partial page appears once the end is
        // signalled.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    appendPage(out, page);
                }
            }
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool started_ = false;
};

}  // namespace

std::vector<uint8_t> encodeVorbis(const std::vector<float>& samples, int channels, int sampleRate, float quality) {
    std::vector<uint8_t> out;
    Encoder encoder;
    if (!encoder.start(channels, sampleRate, quality, out)) {
        return {};
    }
    // Example: 18000 stereo samples are 9000 frames, written as 4096, 4096 and 808; samples that
    // do not fill a whole frame are dropped by the division.
    const auto totalFrames = static_cast<int>(samples.size() / channels);
    for (int frame = 0; frame < totalFrames; frame += kFramesPerWrite) {
        const int frames = std::min(kFramesPerWrite, totalFrames - frame);
        encoder.write(samples.data() + static_cast<size_t>(frame) * channels, frames, channels, out);
    }
    // Must follow all data writes: this zero-frame write closes the stream.
    encoder.write(nullptr, 0, channels, out);
    return out;
}

}  // namespace bake
