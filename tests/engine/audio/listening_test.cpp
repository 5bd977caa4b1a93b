// What a played sound sounds like: the wave backend records the mix and the
// tests measure the recording's bursts of sound, their length and loudness.
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/tc_sound_manager.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/audio/audio_backend.h"
#include "tests/engine/audio/ogg_tone.h"
#include "tests/engine/audio/wave_recording.h"

namespace TAV::testing {
namespace {

using testing::Burst;
using testing::WaveRecording;

constexpr auto kPumpPeriod = std::chrono::milliseconds(10);
constexpr int kMaxPumps = 500;
// Silence between two plays, and after the last one so its end is mixed.
constexpr auto kPause = std::chrono::milliseconds(150);
constexpr int kSilenceThreshold = 1000;
constexpr double kBurstGapSeconds = 0.05;
constexpr double kLengthTolerance = 0.05;
constexpr int kFullScale = 32767;

class ListeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        frameDelta = 1.0f / 60.0f;
        manager_ = std::make_unique<TC_SOUND_MANAGER>();
        ASSERT_EQ(manager_->open(), 1);
    }

    void pumpUntilStopped(const TC_SOUND* sound) {
        for (int pump = 0; pump < kMaxPumps && sound->isPlaying(); ++pump) {
            std::this_thread::sleep_for(kPumpPeriod);
            manager_->pump();
        }
        ASSERT_FALSE(sound->isPlaying()) << "the sound never ended";
    }

    // Closes the device, which completes the recording, and reads it.
    WaveRecording finishRecording() {
        std::this_thread::sleep_for(kPause);
        manager_.reset();
        WaveRecording recording = testing::readWaveFile(testing::waveRecordingPath());
        EXPECT_TRUE(recording.valid);
        return recording;
    }

    std::vector<Burst> bursts(const WaveRecording& recording) {
        return testing::findBursts(recording, kSilenceThreshold, kBurstGapSeconds);
    }

    std::unique_ptr<TC_SOUND_MANAGER> manager_;
};

TEST_F(ListeningTest, PlayedSoundIsHeardForItsLengthAtItsLevel) {
    const float amplitude = 0.5f;
    TC_SOUND* sound = manager_->createSound(
        testing::encodeTone({.seconds = 0.5f, .firstHalfAmplitude = amplitude, .secondHalfAmplitude = amplitude}),
        true);
    ASSERT_NE(sound, nullptr);
    sound->play();
    pumpUntilStopped(sound);

    const WaveRecording recording = finishRecording();
    const std::vector<Burst> heard = bursts(recording);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].seconds, 0.5, kLengthTolerance);
    // Not attenuated or panned away by the listener.
    EXPECT_NEAR(testing::peakAmplitude(recording), amplitude * kFullScale, 0.15 * amplitude * kFullScale);
}

// A centred mono source loses about 4 dB to the pan law, no more: the
// listener sits on the sources, so nothing is attenuated by distance.
TEST_F(ListeningTest, MonoSoundIsNotAttenuatedByTheListener) {
    TC_SOUND* stereo = manager_->createSound(testing::encodeTone({.seconds = 0.3f}), true);
    TC_SOUND* mono = manager_->createSound(testing::encodeTone({.seconds = 0.3f, .channels = 1}), true);
    ASSERT_NE(stereo, nullptr);
    ASSERT_NE(mono, nullptr);
    stereo->play();
    pumpUntilStopped(stereo);
    std::this_thread::sleep_for(kPause);
    mono->play();
    pumpUntilStopped(mono);

    const std::vector<Burst> heard = bursts(finishRecording());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[1].seconds, 0.3, kLengthTolerance);
    EXPECT_GT(heard[1].peakFirstQuarter, heard[0].peakFirstQuarter / 2);
}

TEST_F(ListeningTest, GainZeroIsSilent) {
    TC_SOUND* sound = manager_->createSound(testing::encodeTone({.seconds = 0.3f}), true);
    ASSERT_NE(sound, nullptr);
    sound->play();
    sound->setGain(0.0f);
    pumpUntilStopped(sound);

    const WaveRecording recording = finishRecording();
    EXPECT_GT(recording.samples.size(), 0u);
    EXPECT_LE(testing::peakAmplitude(recording), kSilenceThreshold / 10);
}

TEST_F(ListeningTest, StreamedSoundIsHeardToItsEndAndReplaysFromItsStart) {
    // Loud first half, quiet second half: a burst shows which end it began at.
    TC_SOUND* sound = manager_->createSound(
        testing::encodeTone({.seconds = 0.8f, .firstHalfAmplitude = 0.8f, .secondHalfAmplitude = 0.2f}), false);
    ASSERT_NE(sound, nullptr);
    sound->play();
    pumpUntilStopped(sound);
    std::this_thread::sleep_for(kPause);
    sound->play();
    pumpUntilStopped(sound);

    const std::vector<Burst> heard = bursts(finishRecording());
    ASSERT_EQ(heard.size(), 2u);
    for (const Burst& burst : heard) {
        EXPECT_NEAR(burst.seconds, 0.8, kLengthTolerance);
        EXPECT_GT(burst.peakFirstQuarter, 2 * burst.peakLastQuarter);
    }
}

}  // namespace
}  // namespace TAV::testing
