// G_PARTICLES: reading a description (every key, the emission areas, bad
// values kept at their defaults with an error), copying, the texture's
// references, and drawing through the render device's point sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <pugixml.hpp>

#include "engine/runtime/hooks.h"
#include "engine/scene/g_particles.h"
#include "tests/engine/scene/particle_world.h"

namespace TAV::testing {
namespace {

// Each test gets a fresh ParticleWorld, with its device, repository and temporary folder, and one
// described G_PARTICLES made after it.
class GParticlesTest : public ParticleWorld {
protected:
    // Made once the device exists, so its default texture is the device's.
    void SetUp() override {
        ParticleWorld::SetUp();
        described = std::make_unique<G_PARTICLES>();
    }
    void TearDown() override {
        // Destroyed before the world's TearDown deletes the device, in the reverse of SetUp's
        // order.
        described.reset();
        ParticleWorld::TearDown();
    }

    // Parses `xml` and loads its root element into the described particles.
    int load(const char* xml) {
        // A parse failure fails the test, but load still runs on the resulting document element.
        EXPECT_TRUE(document.load_string(xml));
        // Returns 1 when the description is accepted and -1 when it is refused, as the tests below
        // expect.
        return described->load(document.document_element());
    }

    pugi::xml_document document;
    std::unique_ptr<G_PARTICLES> described;
};

TEST_F(GParticlesTest, ReadsEveryKeyOfTheDescription) {
    // The root's attributes carry texture, multiply, maxCount, spreadAngle, frequency and gravity,
    // while lifetime, velocity, tangent, radial, the sizes and the colours come from child
    // elements; colours are hexadecimal ARGB.
    ASSERT_EQ(load(R"(<stars texture="star.png" multiply="0" maxCount="50" spreadAngle="1.5"
                        frequency="20" gravity="3 -4">
                        <lifetime>0.75</lifetime><velocity>10 -200</velocity>
                        <tangent>5</tangent><radial>-6</radial>
                        <startSize>2</startSize><endSize>9</endSize>
                        <startColor>FFFF0000</startColor><averColor>8000FF00</averColor>
                        <endColor>000000FF</endColor></stars>)"),
              1);
    const TC_PARTICLE_SYSTEM_EX& system = described->system();
    EXPECT_EQ(described->textureName(), "star.png");
    // multiply="0" leaves the additive bit of the render state clear.
    EXPECT_EQ(system.renderState & RenderState::kAdditive, 0u);
    EXPECT_EQ(system.maxCount, 50);
    EXPECT_EQ(system.spreadAngle, 1.5f);
    EXPECT_EQ(system.frequency(), 20.0f);
    // frequency is emissions per second and interval is its reciprocal, 1/20 s here.
    EXPECT_EQ(system.interval(), 1.0f / 20.0f);
    // A pair "x y" fills x and y, and z stays 0.
    EXPECT_EQ(system.gravity, (TS_VECTOR3{3.0f, -4.0f, 0.0f}));
    EXPECT_EQ(system.particleTemplate.lifetime, 0.75f);
    EXPECT_EQ(system.velocity, (TS_VECTOR3{10.0f, -200.0f, 0.0f}));
    EXPECT_EQ(system.tangent, 5.0f);
    EXPECT_EQ(system.radial, -6.0f);
    EXPECT_EQ(system.startSize, 2.0f);
    EXPECT_EQ(system.endSize, 9.0f);
    EXPECT_EQ(toColor(system.startColor).argb, 0xFFFF0000u);
    EXPECT_EQ(toColor(system.averColor).argb, 0x8000FF00u);
    EXPECT_EQ(toColor(system.endColor).argb, 0x000000FFu);
    EXPECT_EQ(system.count(), 0) << "loading emits nothing";
}

// These defaults are the values that later tests compare against when a load is refused.
TEST_F(GParticlesTest, DefaultsOfADescribedSystem) {
    const TC_PARTICLE_SYSTEM_EX& system = described->system();
    EXPECT_EQ(system.renderState, 0x3416u);
    EXPECT_EQ(system.maxCount, 8096);
    EXPECT_EQ(system.startSize, 4.0f);
    EXPECT_EQ(system.endSize, 20.0f);
    EXPECT_EQ(toColor(system.endColor).argb, 0x88FFF700u);
    // The default texture belongs to the device, which is why SetUp makes the described particles
    // after the world.
    EXPECT_EQ(system.texture, device->defaultTexture());
    EXPECT_FALSE(system.emitting);
}

TEST_F(GParticlesTest, WithoutATextureNothingIsReadAndTheErrorIsReported) {
    // The texture attribute is required; without it load returns -1 and none of the other keys are
    // applied, not even valid ones.
    EXPECT_EQ(load(R"(<stars maxCount="5" frequency="30"><lifetime>9</lifetime></stars>)"), -1);
    EXPECT_EQ(described->system().maxCount, 8096);
    EXPECT_EQ(described->system().frequency(), 1.0f);
    EXPECT_EQ(described->system().particleTemplate.lifetime, 2.0f);
    EXPECT_NE(lastError.find("texture"), std::string::npos) << lastError;
}

TEST_F(GParticlesTest, SenselessValuesKeepTheirDefaultsWithAnError) {
    struct Case {
        const char* xml;
        const char* key;
    };
    // Each case has one senseless key; load must return -1, name that key in lastError, and leave
    // every default in place, not only the bad key's.
    const Case cases[] = {
        {R"(<p texture="star.png" frequency="0"/>)", "frequency"},
        {R"(<p texture="star.png" frequency="-3"/>)", "frequency"},
        {R"(<p texture="star.png" maxCount="-1"/>)", "maxCount"},
        {R"(<p texture="star.png"><lifetime>-2</lifetime></p>)", "lifetime"},
        {R"(<p texture="star.png"><lifetime>zero</lifetime></p>)", "lifetime"},
        // Found by fuzzing: birth positions beyond int came from such areas.
        {R"(<p texture="star.png" area="1e30 1e30"/>)", "area"},
        {R"(<p texture="star.png" area="200 -3e38"/>)", "area"},
        {R"(<p texture="star.png" area="1e9"/>)", "area"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so values from one case cannot carry into the next.
        G_PARTICLES fresh;
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(c.xml));
        // Cleared so the search below sees only this case's message.
        lastError.clear();
        EXPECT_EQ(fresh.load(parsed.document_element()), -1) << c.xml;
        EXPECT_NE(lastError.find(c.key), std::string::npos) << c.xml << ": " << lastError;
        const TC_PARTICLE_SYSTEM_EX& system = fresh.system();
        EXPECT_EQ(system.frequency(), 1.0f) << c.xml;
        EXPECT_EQ(system.maxCount, 8096) << c.xml;
        EXPECT_EQ(system.particleTemplate.lifetime, 2.0f) << c.xml;
        // A refused area leaves both the rectangle's x1 and the circle's radius at zero.
        EXPECT_EQ(system.area.x1, 0.0f) << c.xml;
        EXPECT_EQ(system.area.radius, 0.0f) << c.xml;
    }
}

TEST_F(GParticlesTest, ShortPairsAndNonHexColoursFollowTheReadingRules) {
    ASSERT_EQ(load(R"(<p texture="star.png" gravity="7"><velocity>1</velocity>
                      <startColor>white</startColor></p>)"),
              1);
    // A single number does not make a pair, so the default gravity (0, 140) stays, and load still
    // returns 1.
    EXPECT_EQ(described->system().gravity, (TS_VECTOR3{0.0f, 140.0f, 0.0f})) << "one number is too few";
    // Likewise the default velocity (0, 150) stays for a one-number velocity.
    EXPECT_EQ(described->system().velocity, (TS_VECTOR3{0.0f, 150.0f, 0.0f}));
    // A colour that is not hexadecimal reads as 0 instead of being refused.
    EXPECT_EQ(toColor(described->system().startColor).argb, 0u);
}

TEST_F(GParticlesTest, AreaIsACircleOrARectangleAroundTheScreenCentre) {
    struct Case {
        const char* xml;
        float halfWidth;
        float halfHeight;
        bool circle;
    };
    // One number gives a circle of that radius; two numbers give a width and height, so "200 10"
    // has half-extents 100 and 5.
    const Case cases[] = {
        {R"(<p texture="star.png" area="50" frequency="1000"/>)", 50.0f, 50.0f, true},
        {R"(<p texture="star.png" area="200 10" frequency="1000"/>)", 100.0f, 5.0f, false},
    };
    // In these tests the area is centred at (512, 384).
    constexpr float kCentreX = 512.0f;
    constexpr float kCentreY = 384.0f;
    for (const Case& c : cases) {
        G_PARTICLES area;
        pugi::xml_document parsed;
        ASSERT_TRUE(parsed.load_string(c.xml));
        ASSERT_EQ(area.load(parsed.document_element()), 1);
        TC_PARTICLE_SYSTEM_EX& system = area.system();
        // At 1000 Hz and 60 updates a second each update emits one particle, and clear() after
        // each sample leaves only the newborn at particles().
        system.emitting = true;
        float farthestX = 0.0f;
        float farthestY = 0.0f;
        for (int i = 0; i < 300; ++i) {
            system.update();
            const TS_VECTOR3 born = system.particles()->position;
            const float dx = born.x - kCentreX;
            const float dy = born.y - kCentreY;
            if (c.circle) {
                EXPECT_LE(std::hypot(dx, dy), c.halfWidth + 1e-3f) << c.xml;
            } else {
                // The rectangle is half-open on each axis: -half <= d < half.
                EXPECT_TRUE(-c.halfWidth <= dx && dx < c.halfWidth) << c.xml << " x " << born.x;
                EXPECT_TRUE(-c.halfHeight <= dy && dy < c.halfHeight) << c.xml << " y " << born.y;
            }
            farthestX = std::max(farthestX, std::fabs(dx));
            farthestY = std::max(farthestY, std::fabs(dy));
            system.clear();
        }
        // Over 300 births the farthest offsets must exceed 0.8 of the half-width and 0.5 of the
        // half-height, which a single birth point would never reach.
        EXPECT_GT(farthestX, c.halfWidth * 0.8f) << c.xml << ": the area is used, not one point";
        EXPECT_GT(farthestY, c.halfHeight * 0.5f) << c.xml;
    }
}

TEST_F(GParticlesTest, TextureIsTakenAndHandedBackOnce) {
    ASSERT_EQ(load(R"(<p texture="star.png"/>)"), 1);
    // load only records the texture's name; acquireTexture loads it through the repository and
    // adds a reference.
    EXPECT_EQ(references(kStarTexture), 0) << "loading a description loads no texture";
    // acquireTexture returns 1 when it takes a reference, 0 when one is already held, and -1 when
    // the picture cannot be loaded.
    ASSERT_EQ(described->acquireTexture(), 1);
    EXPECT_EQ(references(kStarTexture), 1);
    // textureHeight comes from the loaded image, the kStarSize-square PNG that ParticleWorld
    // writes.
    EXPECT_EQ(described->system().textureHeight, kStarSize);
    EXPECT_EQ(described->acquireTexture(), 0) << "a second acquire takes nothing";
    EXPECT_EQ(references(kStarTexture), 1);
    described->releaseTexture();
    // The second release leaves the count at 0 and the texture back at the device default.
    described->releaseTexture();
    EXPECT_EQ(references(kStarTexture), 0);
    EXPECT_EQ(described->system().texture, device->defaultTexture());
}

TEST_F(GParticlesTest, CopiesTakeTheirOwnTextureReference) {
    ASSERT_EQ(load(R"(<p texture="star.png" maxCount="12" frequency="1000"/>)"), 1);
    ASSERT_EQ(described->acquireTexture(), 1);
    described->system().emitting = true;
    // One update at 1000 Hz gives the original one particle, which the copy must not share.
    described->system().update();
    {
        // The copy takes a reference of its own, raising the count to 2.
        G_PARTICLES copy(*described);
        EXPECT_EQ(copy.textureName(), "star.png");
        EXPECT_EQ(copy.system().maxCount, 12);
        EXPECT_EQ(copy.system().startSize, 4.0f);
        EXPECT_EQ(copy.system().count(), 0) << "a copy shares no particles";
        EXPECT_EQ(references(kStarTexture), 2);
    }
    EXPECT_EQ(references(kStarTexture), 1) << "the copy's destruction hands back only its own";
    EXPECT_EQ(described->system().count(), 1);
}

TEST_F(GParticlesTest, MissingPictureLeavesTheDefaultTexture) {
    ASSERT_EQ(load(R"(<p texture="nowhere.png"/>)"), 1);
    // A missing picture gives -1, keeps the default texture and reports an error starting with
    // "Particles: ".
    EXPECT_EQ(described->acquireTexture(), -1);
    EXPECT_EQ(described->system().texture, device->defaultTexture());
    EXPECT_TRUE(lastError.startsWith("Particles: ")) << lastError;
}

TEST_F(GParticlesTest, LoadingAgainHandsTheTakenTextureBack) {
    ASSERT_EQ(load(R"(<p texture="star.png"/>)"), 1);
    ASSERT_EQ(described->acquireTexture(), 1);
    pugi::xml_document other;
    ASSERT_TRUE(other.load_string(R"(<p texture="other.png"/>)"));
    // Reloading hands the held reference back first, so star.png's count drops to 0 and the
    // texture returns to the default until acquireTexture is called again.
    ASSERT_EQ(described->load(other.document_element()), 1);
    EXPECT_EQ(references(kStarTexture), 0);
    EXPECT_EQ(described->system().texture, device->defaultTexture());
}

TEST_F(GParticlesTest, DrawsTheLiveParticlesAsPointSpritesPlacedByTheTransform) {
    // area="0" puts every birth at the centre, and the placement transform shifts that centre to
    // the origin.
    ASSERT_EQ(load(R"(<p texture="star.png" frequency="1000" area="0"/>)"), 1);
    ASSERT_EQ(described->acquireTexture(), 1);
    TC_PARTICLE_SYSTEM_EX& system = described->system();
    TS_TRANSFORM placement;
    placement.setPosition(-512.0f, -384.0f);  // the area's centre lands on the origin
    system.transform = &placement;
    system.emitting = true;
    // Five updates at 1000 Hz emit five particles.
    for (int i = 0; i < 5; ++i) {
        system.update();
    }
    ASSERT_EQ(device->beginFrame(), 1);
    // draw sets the device's state to the system's render state, here the default.
    EXPECT_EQ(system.draw(), 1);
    EXPECT_EQ(device->currentState(), 0x3416u);
    device->endFrame();  // the device receives the frame when it ends
    // All live particles go into one group of point sprites that uses the system's texture.
    ASSERT_EQ(device->pointGroups().size(), 1u);
    const auto& group = device->pointGroups().front();
    EXPECT_EQ(group.points.size(), 5u);
    EXPECT_TRUE(group.sprites);
    EXPECT_EQ(group.texture, system.texture);
    // particles() gives the newest particle, which is the group's front point, shifted by the
    // transform's (-512, -384).
    const TS_PARTICLE* newest = system.particles();
    EXPECT_NEAR(group.points.front().position.x, newest->position.x - 512.0f, 1e-3f);
    EXPECT_NEAR(group.points.front().position.y, newest->position.y - 384.0f, 1e-3f);
    EXPECT_EQ(group.points.front().size, newest->size);
    EXPECT_EQ(group.points.front().color, newest->color);
}

}  // namespace
}  // namespace TAV::testing
