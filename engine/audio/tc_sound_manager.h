// TC_SOUND_MANAGER: opens the audio device, sets up the listener and owns
// every TC_SOUND. The audio pump thread calls pump() every few milliseconds
// (start-up's kAudioPumpIntervalMs); without a device every sound operation is
// a no-op.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/tc_sound.h"

namespace TAV {

class TC_SOUND_MANAGER {
public:
    TC_SOUND_MANAGER() = default;
    // Destroys the sounds still alive, then closes the device (only then is a
    // recording of OpenAL Soft's wave backend complete).
    ~TC_SOUND_MANAGER();
    TC_SOUND_MANAGER(const TC_SOUND_MANAGER&) = delete;
    TC_SOUND_MANAGER& operator=(const TC_SOUND_MANAGER&) = delete;

    // 1 when the default device and a context on it are ready, -1 otherwise.
    int open();
    bool hasDevice() const { return context_ != nullptr; }
    ALCenum lastDeviceError() const { return lastDeviceError_; }

    // A sound over bytes the caller keeps alive until the sound is destroyed.
    // Null when they cannot be decoded (the reason goes to lastError); `result`,
    // when given, receives 1 or -112.
    TC_SOUND* createSound(const uint8_t* data, size_t size, bool preloaded, int* result = nullptr);
    // The same over bytes the sound takes over.
    TC_SOUND* createSound(std::vector<uint8_t> bytes, bool preloaded, int* result = nullptr);
    // 1, or -1 when the sound is not one of ours.
    int destroySound(TC_SOUND* sound);
    size_t soundCount() const;

    // Advances every sound: start delays, ends, stream refills.
    void pump();

private:
    TC_SOUND* adopt(TC_SOUND* sound, int opened, int* result);
    void close();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    // At the origin, facing into the screen: the program's sounds are not
    // positional, so the listener must not attenuate or pan them.
    ALfloat listenerPosition_[3] = {0.0f, 0.0f, 0.0f};
    ALfloat listenerVelocity_[3] = {0.0f, 0.0f, 0.0f};
    ALfloat listenerOrientation_[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    ALCenum lastDeviceError_ = ALC_NO_ERROR;
    std::vector<TC_SOUND*> sounds_;
};

// Created and opened by start-up; lives until the process ends.
extern TC_SOUND_MANAGER* tcSOUND_MANAGER;

}  // namespace TAV
