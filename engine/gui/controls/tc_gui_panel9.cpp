// TC_GUI_PANEL9: building and laying out the nine pieces around the centre.
#include "engine/gui/controls/tc_gui_panel9.h"

#include <algorithm>

namespace TAV {

namespace {

// Edges repeat along their length only, the centre both ways, corners not at all.
constexpr TS_RENDER_STATE pieceWrap(int piece) {
    switch (piece) {
        case TC_GUI_PANEL9::kUpperEdge:
        case TC_GUI_PANEL9::kLowerEdge:
            return RenderState::kWrapU;
        case TC_GUI_PANEL9::kLeftEdge:
        case TC_GUI_PANEL9::kRightEdge:
            return RenderState::kWrapV;
        case TC_GUI_PANEL9::kCentre:
            return RenderState::kWrapU | RenderState::kWrapV;
        default:
            return 0;
    }
}

}  // namespace

TC_GUI_PANEL9::TC_GUI_PANEL9(int controlId, const std::array<std::string, kPieceCount>& textureNames)
    : GuiPanelBase(controlId) {
    kind = kGuiKindPanel9;
    movable = false;
    // Only the names are stored here; textures are acquired in acquireResources.
    for (int piece = 0; piece < kPieceCount; ++piece) {
        textures_[piece].name = textureNames[piece];
    }
}

void TC_GUI_PANEL9::draw() {
    // Before buildPieces every mesh is null and nothing is drawn.
    for (const auto& mesh : meshes) {
        if (mesh != nullptr) {
            mesh->drawMesh();
        }
    }
}

TC_TEXTURE* TC_GUI_PANEL9::getTexture() const {
    return meshes[kCentre] != nullptr ? meshes[kCentre]->texture() : nullptr;
}

void TC_GUI_PANEL9::acquireResources() {
    // Textures are acquired on every call and rebound to existing meshes; the pieces are built
    // only on the first call.
    for (int piece = 0; piece < kPieceCount; ++piece) {
        TC_TEXTURE* picture = textures_[piece].acquire();
        if (meshes[piece] != nullptr) {
            meshes[piece]->setMeshTexture(picture);
        }
    }
    if (!built) {
        buildPieces();
    }
}

void TC_GUI_PANEL9::releaseResources() {
    for (int piece = 0; piece < kPieceCount; ++piece) {
        textures_[piece].release();
        if (meshes[piece] != nullptr) {
            meshes[piece]->setMeshTexture(rendererDefaultTexture());
        }
    }
}

void TC_GUI_PANEL9::buildPieces() {
    for (int piece = 0; piece < kPieceCount; ++piece) {
        const TS_POINT size = textures_[piece].size();
        meshes[piece] = std::make_unique<TC_MESH>();
        buildQuad(*meshes[piece], textures_[piece].texture(), static_cast<float>(size.x), static_cast<float>(size.y),
                  &transform, kHotSpotCenter);
        // The wrap state is added to the mesh's own render state, not put in its place.
        meshes[piece]->setRenderState(meshes[piece]->renderState() | pieceWrap(piece));
    }
    // The corners bound the centre on both axes, so their sizes are the
    // smallest panel that leaves the centre no negative size.
    minimumWidth = static_cast<int>(meshes[kUpperLeft]->quadWidth() + meshes[kUpperRight]->quadWidth());
    minimumHeight = static_cast<int>(meshes[kUpperLeft]->quadHeight() + meshes[kLowerLeft]->quadHeight());
    // A size stored before the build is raised to the minimum: corners 16 wide give 32, so a width
    // of 20 becomes 32 and the centre 0.
    width = std::max(width, minimumWidth);
    height = std::max(height, minimumHeight);
    built = true;
    hitFrame_.parent = &transform;
    // The hit area starts empty on its own frame; layout sizes it.
    hitArea = TC_HIT_AREA(kHitRectangle, 0.0f, 0.0f, &hitFrame_);
    layout();
}

void TC_GUI_PANEL9::setSize(int newWidth, int newHeight) {
    // Before the build only the numbers are kept, unchecked; buildPieces raises them to the
    // minimum.
    if (!built) {
        width = newWidth;
        height = newHeight;
        return;
    }
    width = std::max(newWidth, minimumWidth);
    height = std::max(newHeight, minimumHeight);
    layout();
}

void TC_GUI_PANEL9::fitPiece(int piece, float pieceWidth, float pieceHeight) {
    TC_MESH& mesh = *meshes[piece];
    // Coordinates reset to the whole texture first, then fitted to the new size, so the wrapped
    // pieces repeat rather than stretch.
    mesh.setQuadCoordinates(TextureRegion{});
    mesh.resizeQuad(pieceWidth, pieceHeight);
    mesh.fitCoordinatesToSize();
}

void TC_GUI_PANEL9::placePiece(int piece, float x, float y, int hotSpot) {
    meshes[piece]->transform()->setPosition(x, y);
    meshes[piece]->setHotSpot(hotSpot);
}

void TC_GUI_PANEL9::layout() {
    // Corner sizes come off the panel size: width 100 with 16-pixel upper corners leaves a centre
    // 68 wide, so left and right are -34 and 34.
    const float centreWidth =
        static_cast<float>(width) - meshes[kUpperLeft]->quadWidth() - meshes[kUpperRight]->quadWidth();
    const float centreHeight =
        static_cast<float>(height) - meshes[kUpperLeft]->quadHeight() - meshes[kLowerLeft]->quadHeight();
    fitPiece(kCentre, centreWidth, centreHeight);
    // Edges keep their thickness and take the centre's length.
    fitPiece(kUpperEdge, centreWidth, meshes[kUpperEdge]->quadHeight());
    fitPiece(kLowerEdge, centreWidth, meshes[kLowerEdge]->quadHeight());
    fitPiece(kLeftEdge, meshes[kLeftEdge]->quadWidth(), centreHeight);
    fitPiece(kRightEdge, meshes[kRightEdge]->quadWidth(), centreHeight);
    const float left = -centreWidth / 2.0f;
    const float right = centreWidth / 2.0f;
    const float top = -centreHeight / 2.0f;
    const float bottom = centreHeight / 2.0f;
    placePiece(kCentre, 0.0f, 0.0f, kHotSpotCenter);
    // Each piece's hot spot is on the side facing the centre, so it sits just outside the centre's
    // border: the upper edge's lower middle is at top.
    placePiece(kUpperEdge, 0.0f, top, kHotSpotLowerMiddle);
    placePiece(kLeftEdge, left, 0.0f, kHotSpotMiddleRight);
    placePiece(kRightEdge, right, 0.0f, kHotSpotMiddleLeft);
    placePiece(kLowerEdge, 0.0f, bottom, kHotSpotUpperMiddle);
    placePiece(kUpperLeft, left, top, kHotSpotLowerRight);
    placePiece(kUpperRight, right, top, kHotSpotLowerLeft);
    placePiece(kLowerLeft, left, bottom, kHotSpotUpperRight);
    placePiece(kLowerRight, right, bottom, kHotSpotUpperLeft);
    // The hit rectangle covers the whole panel, corners included.
    hitArea.setRectangle(static_cast<float>(width), static_cast<float>(height));
    hitFrame_.pivot = {static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f, 0.0f};
}

}  // namespace TAV
