// The particle simulation: emission rate and cap, the frame a dead particle
// leaves, the colour keys over a lifetime, the spread of directions, the
// emission time limit, and the extended system's sizing and steering.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/tc_random.h"
#include "engine/scene/tc_particle_system_ex.h"
#include "tests/engine/scene/scene_test_support.h"

namespace TAV::testing {
namespace {

class ParticleSystemTest : public FixedFrameTest {
protected:
    // Points the global random source at the fixture's generator; TearDown resets it to nullptr so
    // no later test uses a destroyed object.
    void SetUp() override {
        FixedFrameTest::SetUp();
        tcRANDOM = &random;
        system.emitting = true;
    }
    void TearDown() override {
        tcRANDOM = nullptr;
        FixedFrameTest::TearDown();
    }

    // Runs updates and returns how many particles they emitted (none may die).
    int emittedOver(int updates) {
        const int before = system.count();
        for (int i = 0; i < updates; ++i) {
            system.update();
        }
        return system.count() - before;
    }

    TC_RANDOM random{0};
    TC_PARTICLE_SYSTEM system;
};

// At 60 updates a second and 1 Hz the emission timer needs a whole second, so the first particle
// appears in update 60 or 61, and the next 6000 updates (100 s) add 98 to 100 more.
TEST_F(ParticleSystemTest, FrequencyOneEmitsOneParticleASecond) {
    system.setFrequency(1.0f);
    system.particleTemplate.lifetime = 1000.0f;
    int firstUpdate = 0;
    for (int update = 1; update <= 120 && firstUpdate == 0; ++update) {
        system.update();
        if (system.count() == 1) {
            firstUpdate = update;
        }
    }
    EXPECT_GE(firstUpdate, 60) << "nothing is emitted before a second has passed";
    EXPECT_LE(firstUpdate, 61);
    const int emitted = emittedOver(60 * 100);
    EXPECT_GE(emitted, 98);
    EXPECT_LE(emitted, 100);
}

// Emission is capped at one particle per update, so 1000 Hz at 60 updates a second gives exactly
// one each update.
TEST_F(ParticleSystemTest, FrequencyAboveTheFrameRateEmitsOnePerFrame) {
    system.setFrequency(1000.0f);
    for (int update = 1; update <= 10; ++update) {
        system.update();
        EXPECT_EQ(system.count(), update);
    }
}

TEST_F(ParticleSystemTest, MaxCountCapsTheLiveParticlesUntilOneDies) {
    system.setFrequency(1000.0f);
    system.maxCount = 3;
    system.particleTemplate.lifetime = 0.1f;
    int largest = 0;
    bool resumed = false;
    int previous = 0;
    for (int update = 0; update < 60; ++update) {
        system.update();
        largest = std::max(largest, system.count());
        // particles() is the newest particle and life 1.0 marks a newborn, so at the cap a fresh
        // newest particle means an old one has left and emission resumed.
        if (previous == 3 && system.count() == 3 && system.particles()->life == 1.0f) {
            resumed = true;  // one died and a newborn took its place in the same update
        }
        previous = system.count();
    }
    EXPECT_EQ(largest, 3);
    EXPECT_TRUE(resumed);
}

TEST_F(ParticleSystemTest, DeadParticleLeavesInTheUpdateAfterItsLifeDropsBelowZero) {
    // 1/64 s is exact in binary floating point, so 128 updates bring a 2 s life to exactly 0.
    frameDelta = kSixtyFourthSecond;
    system.setFrequency(1000.0f);
    system.particleTemplate.lifetime = 2.0f;
    system.update();
    system.emitting = false;
    ASSERT_EQ(system.count(), 1);
    for (int update = 0; update < 128; ++update) {  // two seconds: life falls to exactly 0
        system.update();
    }
    EXPECT_EQ(system.particles()->life, 0.0f);
    system.update();
    ASSERT_EQ(system.count(), 1) << "the update in which life drops below 0 keeps the particle";
    EXPECT_LT(system.particles()->life, 0.0f);
    system.update();
    EXPECT_EQ(system.count(), 0);
}

TEST_F(ParticleSystemTest, ColourRunsThroughTheThreeKeys) {
    // With 1/64 s frames, 32 updates are 0.5 s, a quarter of the 2 s lifetime.
    frameDelta = kSixtyFourthSecond;
    system.setFrequency(1000.0f);
    system.particleTemplate.lifetime = 2.0f;
    system.startColor = toColorF(TS_COLOR{0xFFFFFFFFu});
    system.averColor = toColorF(TS_COLOR{0xFF00FF00u});
    system.endColor = toColorF(TS_COLOR{0x00000000u});
    system.update();
    system.emitting = false;
    EXPECT_EQ(system.particles()->color.argb, 0xFFFFFFFFu) << "born with startColor";
    for (int update = 0; update < 32; ++update) {
        system.update();
    }
    // At a quarter of its life the colour is halfway from white to green: alpha and green stay FF,
    // while red and blue fall halfway and round to 0x80.
    EXPECT_EQ(system.particles()->color.argb, 0xFF80FF80u) << "a quarter of its life: between start and aver";
    for (int update = 0; update < 32; ++update) {
        system.update();
    }
    // life falls from 1 to 0 over the lifetime, so 1 s of a 2 s life leaves 0.5.
    EXPECT_EQ(system.particles()->life, 0.5f);
    EXPECT_EQ(system.particles()->color.argb, 0xFF00FF00u) << "half its life: averColor";
    for (int update = 0; update < 64; ++update) {
        system.update();
    }
    EXPECT_EQ(system.particles()->color.argb, 0x00000000u) << "end of its life: endColor";
}

TEST_F(ParticleSystemTest, ParticlesFallUnderGravity) {
    // With 0.5 s frames, gravity 100 adds 50 to the y velocity, and the position then moves by the
    // new velocity (10, 50) times 0.5, from (40, 30) to (45, 55).
    frameDelta = 0.5f;
    system.setFrequency(1000.0f);
    system.velocity = {10.0f, 0.0f, 0.0f};
    system.gravity = {0.0f, 100.0f, 0.0f};
    // An area of zero extent fixes every birth at (40, 30).
    system.area = {40.0f, 30.0f, 0.0f, 0.0f, 0.0f};
    system.update();
    system.emitting = false;
    EXPECT_EQ(system.particles()->position, (TS_VECTOR3{40.0f, 30.0f, 0.0f}));
    system.update();
    EXPECT_EQ(system.particles()->velocity, (TS_VECTOR3{10.0f, 50.0f, 0.0f}));
    EXPECT_EQ(system.particles()->position, (TS_VECTOR3{45.0f, 55.0f, 0.0f}));
}

TEST_F(ParticleSystemTest, SpreadTurnsTheDirectionWithinHalfTheAngleEachWay) {
    system.setFrequency(1000.0f);
    system.gravity = {};
    system.velocity = {0.0f, -150.0f, 0.0f};
    system.spreadAngle = 0.0f;
    for (int i = 0; i < 5; ++i) {
        system.update();
        EXPECT_EQ(system.particles()->velocity, system.velocity) << "no spread: exactly the base velocity";
    }
    system.clear();
    system.spreadAngle = kPi / 2.0f;
    float smallest = kPi;
    float largest = -kPi;
    for (int i = 0; i < 400; ++i) {
        system.update();
        const TS_VECTOR3& v = system.particles()->velocity;
        EXPECT_NEAR(v.length(), 150.0f, 0.01f) << "the speed is kept";
        // atan2(x, -y) measures the turn away from straight up, so the base velocity (0, -150) has
        // angle 0.
        const float turn = std::atan2(v.x, -v.y);
        smallest = std::min(smallest, turn);
        largest = std::max(largest, turn);
        system.clear();
    }
    // A total spread of pi/2 allows at most pi/4 to each side.
    EXPECT_GE(smallest, -kPi / 4.0f - 1e-4f);
    EXPECT_LE(largest, kPi / 4.0f + 1e-4f);
    EXPECT_LT(smallest, -kPi / 5.0f) << "both edges of the spread are reached";
    EXPECT_GT(largest, kPi / 5.0f);
}

TEST_F(ParticleSystemTest, EmitDurationStopsEmissionWhileLiveParticlesGoOn) {
    system.setFrequency(1000.0f);
    system.particleTemplate.lifetime = 10.0f;
    // 0.5 s at 60 updates a second is about 30 emissions; emitDuration counts down to 0, and then
    // emitting is switched off.
    system.emitDuration = 0.5f;
    for (int update = 0; update < 60; ++update) {
        system.update();
    }
    EXPECT_FALSE(system.emitting);
    EXPECT_EQ(system.emitDuration, 0.0f);
    EXPECT_GE(system.count(), 29);
    EXPECT_LE(system.count(), 31);
    const float y = system.particles()->position.y;
    system.update();
    // Particles already alive keep moving after emission stops.
    EXPECT_GT(system.particles()->position.y, y) << "live particles keep moving";
}

TEST_F(ParticleSystemTest, ACopyKeepsTheSettingsButNoParticles) {
    system.setFrequency(1000.0f);
    system.maxCount = 17;
    system.update();
    // The copy keeps the settings but starts with no particles, while the source keeps its one.
    const TC_PARTICLE_SYSTEM copy(system);
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.particles(), nullptr);
    EXPECT_EQ(copy.maxCount, 17);
    EXPECT_EQ(copy.interval(), system.interval());
    EXPECT_EQ(system.count(), 1);
}

class ExtendedParticleSystemTest : public FixedFrameTest {
protected:
    void SetUp() override {
        FixedFrameTest::SetUp();
        // With 0.25 s frames, four updates cover the one-second lifetime.
        frameDelta = 0.25f;
        system.setFrequency(1000.0f);
        system.emitting = true;
        system.gravity = {};
        system.velocity = {100.0f, 0.0f, 0.0f};
        system.particleTemplate.lifetime = 1.0f;
    }

    const TS_PARTICLE& emitOne() {
        system.update();
        // Emission is stopped so later updates age this one particle without adding more.
        system.emitting = false;
        return *system.particles();
    }

    TC_PARTICLE_SYSTEM_EX system;
};

TEST_F(ExtendedParticleSystemTest, SizeGrowsFromStartToEndOverTheLifetime) {
    system.startSize = 4.0f;
    system.endSize = 20.0f;
    const TS_PARTICLE& particle = emitOne();
    EXPECT_EQ(particle.size, 4.0f);
    for (int update = 0; update < 4; ++update) {
        system.update();
    }
    // After four updates of 0.25 s the particle's life is spent and its size has reached endSize.
    EXPECT_EQ(particle.size, 20.0f);
}

TEST_F(ExtendedParticleSystemTest, RadialSpeedsUpAndTangentTurnsSideways) {
    system.radial = 40.0f;
    const TS_PARTICLE& radial = emitOne();
    system.update();
    // A radial of 40 per second over 0.25 s adds 10 along x, the particle's direction of travel.
    EXPECT_EQ(radial.velocity, (TS_VECTOR3{110.0f, 0.0f, 0.0f}));

    system.clear();
    system.radial = 0.0f;
    system.tangent = 40.0f;
    system.emitting = true;
    const TS_PARTICLE& tangent = emitOne();
    system.update();
    // A tangent of 40 over 0.25 s adds 10 at right angles to the travel, here in +y.
    EXPECT_EQ(tangent.velocity, (TS_VECTOR3{100.0f, 10.0f, 0.0f}));
}

}  // namespace
}  // namespace TAV::testing
