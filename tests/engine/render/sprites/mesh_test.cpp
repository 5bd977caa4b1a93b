// TC_MESH: the quad's vertex layout and texture coordinates (plain and
// turned regions), grid cells, hot spots and the region set-up's failures.
#include <gtest/gtest.h>

#include "engine/render/tc_mesh.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {
namespace {

struct UV {
    float u, v;
};

// Checks the u and v of vertices 0 to 3 in that order, naming the failing vertex; vertex 0 sits at
// the quad's origin and the rest follow clockwise, as the corner positions in the first test show.
void expectCoordinates(const TC_MESH& mesh, const std::array<UV, 4>& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(mesh.vertices()[i].u, expected[i].u) << "vertex " << i;
        EXPECT_FLOAT_EQ(mesh.vertices()[i].v, expected[i].v) << "vertex " << i;
    }
}

using MeshTest = SpriteWorld;

// The sizes 40.9 by 20.2 are cut down to 40 by 20, so the corners land on whole pixels rather than
// rounding up to 41 by 20.
TEST_F(MeshTest, RegionBuildsAWhiteQuadOfWholePixels) {
    TC_MESH mesh;
    const TextureRegion region{0.25f, 0.5f, 0.75f, 1.0f, false};
    ASSERT_EQ(mesh.setRegion(device->defaultTexture(), 40.9f, 20.2f, &region), 1);
    ASSERT_EQ(mesh.vertexCount(), 4);
    ASSERT_EQ(mesh.indexCount(), 6);
    // Without a transform argument, setRegion leaves the mesh holding a transform of its own.
    EXPECT_TRUE(mesh.ownsTransform());
    const TS_VECTOR3 corners[4] = {{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {0, 20, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices()[i].position, corners[i]);
        // Every vertex starts opaque white with a zero normal, whatever the region.
        EXPECT_EQ(mesh.vertices()[i].color, TS_COLOR{0xFFFFFFFFu});
        EXPECT_EQ(mesh.vertices()[i].normal, TS_VECTOR3{});
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mesh.indices()[i], kQuadIndices[i]);
    }
    // A plain region maps vertex 0 to (u0, v0), vertex 1 to (u1, v0), vertex 2 to (u1, v1) and
    // vertex 3 to (u0, v1).
    expectCoordinates(mesh, {{{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1.0f}, {0.25f, 1.0f}}});
}

TEST_F(MeshTest, TurnedRegionAssignsCoordinatesAQuarterOn) {
    TC_MESH mesh;
    const TextureRegion region{0.0f, 0.0f, 0.5f, 0.25f, true};
    ASSERT_EQ(mesh.setRegion(device->defaultTexture(), 8, 8, &region), 1);
    // Each vertex takes the coordinates that the vertex before it has in a plain region: vertex 0
    // gets the plain vertex 3's (0, 0.25) and vertex 1 gets the plain vertex 0's (0, 0).
    expectCoordinates(mesh, {{{0.0f, 0.25f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.25f}}});
}

TEST_F(MeshTest, RegionWithoutTextureOrRegionFails) {
    TC_MESH mesh;
    const TextureRegion region;
    // A null texture or a null region makes setRegion return -1, and neither call builds any
    // vertices.
    EXPECT_EQ(mesh.setRegion(nullptr, 8, 8, &region), -1);
    EXPECT_EQ(mesh.setRegion(device->defaultTexture(), 8, 8, nullptr), -1);
    EXPECT_EQ(mesh.vertexCount(), 0);
}

TEST_F(MeshTest, RegionKeepsAGivenTransformUnowned) {
    TS_TRANSFORM shared;
    TC_MESH mesh;
    const TextureRegion region;
    // A transform passed in is used as given and is not owned, so the caller keeps it alive.
    ASSERT_EQ(mesh.setRegion(device->defaultTexture(), 8, 8, &region, &shared), 1);
    EXPECT_EQ(mesh.transform(), &shared);
    EXPECT_FALSE(mesh.ownsTransform());
}

TEST_F(MeshTest, CellsOfAGridWithinTheRegion) {
    TC_MESH mesh;
    const TextureRegion region{0.0f, 0.5f, 1.0f, 1.0f, false};
    ASSERT_EQ(mesh.setRegion(device->defaultTexture(), 8, 8, &region), 1);
    // Cell 5 in rows of 4 is column 5 % 4 = 1 and row 5 / 4 = 1; each cell spans 1/4 of the
    // region's u range and 1/2 of its v range 0.5..1, which gives u 0.25..0.5 and v 0.75..1.0.
    mesh.selectCell(4, 2, 5);  // column 1, row 1
    expectCoordinates(mesh, {{{0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 1.0f}, {0.25f, 1.0f}}});
}

TEST_F(MeshTest, CellsOfATurnedRegionRunAlongVForColumns) {
    TC_MESH mesh;
    const TextureRegion region{0.0f, 0.0f, 1.0f, 1.0f, true};
    ASSERT_EQ(mesh.setRegion(device->defaultTexture(), 8, 8, &region), 1);
    // In a turned region the screen's x runs from v1 at the left to v0 at the right, so column 1
    // of 2 takes v 0..0.5; row 0 at the screen's top takes u 0..0.5.
    mesh.selectCell(2, 2, 1);  // column 1, row 0: the screen's right half
    // Top-left of the screen shows (u0, v1) of the cell: u 0..0.5, v 0..0.5.
    expectCoordinates(mesh, {{{0.0f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}}});
}

TEST_F(MeshTest, HotSpotsPlaceThePivotOnTheQuad) {
    struct Case {
        int hotSpot;
        TS_VECTOR3 pivot;
    };
    // Hot spots number a 3 by 3 grid row by row; on a 40 by 20 quad, index 5 is column 2, row 1,
    // which puts the pivot at (40, 10).
    const Case cases[] = {
        {0, {0, 0, 0}},   {1, {20, 0, 0}}, {2, {40, 0, 0}},  {3, {0, 10, 0}},  {4, {20, 10, 0}},
        {5, {40, 10, 0}}, {6, {0, 20, 0}}, {7, {20, 20, 0}}, {8, {40, 20, 0}},
    };
    TC_MESH mesh;
    const TextureRegion region;
    ASSERT_EQ(mesh.setRegion(device->defaultTexture(), 40, 20, &region), 1);
    for (const Case& c : cases) {
        // The two extra arguments add to the grid point, so each expected pivot is shifted by (1,
        // -2).
        mesh.setHotSpot(c.hotSpot, 1.0f, -2.0f);
        EXPECT_EQ(mesh.transform()->pivot, (c.pivot + TS_VECTOR3{1.0f, -2.0f, 0.0f})) << "hot spot " << c.hotSpot;
    }
    // The pivot is set by hand so the test can show that the out-of-range indices 9 and -1 leave
    // it untouched.
    mesh.transform()->pivot = {3, 3, 0};
    mesh.setHotSpot(9);
    mesh.setHotSpot(-1);
    EXPECT_EQ(mesh.transform()->pivot, (TS_VECTOR3{3, 3, 0}));
}

TEST_F(MeshTest, ColourAndCoordinateShiftApplyToEveryVertex) {
    TC_MESH mesh;
    mesh.makeQuad();
    mesh.setColor(TS_COLOR{0x80112233u});
    // After makeQuad and this shift, every vertex ends at exactly (0.5, -0.25).
    mesh.shiftTextureCoordinates(0.5f, -0.25f);
    EXPECT_EQ(mesh.color(), TS_COLOR{0x80112233u});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices()[i].color, TS_COLOR{0x80112233u});
        EXPECT_FLOAT_EQ(mesh.vertices()[i].u, 0.5f);
        EXPECT_FLOAT_EQ(mesh.vertices()[i].v, -0.25f);
    }
    // clear empties the vertex and index lists alike.
    mesh.clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.indexCount(), 0);
}

}  // namespace
}  // namespace TAV::testing
