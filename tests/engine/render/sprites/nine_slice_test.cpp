// G_NINE_SLICE: piece sizes and placement from the corners and the total
// size, the wrap bits of edges and middle, and drawing only what has an image.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/render/g_nine_slice.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {
namespace {

// All four corners use the 16 by 16 image and the middle the 8 by 8 one; the edges have no image.
constexpr const char* kCornersAndMiddle =
    R"(<border ul="corner.png" ur="corner.png" dl="corner.png" dr="corner.png" mid="middle.png"/>)";

class NineSliceTest : public SpriteWorld {
protected:
    void SetUp() override {
        SpriteWorld::SetUp();
        writePng("corner.png", 16, 16, 0xFFFFFFFFu);
        writePng("middle.png", 8, 8, 0xFF808080u);
        // The repository is loaded after both PNGs are written, so it can find them.
        loadRepository("");
    }

    // An ASSERT failure here returns only from this helper, and the test then goes on with the
    // frame as it stands.
    void load(G_NINE_SLICE& frame, const char* description) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(description));
        ASSERT_EQ(frame.loadFromXml(document.document_element()), 1);
    }

    // Where a piece's vertex lands, relative to the frame's position.
    static TS_VECTOR3 placed(const G_SPRITE& piece, int vertex) {
        return piece.vertices()[vertex].position - piece.transform()->pivot;
    }
};

TEST_F(NineSliceTest, TotalSizeStretchesEdgesAndMiddleAroundThePosition) {
    G_NINE_SLICE frame;
    load(frame, kCornersAndMiddle);
    frame.bind();
    frame.setTotalSize(100, 60);
    const G_SPRITE& middle = frame.piece(G_NINE_SLICE::kMiddle);
    // Edges and middle get the total less two 16-pixel corners: 100 - 32 = 68 and 60 - 32 = 28.
    EXPECT_EQ(middle.width(), 68.0f);
    EXPECT_EQ(middle.height(), 28.0f);
    EXPECT_EQ(frame.piece(G_NINE_SLICE::kUpperEdge).width(), 68.0f);
    EXPECT_EQ(frame.piece(G_NINE_SLICE::kLowerEdge).width(), 68.0f);
    EXPECT_EQ(frame.piece(G_NINE_SLICE::kLeftEdge).height(), 28.0f);
    EXPECT_EQ(frame.piece(G_NINE_SLICE::kRightEdge).height(), 28.0f);

    struct Case {
        G_NINE_SLICE::Piece piece;
        int vertex;  // 0 upper-left, 1 upper-right, 2 lower-right, 3 lower-left
        TS_VECTOR3 at;
    };
    // Pieces are placed around the frame's position: half of 100 by 60 is 50 by 30, so the
    // upper-left corner's inner vertex is at (-50 + 16, -30 + 16) = (-34, -14).
    const Case cases[] = {
        {G_NINE_SLICE::kUpperLeft, 2, {-34, -14, 0}}, {G_NINE_SLICE::kUpperRight, 3, {34, -14, 0}},
        {G_NINE_SLICE::kLowerLeft, 1, {-34, 14, 0}},  {G_NINE_SLICE::kLowerRight, 0, {34, 14, 0}},
        {G_NINE_SLICE::kMiddle, 0, {-34, -14, 0}},    {G_NINE_SLICE::kMiddle, 2, {34, 14, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placed(frame.piece(c.piece), c.vertex), c.at) << "piece " << c.piece;
    }
}

TEST_F(NineSliceTest, WithoutTotalSizeTheCornersGiveTheMinimum) {
    G_NINE_SLICE frame;
    load(frame, kCornersAndMiddle);
    frame.bind();
    // Each minimum is two 16-pixel corners; without setTotalSize the total equals it and the
    // middle has no area.
    EXPECT_EQ(frame.minimumWidth(), 32.0f);
    EXPECT_EQ(frame.minimumHeight(), 32.0f);
    EXPECT_EQ(frame.totalWidth(), 32.0f);
    EXPECT_EQ(frame.totalHeight(), 32.0f);
    EXPECT_EQ(frame.piece(G_NINE_SLICE::kMiddle).width(), 0.0f);
    EXPECT_EQ(frame.piece(G_NINE_SLICE::kMiddle).height(), 0.0f);
}

TEST_F(NineSliceTest, LowerCornersStandInForMissingUpperOnes) {
    G_NINE_SLICE frame;
    // Only dl (16 square) and ur (8 square) have images; each expected 24 is 16 + 8.
    load(frame, R"(<border dl="corner.png" ur="middle.png"/>)");
    frame.bind();
    EXPECT_EQ(frame.cornerWidth(), 24.0f);
    EXPECT_EQ(frame.cornerHeight(), 24.0f);
}

TEST_F(NineSliceTest, EdgesAndMiddleWrapAlongTheirStretch) {
    G_NINE_SLICE frame;
    const TS_RENDER_STATE wrapU = RenderState::kWrapU;
    const TS_RENDER_STATE wrapV = RenderState::kWrapV;
    // Masking to the two wrap bits keeps the check independent of the pieces' other state bits.
    const auto wrapBits = [&](G_NINE_SLICE::Piece piece) { return frame.piece(piece).renderState() & (wrapU | wrapV); };
    // No description is loaded, so the wrap bits are there from construction: the middle wraps
    // both ways, horizontal edges along u, vertical edges along v, corners not at all.
    EXPECT_EQ(wrapBits(G_NINE_SLICE::kMiddle), wrapU | wrapV);
    EXPECT_EQ(wrapBits(G_NINE_SLICE::kUpperEdge), wrapU);
    EXPECT_EQ(wrapBits(G_NINE_SLICE::kLowerEdge), wrapU);
    EXPECT_EQ(wrapBits(G_NINE_SLICE::kLeftEdge), wrapV);
    EXPECT_EQ(wrapBits(G_NINE_SLICE::kRightEdge), wrapV);
    EXPECT_EQ(wrapBits(G_NINE_SLICE::kUpperLeft), 0u);
}

TEST_F(NineSliceTest, DrawsOnlyPiecesWithAnImageAndMovesAsAWhole) {
    G_NINE_SLICE frame;
    load(frame, kCornersAndMiddle);
    frame.bind();
    frame.setTotalSize(100, 60);
    frame.transform().setPosition(500, 400);
    // draw returns 1 even though the four edges have no image and add no vertices.
    const auto& batches = record([&] { EXPECT_EQ(frame.draw(), 1); });
    size_t vertices = 0;
    for (const auto& batch : batches) {
        vertices += batch.vertices.size();
    }
    EXPECT_EQ(vertices, 5u * 4u) << "four corners and the middle";
    // The upper-left corner comes first: its upper-left vertex.
    EXPECT_EQ(batches.front().vertices[0].position, (TS_VECTOR3{500 - 50, 400 - 30, 0}));
}

TEST_F(NineSliceTest, ImagesRenamedOnABoundFrameAreRebound) {
    G_NINE_SLICE frame;
    load(frame, kCornersAndMiddle);
    frame.bind();
    // Each of the four corner attributes holds its own reference to corner.png.
    EXPECT_EQ(references("corner.png"), 4);
    // Reloading a bound frame with only ul changes that one piece: corner.png drops to 3,
    // middle.png rises to 2 with mid and ul, and the other corners keep their images.
    load(frame, R"(<border ul="middle.png"/>)");
    EXPECT_EQ(references("corner.png"), 3);
    EXPECT_EQ(references("middle.png"), 2);
    frame.unbind();
    EXPECT_EQ(references("corner.png"), 0);
    EXPECT_EQ(references("middle.png"), 0);
}

}  // namespace
}  // namespace TAV::testing
