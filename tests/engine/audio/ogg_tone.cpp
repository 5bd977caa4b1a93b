// Encodes a sine tone with libvorbisenc, the same way the asset baker does.
#include "tests/engine/audio/ogg_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <vorbis/vorbisenc.h>

namespace TAV::testing {

namespace {

// The VBR quality passed to vorbis_encode_init_vbr.
constexpr float kQuality = 0.4f;
// The number of frames each analysis buffer is asked for; the last block of a tone may be shorter.
constexpr int kFramesPerBlock = 1024;
constexpr float kTwoPi = 6.283185307f;

// Owns the libvorbis and libogg state and gathers finished Ogg pages in bytes_; a caller fills
// buffer(n), calls write(n), repeats, and then calls finish() once.
class VorbisEncoder {
public:
    VorbisEncoder(int channels, int sampleRate) {
        vorbis_info_init(&info_);
        vorbis_encode_init_vbr(&info_, channels, sampleRate, kQuality);
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // A single logical stream, so the fixed serial number 1 is enough.
        ogg_stream_init(&stream_, 1);
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        ogg_page page;
        // The three header packets are flushed onto their own pages before any audio page.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
    }

    // Clears the state in the reverse order of its initialisation.
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    // Gives one float array per channel, room for frames samples, which must be filled before
    // write(frames).
    float** buffer(int frames) { return vorbis_analysis_buffer(&dsp_, frames); }

    // frames == 0 ends the stream.
    void write(int frames) {
        vorbis_analysis_wrote(&dsp_, frames);
        // Each finished block is analysed and its packets go into the stream; pageout gives only
        // full pages, so the rest waits for the flush in finish().
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    append(page);
                }
            }
        }
    }

    std::vector<uint8_t> finish() {
        write(0);
        ogg_page page;
        // Flushes the partly filled last page that pageout held back.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
        // Moves the bytes out, leaving the encoder with nothing to give.
        return std::move(bytes_);
    }

private:
    // An Ogg page on disk is its header bytes followed by its body bytes.
    void append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint8_t> encodeTone(const ToneSpec& tone) {
    VorbisEncoder encoder(tone.channels, tone.sampleRate);
    // For example, 0.1 s at 44100 Hz gives 4410 frames, written as four blocks of 1024 and one of
    // 314.
    const int totalFrames = static_cast<int>(std::lround(tone.seconds * tone.sampleRate));
    for (int first = 0; first < totalFrames; first += kFramesPerBlock) {
        const int frames = std::min(kFramesPerBlock, totalFrames - first);
        float** channels = encoder.buffer(frames);
        for (int i = 0; i < frames; ++i) {
            const int frame = first + i;
            // Frames before totalFrames / 2 (2205 in the example) take the first amplitude, the
            // rest the second.
            const float amplitude = frame < totalFrames / 2 ? tone.firstHalfAmplitude : tone.secondHalfAmplitude;
            // The phase comes from the absolute frame, so consecutive blocks join without a jump,
            // and every channel gets the same sample.
            const float value = amplitude * std::sin(kTwoPi * tone.frequency * frame / tone.sampleRate);
            for (int channel = 0; channel < tone.channels; ++channel) {
                channels[channel][i] = value;
            }
        }
        encoder.write(frames);
    }
    return encoder.finish();
}

}  // namespace TAV::testing
