// G_SPRITE: description reading order and defaults, hot spots, deferred
// texture binding with its reference counts, copies, strip frames, drawing
// and the hit test.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {
namespace {

// Opaque red in 0xAARRGGBB form.
constexpr uint32_t kRed = 0xFFFF0000u;

class SpriteTest : public SpriteWorld {
protected:
    void SetUp() override {
        SpriteWorld::SetUp();
        writePng("red.png", 64, 32, kRed);
        loadRepository("");
    }

    // Parses a description; the document must outlive the node.
    pugi::xml_node parse(const char* text) {
        // Each call reloads the one member document, so a node from an earlier parse is no longer
        // valid after the next one.
        EXPECT_TRUE(document_.load_string(text));
        return document_.document_element();
    }

private:
    pugi::xml_document document_;
};

TEST_F(SpriteTest, NewSpriteHasTheDocumentedDefaults) {
    G_SPRITE sprite;
    EXPECT_EQ(sprite.file(), "");
    // A size of -1 means none is known yet; hot spot 4 is the centre of the 3 by 3 grid.
    EXPECT_EQ(sprite.width(), -1.0f);
    EXPECT_EQ(sprite.height(), -1.0f);
    EXPECT_EQ(sprite.hotSpot(), 4);
    EXPECT_TRUE(sprite.ownsTransform());
    EXPECT_EQ(sprite.texture(), device->defaultTexture());
    EXPECT_EQ(sprite.renderState(), 0x2432u);
    // An empty node reads as nothing and returns 0.
    EXPECT_EQ(sprite.loadFromXml(pugi::xml_node()), 0);
}

TEST_F(SpriteTest, SizeWithMiddleHotSpotCentresThePivot) {
    G_SPRITE sprite(parse("<S><SIZE>64 32</SIZE><HOT_SPOT>HS_MID</HOT_SPOT></S>"));
    EXPECT_EQ(sprite.width(), 64.0f);
    EXPECT_EQ(sprite.height(), 32.0f);
    // The centre hot spot puts the pivot at half the size: 64 / 2 and 32 / 2.
    EXPECT_EQ(sprite.transform()->pivot, (TS_VECTOR3{32, 16, 0}));
}

TEST_F(SpriteTest, ChildrenAreReadInTheirFixedOrderWhateverTheDocumentOrder) {
    struct Case {
        const char* description;
        TS_VECTOR3 pivot;
    };
    // TRANSFORM's first three numbers are the position and the next three the pivot. Without SIZE,
    // HS_DR leaves the transform's pivot (5, 6) in either order; with SIZE 10 20 it moves the
    // pivot to (10, 20) even though TRANSFORM comes after SIZE in the document.
    const Case cases[] = {
        {"<S><HOT_SPOT>HS_DR</HOT_SPOT><TRANSFORM>1 2 0 5 6 0 0 0 0 1 1 1</TRANSFORM></S>", {5, 6, 0}},
        {"<S><TRANSFORM>1 2 0 5 6 0 0 0 0 1 1 1</TRANSFORM><HOT_SPOT>HS_DR</HOT_SPOT></S>", {5, 6, 0}},
        {"<S><SIZE>10 20</SIZE><TRANSFORM>1 2 0 5 6 0 0 0 0 1 1 1</TRANSFORM><HOT_SPOT>HS_DR</HOT_SPOT></S>",
         {10, 20, 0}},
    };
    for (const Case& c : cases) {
        G_SPRITE sprite(parse(c.description));
        EXPECT_EQ(sprite.transform()->pivot, c.pivot) << c.description;
        EXPECT_EQ(sprite.transform()->position, (TS_VECTOR3{1, 2, 0})) << c.description;
    }
}

TEST_F(SpriteTest, TransformReplacesPositionAndColourTintsEveryVertex) {
    G_SPRITE placed(parse("<S><POS>30 40</POS><COLOR>128 255 0 16</COLOR></S>"));
    EXPECT_EQ(placed.transform()->position, (TS_VECTOR3{30, 40, 0}));
    for (int i = 0; i < 4; ++i) {
        // COLOR reads alpha, red, green, blue: 128 255 0 16 packs to 0x80FF0010.
        EXPECT_EQ(placed.vertices()[i].color, TS_COLOR{0x80FF0010u});
    }
    // TRANSFORM wins over POS even when POS follows it; its last three numbers are the scale.
    G_SPRITE replaced(parse("<S><TRANSFORM>7 8 0 0 0 0 0 0 0 2 2 1</TRANSFORM><POS>30 40</POS></S>"));
    EXPECT_EQ(replaced.transform()->position, (TS_VECTOR3{7, 8, 0}));
    EXPECT_EQ(replaced.transform()->scale, (TS_VECTOR3{2, 2, 1}));
}

TEST_F(SpriteTest, IncompleteValuesLeaveTheDefaults) {
    // A value with too few numbers is ignored as a whole, so SIZE, POS and COLOR keep their
    // defaults.
    G_SPRITE sprite(parse("<S><SIZE>64</SIZE><POS>5</POS><COLOR>1 2 3</COLOR><HOT_SPOT>HS_XX</HOT_SPOT></S>"));
    EXPECT_EQ(sprite.width(), -1.0f);
    EXPECT_EQ(sprite.transform()->position, TS_VECTOR3{});
    EXPECT_EQ(sprite.color(), TS_COLOR{0xFFFFFFFFu});
    EXPECT_EQ(sprite.hotSpot(), 4);  // an unknown name reads as the centre
}

TEST_F(SpriteTest, MalformedNumbersReadAsZero) {
    // Each token is read as a number on its own: "wide" gives 0, and "12px" gives 12, with the
    // trailing letters ignored.
    G_SPRITE sprite(parse("<S><SIZE>wide 12px</SIZE></S>"));
    EXPECT_EQ(sprite.width(), 0.0f);
    EXPECT_EQ(sprite.height(), 12.0f);
}

TEST_F(SpriteTest, ReadingNeverLoadsTheImageBindingDoes) {
    G_SPRITE sprite(parse("<S><FILE>red.png</FILE></S>"));
    EXPECT_FALSE(repository.findRecord("red.png")->loaded);
    EXPECT_EQ(sprite.texture(), device->defaultTexture());

    // Binding takes one reference and, since no size was set, adopts the image's 64 by 32 and
    // re-centres the pivot.
    ASSERT_EQ(sprite.bindTexture(), 1);
    EXPECT_EQ(references("red.png"), 1);
    EXPECT_EQ(sprite.width(), 64.0f);
    EXPECT_EQ(sprite.height(), 32.0f);
    EXPECT_EQ(sprite.transform()->pivot, (TS_VECTOR3{32, 16, 0}));
    EXPECT_EQ(sprite.bindTexture(), 0) << "a bound sprite binds nothing more";
    EXPECT_EQ(references("red.png"), 1);

    // Unbinding releases the reference and falls back to the device's default texture.
    sprite.unbindTexture();
    EXPECT_EQ(references("red.png"), 0);
    EXPECT_EQ(sprite.texture(), device->defaultTexture());
}

TEST_F(SpriteTest, ABoundSpriteShowsTheWholePicture) {
    G_SPRITE sprite(parse("<S><FILE>red.png</FILE><SIZE>20 10</SIZE></S>"));
    ASSERT_EQ(sprite.bindTexture(), 1);
    const TS_VERTEX* corners = sprite.vertices();
    // The coordinates cover the whole image even though the 20 by 10 size differs from its 64 by
    // 32.
    const float expected[kQuadVertexCount][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < kQuadVertexCount; ++i) {
        EXPECT_FLOAT_EQ(corners[i].u, expected[i][0]) << "corner " << i;
        EXPECT_FLOAT_EQ(corners[i].v, expected[i][1]) << "corner " << i;
    }
}

TEST_F(SpriteTest, DestroyingABoundSpriteReleasesItsTexture) {
    {
        G_SPRITE sprite(std::string("red.png"));
        sprite.bindTexture();
        EXPECT_EQ(references("red.png"), 1);
    }
    EXPECT_EQ(references("red.png"), 0);
}

// On a missing file, bind returns -1, names the file in lastError and keeps both the default
// texture and the unknown size.
TEST_F(SpriteTest, MissingImageKeepsTheDefaultTextureAndReportsIt) {
    G_SPRITE sprite(std::string("absent.png"));
    EXPECT_EQ(sprite.bindTexture(), -1);
    EXPECT_NE(lastError.find("absent.png"), std::string::npos);
    EXPECT_EQ(sprite.texture(), device->defaultTexture());
    EXPECT_EQ(sprite.width(), -1.0f);
    EXPECT_EQ(sprite.height(), -1.0f);
    sprite.unbindTexture();
    // No reference was taken, so unbinding releases nothing.
    EXPECT_EQ(repository.releasableCount(), 0);

    const auto& batches = record([&] { sprite.draw(); });
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, device->defaultTexture());
}

TEST_F(SpriteTest, NewFileOfABoundSpriteRebinds) {
    writePng("blue.png", 8, 8, 0xFF0000FFu);
    loadRepository("");
    G_SPRITE sprite(std::string("red.png"));
    sprite.bindTexture();
    // Renaming a bound sprite releases red.png and binds blue.png, yet keeps the 64 width rather
    // than taking blue's 8.
    sprite.setFileName("blue.png");
    EXPECT_EQ(references("red.png"), 0);
    EXPECT_EQ(references("blue.png"), 1);
    EXPECT_EQ(sprite.width(), 64.0f) << "a size once taken stays";

    G_SPRITE unbound(std::string("red.png"));
    // An unbound sprite only records the new name; blue.png's single reference is still the first
    // sprite's.
    unbound.setFileName("blue.png");
    EXPECT_EQ(unbound.texture(), device->defaultTexture());
    EXPECT_EQ(references("blue.png"), 1);
}

TEST_F(SpriteTest, CopiesShareOrOwnTheTransformAsTheSourceDoes) {
    G_SPRITE owner(std::string("red.png"));
    owner.bindTexture();
    // Copying an owning sprite gives the copy a transform of its own and a texture reference of
    // its own.
    G_SPRITE ownCopy(owner);
    EXPECT_NE(ownCopy.transform(), owner.transform());
    EXPECT_TRUE(ownCopy.ownsTransform());
    EXPECT_EQ(references("red.png"), 2) << "the copy takes its own reference";
    EXPECT_EQ(ownCopy.width(), 64.0f);

    TS_TRANSFORM shared;
    G_SPRITE borrower;
    borrower.shareTransform(&shared);
    // Copying a borrower shares the same transform pointer, so a move of the shared transform
    // shows in both.
    G_SPRITE sharedCopy(borrower);
    shared.setPosition(50, 60);
    EXPECT_EQ(sharedCopy.transform(), &shared);
    EXPECT_EQ(sharedCopy.transform()->getPosition(), borrower.transform()->getPosition());
    EXPECT_FALSE(sharedCopy.ownsTransform());
}

TEST_F(SpriteTest, StripFramesSelectColumnsAndRows) {
    struct Case {
        int columns, frame;
        float u0, u1, v0, v1;
    };
    // Frame f of a strip with c columns covers u from (f % c) / c to one column on and v from f /
    // c to f / c + 1; frame 5 of 4 is column 1, row 1, which gives v 1..2.
    const Case cases[] = {
        {4, 0, 0.0f, 0.25f, 0.0f, 1.0f},
        {4, 3, 0.75f, 1.0f, 0.0f, 1.0f},
        {4, 5, 0.25f, 0.5f, 1.0f, 2.0f},
    };
    G_SPRITE sprite;
    for (const Case& c : cases) {
        sprite.showStripFrame(c.columns, c.frame);
        EXPECT_FLOAT_EQ(sprite.vertices()[0].u, c.u0) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(sprite.vertices()[2].u, c.u1) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(sprite.vertices()[0].v, c.v0) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(sprite.vertices()[2].v, c.v1) << "frame " << c.frame;
    }
}

TEST_F(SpriteTest, FittedCoordinatesShowTheQuadsOwnPixels) {
    G_SPRITE sprite(std::string("red.png"));
    // The size is set before binding, so binding keeps it; fitting then uses 16.7 cut to 16,
    // giving u1 = 16/64 and v1 = 8/32.
    sprite.setSize(16.7f, 8.0f);
    sprite.bindTexture();
    sprite.fitCoordinates();
    EXPECT_FLOAT_EQ(sprite.vertices()[2].u, 16.0f / 64.0f);
    EXPECT_FLOAT_EQ(sprite.vertices()[2].v, 8.0f / 32.0f);
}

TEST_F(SpriteTest, DrawPlacesTheQuadByItsWorldTransform) {
    TS_TRANSFORM parent;
    // The world position adds the parent's: (100, 50) + (10, 20) = (110, 70).
    parent.setPosition(100, 50);
    G_SPRITE sprite(std::string("red.png"));
    sprite.bindTexture();
    sprite.transform()->parent = &parent;
    sprite.transform()->setPosition(10, 20);
    const auto& batches = record([&] { EXPECT_EQ(sprite.draw(), 1); });
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 4u);
    EXPECT_EQ(batches[0].texture, sprite.texture());
    EXPECT_EQ(batches[0].state, 0x2432u);
    // Position (110, 70) minus the centre pivot (32, 16).
    EXPECT_EQ(batches[0].vertices[0].position, (TS_VECTOR3{78, 54, 0}));
    // The opposite corner adds the image size: (78 + 64, 54 + 32).
    EXPECT_EQ(batches[0].vertices[2].position, (TS_VECTOR3{142, 86, 0}));
}

// The position (100, 100) less the centre pivot (32, 16) gives the rectangle's upper-left; the 64
// by 32 size gives its other corner.
TEST_F(SpriteTest, HitTestCoversTheRectangleEdgesIncluded) {
    G_SPRITE sprite(std::string("red.png"));
    sprite.bindTexture();
    sprite.transform()->setPosition(100, 100);
    sprite.transform()->rotation.z = 1.0f;  // ignored by the hit test
    struct Case {
        int x, y;
        bool hit;
    };
    // The rectangle runs from (68, 84) to (132, 116).
    const Case cases[] = {
        {68, 84, true},    {132, 116, true}, {100, 100, true},  {67, 100, false},
        {133, 100, false}, {100, 83, false}, {100, 117, false},
    };
    for (const Case& c : cases) {
        // hitTest reads the mouse position from this input object.
        input->mouseMove(c.x, c.y);
        EXPECT_EQ(sprite.hitTest(), c.hit) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace TAV::testing
