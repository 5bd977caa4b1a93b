// Decoding, playing and streaming one sound. Every OpenAL call whose error is
// checked here stops the sound when it fails.
#include "engine/audio/tc_sound.h"

#include <climits>

#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_lock.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// A preloaded sound's buffer holds every PCM frame as 16-bit stereo.
constexpr int64_t kBytesPerPcmFrame = 4;
constexpr int kMaxSupportedChannels = 2;
// ov_read output: little-endian, 16-bit words, signed.
constexpr int kLittleEndian = 0;
constexpr int kSixteenBitWords = 2;
constexpr int kSignedSamples = 1;

bool alCallFailed() {
    return alGetError() != AL_NO_ERROR;
}

void clearAlError() {
    alGetError();
}

int seekCallback(void* stream, ogg_int64_t offset, int whence) {
    return seekMemoryStream(stream, offset, whence);
}

// Close does nothing: the bytes outlive the decoder.
ov_callbacks memoryCallbacks() {
    ov_callbacks callbacks{};
    callbacks.read_func = &readMemoryStream;
    callbacks.seek_func = &seekCallback;
    callbacks.close_func = nullptr;
    callbacks.tell_func = &tellMemoryStream;
    return callbacks;
}

}  // namespace

TC_SOUND::TC_SOUND() : decoder_(std::make_unique<OggVorbis_File>()) {}

TC_SOUND::~TC_SOUND() {
    stop();
    if (bufferA_ != 0) {
        alDeleteBuffers(1, &bufferA_);
    }
    if (decoderOpen_) {
        ov_clear(decoder_.get());
    }
}

int TC_SOUND::open(const uint8_t* data, size_t size, bool preloaded) {
    stream_ = VorbisMemoryStream{data, size, 0};
    preloaded_ = preloaded;
    if (openDecoder() != 1) {
        return kSoundCannotDecode;
    }
    const int64_t frames = ov_pcm_total(decoder_.get(), -1);
    if (preloaded && (frames <= 0 || frames * kBytesPerPcmFrame > INT_MAX)) {
        return kSoundCannotDecode;
    }
    bufferSize_ = preloaded ? static_cast<int>(frames * kBytesPerPcmFrame) : kStreamBufferBytes;
    pcm_.resize(static_cast<size_t>(bufferSize_));
    if (preloaded) {
        return preparePreloadedBuffer();
    }
    rememberContext();
    return 1;
}

void TC_SOUND::rememberContext() {
    AudioLockGuard guard;
    context_ = alcGetCurrentContext();
}

int TC_SOUND::openDecoder() {
    if (ov_open_callbacks(&stream_, decoder_.get(), nullptr, 0, memoryCallbacks()) != 0) {
        return kSoundCannotDecode;
    }
    decoderOpen_ = true;
    comment_ = ov_comment(decoder_.get(), -1);
    info_ = ov_info(decoder_.get(), -1);
    // More channels would be decoded interleaved but played as stereo: noise.
    if (info_ == nullptr || info_->channels < 1 || info_->channels > kMaxSupportedChannels) {
        return kSoundCannotDecode;
    }
    format_ = info_->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    sampleRate_ = static_cast<int>(info_->rate);
    return 1;
}

// Decodes the whole stream now, even without a device, so that a damaged
// stream fails its creation instead of playing short. The decoding happens
// outside the audio lock: nobody else knows this sound yet, and the pump must
// not wait for it.
int TC_SOUND::preparePreloadedBuffer() {
    const long bytes = decodePcm();
    if (bytes <= 0) {
        return kSoundCannotDecode;
    }
    rememberContext();
    AudioLockGuard guard;
    if (context_ == nullptr) {
        return 1;
    }
    clearAlError();
    alGenBuffers(1, &bufferA_);
    if (alCallFailed()) {
        bufferA_ = 0;
        return kSoundCannotDecode;
    }
    return uploadPcm(bufferA_, bytes) ? 1 : kSoundCannotDecode;
}

long TC_SOUND::decodePcm() {
    long total = 0;
    int section = 0;
    while (total < bufferSize_) {
        const long got = ov_read(decoder_.get(), pcm_.data() + total, static_cast<int>(bufferSize_ - total),
                                 kLittleEndian, kSixteenBitWords, kSignedSamples, &section);
        if (got < 0) {
            return got;
        }
        if (got == 0) {
            break;
        }
        total += got;
    }
    return total;
}

bool TC_SOUND::uploadPcm(ALuint buffer, long bytes) {
    clearAlError();
    alBufferData(buffer, format_, pcm_.data(), static_cast<ALsizei>(bytes), sampleRate_);
    return !alCallFailed();
}

void TC_SOUND::rewindDecoder() {
    if (decoderOpen_) {
        ov_pcm_seek(decoder_.get(), 0);
    }
}

bool TC_SOUND::play() {
    if (context_ == nullptr) {
        return false;
    }
    AudioLockGuard guard;
    if (playing_) {
        return true;
    }
    // With all sources in use the sound stays stopped, so that a later play
    // can still give it one.
    if (!claimSourceSlot()) {
        return false;
    }
    clearAlError();
    alGenSources(1, &source_);
    if (alCallFailed()) {
        source_ = 0;
        releaseSourceSlot();
        return false;
    }
    playing_ = true;
    playTime_ = 0.0f;
    if (!startSource()) {
        stop();
    }
    return false;
}

bool TC_SOUND::startSource() {
    clearAlError();
    alSourcef(source_, AL_GAIN, gain_);
    if (preloaded_) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(bufferA_));
    } else if (!queueFreshStreamBuffers()) {
        return false;
    }
    alSourcePlay(source_);
    return !alCallFailed();
}

// Both stream buffers are filled before the source starts, so it never begins
// on an empty queue (OpenAL Soft refuses to mix formats in one queue).
bool TC_SOUND::queueFreshStreamBuffers() {
    alGenBuffers(1, &bufferA_);
    alGenBuffers(1, &bufferB_);
    if (alCallFailed()) {
        return false;
    }
    streamEnded_ = false;
    for (const ALuint buffer : {bufferA_, bufferB_}) {
        const long bytes = decodePcm();
        if (bytes == 0) {
            streamEnded_ = true;
            break;
        }
        if (bytes < 0 || !uploadPcm(buffer, bytes)) {
            return false;
        }
        alSourceQueueBuffers(source_, 1, &buffer);
        if (alCallFailed()) {
            return false;
        }
    }
    return true;
}

void TC_SOUND::stop() {
    AudioLockGuard guard;
    if (context_ == nullptr || source_ == 0) {
        return;
    }
    rewindDecoder();
    deleteSource();
    if (!preloaded_) {
        deleteStreamBuffers();
    }
    playing_ = false;
    streamEnded_ = false;
}

void TC_SOUND::deleteSource() {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    source_ = 0;
    releaseSourceSlot();
}

void TC_SOUND::deleteStreamBuffers() {
    for (ALuint* buffer : {&bufferA_, &bufferB_}) {
        if (*buffer != 0) {
            alDeleteBuffers(1, buffer);
            *buffer = 0;
        }
    }
}

void TC_SOUND::restart() {
    stop();
    play();
}

bool TC_SOUND::isPlaying() const {
    AudioLockGuard guard;
    return source_ != 0 && playing_ && sourceReportsPlaying();
}

bool TC_SOUND::hasSource() const {
    AudioLockGuard guard;
    return source_ != 0;
}

// Under the lock, so that a failed call here never leaves an OpenAL error
// behind for the pump to blame on another sound.
void TC_SOUND::setGain(float gain) {
    AudioLockGuard guard;
    gain_ = gain;
    if (source_ != 0) {
        alSourcef(source_, AL_GAIN, gain);
        clearAlError();
    }
}

float TC_SOUND::gain() const {
    AudioLockGuard guard;
    if (source_ == 0) {
        return gain_;
    }
    ALfloat sourceGain = 0.0f;
    alGetSourcef(source_, AL_GAIN, &sourceGain);
    return sourceGain;
}

bool TC_SOUND::sourceReportsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float TC_SOUND::playTime() const {
    return playTime_;
}

float TC_SOUND::totalTime() const {
    AudioLockGuard guard;
    return decoderOpen_ ? static_cast<float>(ov_time_total(decoder_.get(), -1)) : 0.0f;
}

void TC_SOUND::setStartDelay(float seconds) {
    AudioLockGuard guard;
    startDelay_ = seconds;
}

int TC_SOUND::channels() const {
    return info_ != nullptr ? info_->channels : 0;
}

void TC_SOUND::update() {
    if (startDelay_ > 0.0f) {
        startDelay_ -= frameDelta;
        if (startDelay_ <= 0.0f) {
            startDelay_ = 0.0f;
            play();
        }
        return;
    }
    if (context_ == nullptr || source_ == 0 || !playing_) {
        return;
    }
    if (preloaded_) {
        updatePreloaded();
    } else {
        updateStreamed();
    }
}

void TC_SOUND::updatePreloaded() {
    if (sourceReportsPlaying()) {
        return;
    }
    if (looped_) {
        restart();
    } else {
        stop();
    }
}

void TC_SOUND::updateStreamed() {
    clearAlError();
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    if (alCallFailed() || (processed > 0 && !refillProcessedBuffer())) {
        stop();
        return;
    }
    // The last bytes were decoded and the queue has played out: the end.
    if (streamEnded_ && !sourceReportsPlaying()) {
        stop();
        return;
    }
    // The pump fell behind and the queue ran dry: carry on.
    if (playTime_ != 0.0f && !sourceReportsPlaying()) {
        alSourcePlay(source_);
        if (alCallFailed()) {
            stop();
            return;
        }
    }
    playTime_ += frameDelta;
}

// Takes one played buffer off the queue and puts it back with the next
// stretch of the stream. At the end of the stream it stays off, so that the
// buffer still queued is heard to its end. False on an OpenAL error.
bool TC_SOUND::refillProcessedBuffer() {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (alCallFailed()) {
        return false;
    }
    if (streamEnded_) {
        return true;
    }
    long bytes = decodePcm();
    if (bytes == 0 && looped_) {
        rewindDecoder();
        bytes = decodePcm();
    }
    if (bytes == 0) {
        streamEnded_ = true;
        return true;
    }
    // A damaged stretch of the stream: this buffer sits out, the other plays on.
    if (bytes < 0) {
        return true;
    }
    if (!uploadPcm(buffer, bytes)) {
        return false;
    }
    alSourceQueueBuffers(source_, 1, &buffer);
    return !alCallFailed();
}

}  // namespace TAV
