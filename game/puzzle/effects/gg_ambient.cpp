// Setting up, loading and drawing the board's surroundings.
#include "game/puzzle/effects/gg_ambient.h"
#include "game/puzzle/effects/optional_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"

namespace game {

using namespace TAV;

namespace {

// The left band runs up the board's left side.
constexpr float kLeftBandRotation = -std::numbers::pi_v<float> / 2.0f;

// The missing child is reported by name, but the empty node is still returned; the caller decides
// whether to fail.
pugi::xml_node requiredChild(pugi::xml_node root, const char* name) {
    const pugi::xml_node child = childByName(root, name);
    if (!child) {
        reportError(std::string("Ambient: \"") + name + "\" is missing");
    }
    return child;
}

// groupSize is raised to at least 1, and halfGap is half the shift. For example, a shift of 3
// gives a halfGap of 1.5 on each side of a block line.
BandRuling rulingFor(float lineStep, int lineCount, int groupSize, int shift) {
    return {lineStep, lineCount, std::max(1, groupSize), static_cast<float>(shift) * 0.5f};
}

}  // namespace

bool GG_AMBIENT::SetUp(std::string_view resourceName, const GG_LEVEL_SETTINGS& settings) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Ambient: the file \"" + std::string(resourceName) + "\" cannot be read");
        return false;
    }
    const pugi::xml_node root = document.root();
    const pugi::xml_node left = requiredChild(root, "left_ear");
    const pugi::xml_node up = requiredChild(root, "up_ear");
    // Both ears are looked up before this test, so each missing one is reported. After them the
    // loads short-circuit: the first part that fails stops the rest, and nothing below is set.
    if (!left || !up || !highlight.Load(childByName(root, "highlight")) ||
        !errorPanel.Load(childByName(root, "error_panel")) || !ReadRewardCounter(childByName(root, "sunime"))) {
        return false;
    }
    leftBand.Load(left);
    topBand.Load(up);
    // The frame is dropped first, so an optional border from an earlier SetUp does not linger.
    frame.reset();
    if (const pugi::xml_node border = childByName(root, "border")) {
        frame = std::make_unique<G_NINE_SLICE>();
        frame->loadFromXml(border);
    }
    blocks_ = settings.blocks;
    blockCells_ = settings.block;
    grid_ = settings.grid;
    corner_ = settings.corner;
    shiftBlock_ = settings.shiftBlock;
    boardSize_ = settings.boardSize;
    blockPicture.reset();
    // The block picture is a copy of the level's sprite with its own transform and an upper-left
    // hot spot. fullBlock_ keeps its full size for BlockOrigin and DrawBlocks.
    if (settings.blockSprite) {
        blockPicture = std::make_unique<G_SPRITE>(*settings.blockSprite);
        blockPicture->ownTransform();
        blockPicture->setSpriteHotSpot(kHotSpotUpperLeft);
        fullBlock_ = {blockPicture->width(), blockPicture->height()};
    }
    // The frame is placed at the board's centre. A corner of (40, 60) with a 300 x 200 board gives
    // (190, 160).
    if (frame) {
        frame->transform().setPosition(corner_.x + static_cast<float>(boardSize_.x) * 0.5f,
                                       corner_.y + static_cast<float>(boardSize_.y) * 0.5f);
    }
    PlaceBands(settings);
    highlight.Place(settings);
    return true;
}

// All four conditions report one shared error. On failure rewardEnabled keeps its earlier value
// and rewardPosition is not read.
bool GG_AMBIENT::ReadRewardCounter(pugi::xml_node element) {
    if (!element || !element.attribute("pos") || fontCatalogue == nullptr ||
        !loadFontReference(element, *fontCatalogue, rewardFont)) {
        reportError("Ambient: \"sunime\" needs a known font and \"pos\"");
        return false;
    }
    parseVector2(readText(element.attribute("pos")), rewardPosition);
    rewardEnabled = true;
    return true;
}

// The top band starts at the board's corner, is as long as the board is wide and is unrotated. The
// left band starts at the bottom-left corner and is turned a quarter turn to run upward along the
// height.
void GG_AMBIENT::PlaceBands(const GG_LEVEL_SETTINGS& settings) {
    const auto width = static_cast<float>(settings.boardSize.x);
    const auto height = static_cast<float>(settings.boardSize.y);
    topBand.Place(settings.corner, width, 0.0f,
                  rulingFor(settings.elSize.x, settings.grid.x, settings.block.x, settings.shiftBlock.x));
    leftBand.Place({settings.corner.x, settings.corner.y + height}, height, kLeftBandRotation,
                   rulingFor(settings.elSize.y, settings.grid.y, settings.block.y, settings.shiftBlock.y));
}

void GG_AMBIENT::FitBands(int leftDepth, int topDepth) {
    leftBand.FitDepth(leftDepth);
    topBand.FitDepth(topDepth);
}

// Each side is the board's size plus half the frame's minimum, truncated, and never below that
// minimum. A minimum width of 45 on a 300 board gives max(45, 300 + 22) = 322.
void GG_AMBIENT::FitFrame() {
    if (!frame) {
        return;
    }
    const float minimumWidth = frame->minimumWidth();
    const float minimumHeight = frame->minimumHeight();
    frame->setTotalSize(std::max(minimumWidth, static_cast<float>(boardSize_.x) + std::trunc(minimumWidth / 2.0f)),
                        std::max(minimumHeight, static_cast<float>(boardSize_.y) + std::trunc(minimumHeight / 2.0f)));
}

void GG_AMBIENT::LoadResources() {
    if (frame) {
        frame->bind();
        for (int piece = 0; piece < G_NINE_SLICE::kPieceCount; ++piece) {
            // After binding, each piece's texture coordinates are set to an empty TextureRegion
            // before the frame is sized.
            frame->piece(static_cast<G_NINE_SLICE::Piece>(piece)).setQuadCoordinates(TextureRegion{});
        }
        FitFrame();
    }
    BindIfPresent(blockPicture.get());
    leftBand.LoadResources();
    topBand.LoadResources();
    highlight.LoadResources();
    errorPanel.LoadResources();
    // The font is looked up by name only here, so DrawRewardCounter draws nothing until
    // LoadResources has found it.
    if (fontCatalogue != nullptr) {
        rewardFont.font = fontCatalogue->find(rewardFont.fontName);
    }
}

// Parts are released in the reverse of their load order. rewardFont.font is left as it is.
void GG_AMBIENT::ReleaseResources() {
    errorPanel.ReleaseResources();
    highlight.ReleaseResources();
    topBand.ReleaseResources();
    leftBand.ReleaseResources();
    if (blockPicture) {
        blockPicture->unbindTexture();
    }
    if (frame) {
        frame->unbind();
    }
}

TAV::TS_VECTOR2 GG_AMBIENT::BlockOrigin(int blockColumn, int blockRow) const {
    if (!blockPicture) {
        // Without a block picture every block starts at the board's corner.
        return corner_;
    }
    // Cells sit one "shiftBlock" in from the corner and one more past each
    // block (a negative shift opens the gaps), so a block's picture does too.
    const auto along = [](float corner, int index, float pictureSide, int shift) {
        // For example, a corner of 10, a picture side of 100 and a shift of 2 give 8 for index 0
        // and 10 + 100 - 4 = 106 for index 1.
        return corner + static_cast<float>(index) * pictureSide - static_cast<float>(shift * (1 + index));
    };
    return {along(corner_.x, blockColumn, fullBlock_.x, shiftBlock_.x),
            along(corner_.y, blockRow, fullBlock_.y, shiftBlock_.y)};
}

TAV::TS_VECTOR2 GG_AMBIENT::BlockShare(int blockColumn, int blockRow) const {
    const auto share = [](int index, int cells, int blockSide) {
        // The count is the cells left on this side after the earlier blocks, clamped to one block.
        // With 12 cells and 5-cell blocks, block 2 shows 2 cells (0.4) and block 3 shows none (0).
        // max(blockSide, 1) keeps the divisor above zero.
        const int shown = std::clamp(cells - index * blockSide, 0, blockSide);
        return static_cast<float>(shown) / static_cast<float>(std::max(blockSide, 1));
    };
    return {share(blockColumn, grid_.x, blockCells_.x), share(blockRow, grid_.y, blockCells_.y)};
}

void GG_AMBIENT::DrawBlocks() {
    if (!blockPicture) {
        return;
    }
    // One shared sprite is moved and resized for each block. Its texture coordinates are cropped
    // to the share, so a short block shows the upper-left part of the picture rather than a
    // squashed whole.
    for (int i = 0; i < blocks_.x; ++i) {
        for (int j = 0; j < blocks_.y; ++j) {
            const TAV::TS_VECTOR2 origin = BlockOrigin(i, j);
            const TAV::TS_VECTOR2 share = BlockShare(i, j);
            blockPicture->transform()->setPosition(origin.x, origin.y);
            blockPicture->setSize(fullBlock_.x * share.x, fullBlock_.y * share.y);
            blockPicture->setQuadCoordinates(TextureRegion{0.0f, 0.0f, share.x, share.y});
            blockPicture->draw();
        }
    }
}

void GG_AMBIENT::DrawBands() {
    topBand.Draw();
    leftBand.Draw();
    // The highlight is drawn after both bands, so it lies on top of them.
    highlight.Draw();
}

void GG_AMBIENT::DrawFrame() {
    if (frame) {
        frame->draw();
    }
}

void GG_AMBIENT::DrawRewardCounter(int reward) {
    if (!rewardEnabled || rewardFont.font == nullptr) {
        return;
    }
    // The font is shared, so its alignment is saved and put back after drawing. Its colour stays
    // set to rewardFont.color.
    TC_FONT& font = *rewardFont.font;
    const int previousAlignment = font.alignment();
    font.setAlignment(rewardFont.hotSpot);
    font.setColor(rewardFont.color);
    font.drawNarrowText(rewardPosition.x, rewardPosition.y, "%i", reward);
    font.setAlignment(previousAlignment);
}

}  // namespace game
