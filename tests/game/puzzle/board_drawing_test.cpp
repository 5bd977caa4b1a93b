// What the board draws: cells by their shown state, lock overlays, and the
// selection marks of a drag, on the recording device.
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/font_catalogue.h"
#include "engine/render/tc_render_recording.h"
#include "tests/game/puzzle/play_fixture.h"

namespace game::testing {
namespace {

// Each look gets this size so that every drawn quad has a known extent.
constexpr float kLookSize = 8.0f;

// The cell looks are fill, cross and locked, assigned to looks.cells in that order.
class BoardDrawing : public PlayWorld {
protected:
    void SetUp() override {
        PlayWorld::SetUp();
        ASSERT_EQ(device.init(nullptr, 0.1f, TAV::kFarPlaneDerived), 1);
        // Casting to G_SPRITE* gives the braced list one element type; mixing G_ANIMATION* and
        // G_SPRITE* would not deduce.
        for (TAV::G_SPRITE* look : {static_cast<TAV::G_SPRITE*>(&fill), static_cast<TAV::G_SPRITE*>(&cross), &locked}) {
            look->setSize(kLookSize, kLookSize);
        }
        looks.cells = {&fill, &cross, &locked};
    }

    // Centres of the quads drawn by `draw`, in drawing order.
    std::vector<TAV::TS_VECTOR2> quadCentres(const std::function<void()>& draw) {
        // Each call records exactly one frame, and the batches are read only after endFrame.
        EXPECT_EQ(device.beginFrame(), 1);
        draw();
        device.endFrame();
        std::vector<TAV::TS_VECTOR2> centres;
        for (const auto& batch : device.batches()) {
            // Every four vertices form one quad, and the quad + 3 bound skips a trailing partial
            // group; vertices 0 and 2 are averaged as opposite corners.
            for (size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
                const TAV::TS_VECTOR3 a = batch.vertices[quad].position;
                const TAV::TS_VECTOR3 c = batch.vertices[quad + 2].position;
                centres.push_back({(a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f});
            }
        }
        return centres;
    }

    TAV::TC_RENDER_RECORDING device;
    TAV::G_ANIMATION fill;
    TAV::G_ANIMATION cross;
    TAV::G_SPRITE locked;
};

TEST_F(BoardDrawing, DrawsOpenCellsFilledThenCrossedThenLockOverlays) {
    ASSERT_TRUE(load({{".#x#"}}));
    // With ".#x#" and nothing opened, the only quad is the lock of the inert cell in column 2.
    EXPECT_EQ(quadCentres([&] { process.Draw(); }).size(), 1u) << "closed cells draw nothing; the inert cell its lock";
    // The drag opens columns 0 and 1: column 1 is filled and column 0, being empty, is crossed.
    drag(0, 0, 0, 1);
    runReveals();
    process.CellAt(0, 3)->locked = 1;
    const std::vector<TAV::TS_VECTOR2> centres = quadCentres([&] { process.Draw(); });
    ASSERT_EQ(centres.size(), 4u);
    // Every look sits at the same offset from its cell's centre (its hot spot).
    const int expectedColumns[] = {1, 0, 2, 3};
    // The offset is taken from the first quad, and every other quad must match it within half a
    // pixel.
    const float offsetX = centres[0].x - centreOf(0, 1).x;
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_NEAR(centres[i].x - centreOf(0, expectedColumns[i]).x, offsetX, 0.5f) << i;
        EXPECT_NEAR(centres[i].y, centres[0].y, 0.5f) << i;
    }
}

// A tutorial step locks every cell, the open ones too; only closed ones show it.
TEST_F(BoardDrawing, LockedOpenCellsShowNoLock) {
    ASSERT_TRUE(load({{"##.."}}));
    drag(0, 0, 0, 0);
    runReveals();
    for (int col = 0; col < 4; ++col) {
        process.CellAt(0, col)->locked = 1;
    }
    // The drag opens column 0 only; the empty closed cells in columns 2 and 3 still show their
    // locks.
    EXPECT_EQ(quadCentres([&] { process.Draw(); }).size(), 4u) << "the open cell's fill and three closed cells' locks";
}

// The looks are 64 pixels wide, yet each drawn quad must span exactly kCellPixels, so the drawing
// scales them to the level's cells.
TEST_F(BoardDrawing, CellPicturesAreScaledToTheLevelsCells) {
    for (TAV::G_SPRITE* look : {static_cast<TAV::G_SPRITE*>(&fill), static_cast<TAV::G_SPRITE*>(&cross), &locked}) {
        look->setSize(64.0f, 64.0f);
    }
    ASSERT_TRUE(load({{"#x"}}));
    const TAV::FontCatalogue noFonts;
    process.LoadResources(noFonts);
    drag(0, 0, 0, 0);
    EXPECT_EQ(device.beginFrame(), 1);
    process.Draw();
    device.endFrame();
    int quads = 0;
    for (const auto& batch : device.batches()) {
        for (size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4, ++quads) {
            EXPECT_NEAR(batch.vertices[quad + 2].position.x - batch.vertices[quad].position.x, kCellPixels, 0.01f);
        }
    }
    EXPECT_EQ(quads, 2) << "the filled cell and the inert cell's lock";
}

TEST_F(BoardDrawing, PendingRevealsStayOutOfSight) {
    ASSERT_TRUE(load({{"###"}}));
    // All three cells are selected, but the reveals have not run yet, so only the first cell is
    // placed on the board.
    drag(0, 0, 0, 2);
    const std::vector<TAV::TS_VECTOR2> centres = quadCentres([&] { process.Draw(); });
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_GT(centres[0].x, 0.0f) << "the first cell shows at once";
    // Cells still waiting to be revealed are drawn far off to the left rather than skipped, so the
    // quad count stays at 3.
    EXPECT_LT(centres[1].x, -900.0f);
    EXPECT_LT(centres[2].x, -900.0f);
    runReveals();
    for (const TAV::TS_VECTOR2& centre : quadCentres([&] { process.Draw(); })) {
        EXPECT_GT(centre.x, 0.0f);
    }
}

TEST_F(BoardDrawing, DragMarksEverySelectedCellAndTheHoverCell) {
    ASSERT_TRUE(load({{"....."}}));
    for (TAV::G_SPRITE* mark : {settings.selectionYes.get(), settings.selectionNo.get()}) {
        mark->setSize(kLookSize, kLookSize);
    }
    // Pressing on column 1 and dragging to column 3 selects columns 1 to 3, so three marks are
    // drawn.
    press(0, 1);
    dragTo(0, 3);
    const std::vector<TAV::TS_VECTOR2> marks = quadCentres([&] { process.DrawSelectionMarks(nullptr, {}, {}); });
    ASSERT_EQ(marks.size(), 3u);
    // The first and last marks are as far apart as the centres of columns 1 and 3.
    EXPECT_NEAR(marks[2].x - marks[0].x, centreOf(0, 3).x - centreOf(0, 1).x, 0.5f);
    release();
    moveTo(0, 4);
    EXPECT_EQ(quadCentres([&] { process.DrawSelectionMarks(nullptr, {}, {}); }).size(), 1u)
        << "without a drag only the hover cell is marked";
}

}  // namespace
}  // namespace game::testing
