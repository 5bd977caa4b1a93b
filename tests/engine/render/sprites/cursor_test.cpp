// G_CURSOR: the description names the image, the top-left pixel is the
// cursor's point, a second load changes the image of the same sprite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/g_cursor.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {
namespace {

// Writes two cursor images and two descriptions into the sprite world, loads both folders into the
// repository, and drives G_CURSOR through load, draw and reload. The tests check the sprite the
// cursor holds, the repository reference counts, and the batch recorded while the mouse sits at a
// set point. The last test captures error messages through onError while a broken picture is
// bound.
class CursorTest : public SpriteWorld {
protected:
    void SetUp() override {
        SpriteWorld::SetUp();
        writePng("data/share/image/gui/arrow.png", 12, 20, 0xFFFFFFFFu);
        writePng("data/share/image/gui/hand.png", 16, 16, 0xFFFFFFFFu);
        writeFile("data/share/main/other/gCursor.xml", R"(<cursor file="data/share/image/gui arrow.png"/>)");
        writeFile("data/share/main/other/hand.xml", R"(<cursor file="data/share/image/gui hand.png"/>)");
        loadRepository("data/share/main/other");
        loadRepository("data/share/image/gui");
    }
};

TEST_F(CursorTest, DrawsItsImageWithTheTopLeftAtTheMouse) {
    G_CURSOR cursor;
    ASSERT_TRUE(cursor.load("data/share/main/other gCursor.xml"));
    ASSERT_NE(cursor.sprite(), nullptr);
    EXPECT_EQ(cursor.sprite()->file(), "data/share/image/gui arrow.png");
    // The description is read and then released. Only the image named in it stays referenced.
    EXPECT_EQ(references("data/share/main/other gCursor.xml"), 0) << "the document is released";
    EXPECT_EQ(cursor.sprite()->bindTexture(), 1);
    input->mouseMove(300, 200);
    const auto& batches = record([&] { EXPECT_EQ(cursor.draw(), 1); });
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].vertices[0].position, (TS_VECTOR3{300, 200, 0}));
    // Vertex 2 is the bottom-right corner. 300 + 12 and 200 + 20 are the image's 12x20 size, drawn
    // 1:1 from the mouse point.
    EXPECT_EQ(batches[0].vertices[2].position, (TS_VECTOR3{312, 220, 0}));
}

TEST_F(CursorTest, ALaterLoadChangesTheImageOfTheSameSprite) {
    G_CURSOR cursor;
    ASSERT_TRUE(cursor.load("data/share/main/other gCursor.xml"));
    G_SPRITE* first = cursor.sprite();
    first->bindTexture();
    ASSERT_TRUE(cursor.load("data/share/main/other hand.xml"));
    // Loading again reuses the same sprite object and changes only its file. The old image's
    // reference count drops to 0 while the new image's rises to 1.
    EXPECT_EQ(cursor.sprite(), first);
    EXPECT_EQ(first->file(), "data/share/image/gui hand.png");
    EXPECT_EQ(references("data/share/image/gui arrow.png"), 0);
    EXPECT_EQ(references("data/share/image/gui hand.png"), 1);
}

TEST_F(CursorTest, MissingDescriptionFails) {
    G_CURSOR cursor;
    EXPECT_FALSE(cursor.load("data/share/main/other absent.xml"));
    EXPECT_EQ(cursor.sprite(), nullptr);
    EXPECT_NE(lastError.find("absent.xml"), std::string::npos);
    // Without a sprite, draw() returns 0 and records nothing.
    EXPECT_EQ(cursor.draw(), 0);
}

// A picture that does not decode draws as the default texture; the warning
// names it as data names it, folder included, with the decoder's reason.
TEST_F(CursorTest, BrokenPictureIsWarnedWithItsFullNameAndReason) {
    writeFile("data/share/image/gui/broken.png", "not a picture");
    writeFile("data/share/main/other/broken.xml", R"(<cursor file="data/share/image/gui broken.png"/>)");
    loadRepository("data/share/main/other");
    loadRepository("data/share/image/gui");
    G_CURSOR cursor;
    ASSERT_TRUE(cursor.load("data/share/main/other broken.xml"));
    // The lambda has no captures, so it can reach the message list only as a static. The list is
    // cleared because a static outlives a single run of the test.
    static std::vector<std::string> messages;
    messages.clear();
    TC_CALLBACK collect{nullptr, "", [](void*) {
                            messages.push_back(lastError.str());
                            return 0;
                        }};
    TC_CALLBACK* const previous = onError;
    onError = &collect;
    cursor.sprite()->bindTexture();
    // The previous handler is restored before any assertion. A failing ASSERT_FALSE below would
    // otherwise leave onError pointing at this local callback.
    onError = previous;
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.front().starts_with("Render: ")) << messages.front();
    EXPECT_NE(messages.front().find("\"data/share/image/gui broken.png\": "), std::string::npos) << messages.front();
}

}  // namespace
}  // namespace TAV::testing
