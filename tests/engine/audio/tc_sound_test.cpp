// TC_SOUND and TC_SOUND_MANAGER on the null backend: creation, bad input, the
// source limit, stream ends, start delays and the path without a device.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_lock.h"
#include "engine/audio/tc_sound_manager.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/audio/tone_cache.h"

namespace TAV::testing {
namespace {

using testing::longTone;
using testing::monoTone;
using testing::shortTone;
using testing::streamTone;

constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr auto kPumpPeriod = std::chrono::milliseconds(10);
// Bounds the real wait for a sound to end; far above any fixture's length.
constexpr int kMaxPumps = 500;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        frameDelta = kFrameDelta;
        ASSERT_EQ(manager_.open(), 1);
    }

    // Every created sound is destroyed, including ones a test destroyed already or a null from a
    // failed creation; those get -1 back, as the destroy test shows.
    void TearDown() override {
        for (TC_SOUND* sound : created_) {
            manager_.destroySound(sound);
        }
        EXPECT_EQ(liveSourceCount(), 0) << "a source leaked";
    }

    // Records the sound, null or not, so TearDown destroys it.
    TC_SOUND* create(const std::vector<uint8_t>& bytes, bool preloaded) {
        created_.push_back(manager_.createSound(bytes, preloaded));
        return created_.back();
    }

    // Pumps as the audio thread would until the sound ends; false if it never does.
    bool pumpUntilStopped(const TC_SOUND* sound) {
        // The check comes before each pump, so a sound that has already ended costs no sleep.
        for (int pump = 0; pump < kMaxPumps; ++pump) {
            if (!sound->isPlaying()) {
                return true;
            }
            std::this_thread::sleep_for(kPumpPeriod);
            manager_.pump();
        }
        return false;
    }

    TC_SOUND_MANAGER manager_;
    std::vector<TC_SOUND*> created_;
};

struct HeaderCase {
    const char* name;
    // A function rather than the bytes, so a tone is encoded on first use when the test runs, not
    // while the parameter list is built.
    const std::vector<uint8_t>& (*bytes)();
    bool preloaded;
    int channels;
    int sampleRate;
    float seconds;
};

class SoundHeaderTest : public SoundTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SoundHeaderTest, CreationReadsTheStreamHeader) {
    const HeaderCase& c = GetParam();
    int result = 0;
    // The optional result pointer receives 1 on success.
    TC_SOUND* sound = manager_.createSound(c.bytes(), c.preloaded, &result);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(sound->preloaded(), c.preloaded);
    EXPECT_EQ(sound->channels(), c.channels);
    EXPECT_EQ(sound->sampleRate(), c.sampleRate);
    // The header's length must agree with the encoded tone to within 10 ms.
    EXPECT_NEAR(sound->totalTime(), c.seconds, 0.01f);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(manager_.soundCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Tones, SoundHeaderTest,
                         ::testing::Values(HeaderCase{"PreloadedStereo", &longTone, true, 2, 44100, 2.0f},
                                           HeaderCase{"StreamedStereo", &streamTone, false, 2, 44100, 0.6f},
                                           HeaderCase{"PreloadedMono", &monoTone, true, 1, 22050, 0.3f},
                                           HeaderCase{"StreamedMono", &monoTone, false, 1, 22050, 0.3f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct BadInputCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Text, an empty buffer, a tone cut inside its headers, and an Ogg capture pattern with no page
// behind it.
std::vector<BadInputCase> badInputs() {
    const std::vector<uint8_t>& tone = longTone();
    const std::string text = "<sound><music name=\"a\"/></sound>";
    return {
        {"Empty", {}},
        {"NotOggVorbis", std::vector<uint8_t>(text.begin(), text.end())},
        // Cut inside the codebook header: the decoder never gets going.
        {"TruncatedHeaders", std::vector<uint8_t>(tone.begin(), tone.begin() + 200)},
        {"OggPageSignatureOnly", {'O', 'g', 'g', 'S', 0, 2, 0, 0}},
    };
}

class SoundBadInputTest : public SoundTest, public ::testing::WithParamInterface<bool> {};

// Runs once preloaded and once streamed, from the Bool parameter.
TEST_P(SoundBadInputTest, CreationFailsWithCannotDecodeAndKeepsNothing) {
    for (const BadInputCase& c : badInputs()) {
        SCOPED_TRACE(c.name);
        // Cleared on each round, so the prefix check reads only this input's message.
        lastError.clear();
        int result = 0;
        EXPECT_EQ(manager_.createSound(c.bytes, GetParam(), &result), nullptr);
        EXPECT_EQ(result, kSoundCannotDecode);
        EXPECT_EQ(manager_.soundCount(), 0u);
        EXPECT_TRUE(lastError.startsWith("Sound: cannot decode")) << lastError;
    }
}

INSTANTIATE_TEST_SUITE_P(PreloadedOrStreamed, SoundBadInputTest, ::testing::Bool());

TEST_F(SoundTest, SeventeenthSoundStaysSilentUntilASourceIsFree) {
    std::vector<TC_SOUND*> sounds;
    // One more sound than kMaxLiveSources, each asked to play.
    for (int i = 0; i <= kMaxLiveSources; ++i) {
        sounds.push_back(create(longTone(), true));
        sounds.back()->play();
    }
    for (int i = 0; i < kMaxLiveSources; ++i) {
        EXPECT_TRUE(sounds[i]->isPlaying()) << "sound " << i;
    }
    TC_SOUND* seventeenth = sounds.back();
    EXPECT_FALSE(seventeenth->hasSource());
    EXPECT_FALSE(seventeenth->isPlaying());
    EXPECT_EQ(liveSourceCount(), kMaxLiveSources);

    // The sound without a source is not queued: a pump hands it nothing.
    manager_.pump();
    EXPECT_EQ(liveSourceCount(), kMaxLiveSources);

    // Stopping frees a source at once, but the waiting sound takes it only when play() is called
    // again.
    sounds.front()->stop();
    EXPECT_EQ(liveSourceCount(), kMaxLiveSources - 1);
    seventeenth->play();
    EXPECT_TRUE(seventeenth->isPlaying());
    EXPECT_EQ(liveSourceCount(), kMaxLiveSources);
}

TEST_F(SoundTest, PlayingAPlayingSoundKeepsItsSource) {
    TC_SOUND* sound = create(longTone(), true);
    // play() returns false when it starts the sound and true when it was already playing; the
    // second call takes no second source.
    EXPECT_FALSE(sound->play());
    EXPECT_TRUE(sound->play());
    EXPECT_EQ(liveSourceCount(), 1);
}

TEST_F(SoundTest, SoundsReachingTheirEndAreStoppedAndFreeTheirSource) {
    for (const bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        // The 0.1 s tone is preloaded and the 0.6 s tone streamed, so both end paths are
        // exercised.
        TC_SOUND* sound = create(preloaded ? shortTone() : streamTone(), preloaded);
        sound->play();
        ASSERT_TRUE(sound->isPlaying());
        ASSERT_TRUE(pumpUntilStopped(sound));
        EXPECT_FALSE(sound->hasSource());
        EXPECT_EQ(liveSourceCount(), 0);
    }
}

TEST_F(SoundTest, StreamedSoundPlaysThroughAgainAfterItsEnd) {
    TC_SOUND* sound = create(streamTone(), false);
    // Two rounds: a streamed sound that reached its end must be able to play again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        sound->play();
        ASSERT_TRUE(sound->isPlaying());
        ASSERT_TRUE(pumpUntilStopped(sound));
        EXPECT_EQ(liveSourceCount(), 0);
    }
}

TEST_F(SoundTest, LoopedSoundStartsAgainAtItsEnd) {
    TC_SOUND* sound = create(shortTone(), true);
    sound->setLooped(true);
    sound->play();
    // Thirty pumps 10 ms apart last at least 0.3 s, three times the tone's length, so it plays
    // only by looping.
    for (int pump = 0; pump < 30; ++pump) {
        std::this_thread::sleep_for(kPumpPeriod);
        manager_.pump();
    }
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(SoundTest, StartDelayRunsOutAfterItsGameTimeInPumps) {
    TC_SOUND* sound = create(longTone(), true);
    sound->setStartDelay(0.5f);
    // 0.5 s at 1/60 s per pump: 30 pumps, whatever the real time between them.
    for (int pump = 1; pump < 30; ++pump) {
        manager_.pump();
        ASSERT_FALSE(sound->hasSource()) << "started after " << pump << " pumps";
    }
    manager_.pump();
    EXPECT_TRUE(sound->isPlaying());
    // Running out sets the delay to zero rather than leaving it below zero.
    EXPECT_EQ(sound->startDelay(), 0.0f);
}

TEST_F(SoundTest, DestroyingFreesTheSourceAndRefusesStrangers) {
    TC_SOUND* sound = create(longTone(), false);
    sound->play();
    ASSERT_EQ(liveSourceCount(), 1);
    // Destroying a playing sound gives its source back.
    EXPECT_EQ(manager_.destroySound(sound), 1);
    EXPECT_EQ(liveSourceCount(), 0);
    EXPECT_EQ(manager_.soundCount(), 0u);
    // A destroyed pointer and null are both unknown to the manager, so both give -1.
    EXPECT_EQ(manager_.destroySound(sound), -1);
    EXPECT_EQ(manager_.destroySound(nullptr), -1);
}

TEST(SoundWithoutDeviceTest, EveryOperationIsANoOp) {
    frameDelta = kFrameDelta;
    // Never opened: no device for the whole test.
    TC_SOUND_MANAGER manager;
    TC_SOUND* sound = manager.createSound(longTone(), true);
    ASSERT_NE(sound, nullptr) << "sounds are still created without a device";
    // Without a device the header is still decoded, so the length is known.
    EXPECT_NEAR(sound->totalTime(), 2.0f, 0.01f);
    // Each play() reports that nothing was playing, because nothing starts.
    EXPECT_FALSE(sound->play());
    EXPECT_FALSE(sound->play());
    sound->setGain(0.5f);
    sound->setStartDelay(0.01f);
    manager.pump();
    sound->restart();
    EXPECT_FALSE(sound->hasSource());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(liveSourceCount(), 0);
    EXPECT_EQ(manager.destroySound(sound), 1);
}

}  // namespace
}  // namespace TAV::testing
