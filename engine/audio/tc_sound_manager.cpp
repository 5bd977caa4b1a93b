// The audio device, the listener and the list of sounds.
#include "engine/audio/tc_sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_lock.h"
#include "engine/runtime/hooks.h"

namespace TAV {

// Stays null without start-up, so SoundKindHandler then makes no sounds.
TC_SOUND_MANAGER* tcSOUND_MANAGER = nullptr;

// Sounds are deleted under the lock, so a pump on the other thread never updates a freed one. They
// go before close(), so their sources and buffers are deleted while the context still exists.
TC_SOUND_MANAGER::~TC_SOUND_MANAGER() {
    {
        AudioLockGuard guard;
        for (TC_SOUND* sound : sounds_) {
            delete sound;
        }
        sounds_.clear();
    }
    close();
}

// Calling this again after success does nothing. A device that opens without a usable context is
// closed again, so a failure leaves neither behind.
int TC_SOUND_MANAGER::open() {
    if (context_ != nullptr) {
        return 1;
    }
    device_ = alcOpenDevice(nullptr);
    if (device_ == nullptr) {
        return -1;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
        close();
        return -1;
    }
    alListenerfv(AL_POSITION, listenerPosition_);
    alListenerfv(AL_VELOCITY, listenerVelocity_);
    alListenerfv(AL_ORIENTATION, listenerOrientation_);
    lastDeviceError_ = alcGetError(device_);
    return 1;
}

void TC_SOUND_MANAGER::close() {
    if (context_ != nullptr) {
        // Only this manager's own context is made no longer current.
        if (alcGetCurrentContext() == context_) {
            alcMakeContextCurrent(nullptr);
        }
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

TC_SOUND* TC_SOUND_MANAGER::createSound(const uint8_t* data, size_t size, bool preloaded, int* result) {
    auto* sound = new TC_SOUND;
    const int opened = sound->open(data, size, preloaded);
    return adopt(sound, opened, result);
}

// The bytes are moved into the sound before open(), so the decoder reads from memory the sound
// owns for its whole life.
TC_SOUND* TC_SOUND_MANAGER::createSound(std::vector<uint8_t> bytes, bool preloaded, int* result) {
    auto* sound = new TC_SOUND;
    sound->ownedBytes_ = std::move(bytes);
    const int opened = sound->open(sound->ownedBytes_.data(), sound->ownedBytes_.size(), preloaded);
    return adopt(sound, opened, result);
}

// Lists a sound that opened, frees one that did not.
TC_SOUND* TC_SOUND_MANAGER::adopt(TC_SOUND* sound, int opened, int* result) {
    if (result != nullptr) {
        *result = opened;
    }
    if (opened != 1) {
        // A sound that failed is never listed, so pump() can never reach it.
        delete sound;
        reportError("Sound: cannot decode the data: it is not a playable Ogg Vorbis stream");
        return nullptr;
    }
    AudioLockGuard guard;
    sounds_.push_back(sound);
    return sound;
}

int TC_SOUND_MANAGER::destroySound(TC_SOUND* sound) {
    AudioLockGuard guard;
    const auto found = std::find(sounds_.begin(), sounds_.end(), sound);
    // A pointer this manager does not list is neither deleted nor erased.
    if (found == sounds_.end()) {
        return -1;
    }
    sounds_.erase(found);
    delete sound;
    return 1;
}

size_t TC_SOUND_MANAGER::soundCount() const {
    AudioLockGuard guard;
    return sounds_.size();
}

void TC_SOUND_MANAGER::pump() {
    if (context_ == nullptr) {
        return;
    }
    // Every TC_SOUND::update runs under the lock, which that method requires.
    AudioLockGuard guard;
    for (TC_SOUND* sound : sounds_) {
        sound->update();
    }
}

}  // namespace TAV
