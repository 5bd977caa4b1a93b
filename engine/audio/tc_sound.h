// TC_SOUND: one Ogg Vorbis sound played on at most one OpenAL source. A
// preloaded sound is decoded whole into one buffer when it is created; a
// streamed one is decoded into two 48000-byte buffers that the audio pump
// refills while it plays. Sounds are made and destroyed by TC_SOUND_MANAGER.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/vorbis_memory_stream.h"

struct OggVorbis_File;
struct vorbis_comment;
struct vorbis_info;

namespace TAV {

// A streamed sound keeps this many bytes of PCM per buffer, two buffers.
inline constexpr int kStreamBufferBytes = 48000;
// Creation failed: the bytes are not a playable Ogg Vorbis stream.
inline constexpr int kSoundCannotDecode = -112;

class TC_SOUND {
public:
    ~TC_SOUND();
    TC_SOUND(const TC_SOUND&) = delete;
    TC_SOUND& operator=(const TC_SOUND&) = delete;

    // Starts the sound on a free source. Without a device, or while all
    // sixteen sources are live, nothing happens and the sound stays stopped.
    // Returns true only when it was playing already.
    bool play();
    // Frees the source and rewinds, so the next play starts at the beginning.
    void stop();
    void restart();

    // A source is attached, the sound was started and the source reports playing.
    bool isPlaying() const;
    bool hasSource() const;
    // Gain 0..1, applied to the attached source at once and kept for the
    // sources of later plays, which start at it rather than at full gain.
    void setGain(float gain);
    // The gain the source plays at; the kept gain when there is no source.
    float gain() const;

    // Seconds the pump has advanced this sound since it was played.
    float playTime() const;
    // Length of the whole stream in seconds.
    float totalTime() const;

    // Counted down in game time by the pump; the sound plays when it runs out.
    void setStartDelay(float seconds);
    float startDelay() const { return startDelay_; }
    void setLooped(bool looped) { looped_ = looped; }
    bool preloaded() const { return preloaded_; }
    int channels() const;
    int sampleRate() const { return sampleRate_; }

private:
    friend class TC_SOUND_MANAGER;

    TC_SOUND();
    // 1, or -112 when the bytes cannot be decoded.
    int open(const uint8_t* data, size_t size, bool preloaded);
    int openDecoder();
    void rememberContext();
    int preparePreloadedBuffer();
    // Once per pump tick, under the audio lock.
    void update();
    void updatePreloaded();
    void updateStreamed();
    bool refillProcessedBuffer();

    bool startSource();
    bool queueFreshStreamBuffers();
    // Decodes up to one buffer size of PCM: the bytes decoded, 0 at the end of
    // the stream, or the decoder's negative error.
    long decodePcm();
    bool uploadPcm(ALuint buffer, long bytes);
    void rewindDecoder();
    void deleteSource();
    void deleteStreamBuffers();
    bool sourceReportsPlaying() const;

    int bufferSize_ = 0;
    std::unique_ptr<OggVorbis_File> decoder_;
    bool decoderOpen_ = false;
    std::vector<char> pcm_;
    float playTime_ = 0.0f;
    vorbis_comment* comment_ = nullptr;
    vorbis_info* info_ = nullptr;
    VorbisMemoryStream stream_;
    // The Ogg Vorbis bytes when the sound owns them (made from a repository record).
    std::vector<uint8_t> ownedBytes_;
    ALenum format_ = AL_FORMAT_STEREO16;
    ALuint source_ = 0;
    ALuint bufferA_ = 0;
    ALuint bufferB_ = 0;
    int sampleRate_ = 0;
    bool preloaded_ = false;
    bool playing_ = false;
    bool looped_ = false;
    float gain_ = 1.0f;
    // A streamed sound has decoded its last bytes and is draining its queue.
    bool streamEnded_ = false;
    float startDelay_ = 0.0f;
    ALCcontext* context_ = nullptr;
};

}  // namespace TAV
