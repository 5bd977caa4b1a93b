// TC_GUI_PANEL9: a panel of nine pieces (four corners, four edges, centre)
// that can take any size at or above its corners' size. Edges and centre
// repeat their textures to fill the space; nothing is stretched.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/gui/controls/gui_panel_base.h"
#include "engine/gui/controls/gui_texture.h"

namespace TAV {

class TC_GUI_PANEL9 : public GuiPanelBase {
public:
    static constexpr int kPieceCount = 9;
    // Row by row from the upper left.
    enum Piece : int {
        kUpperLeft,
        kUpperEdge,
        kUpperRight,
        kLeftEdge,
        kCentre,
        kRightEdge,
        kLowerLeft,
        kLowerEdge,
        kLowerRight
    };

    TC_GUI_PANEL9(int controlId, const std::array<std::string, kPieceCount>& textureNames);

    void draw() override;
    void setSize(int newWidth, int newHeight) override;
    float getWidth() const override { return static_cast<float>(width); }
    float getHeight() const override { return static_cast<float>(height); }
    TC_TEXTURE* getTexture() const override;
    void acquireResources() override;
    void releaseResources() override;

    std::array<std::unique_ptr<TC_MESH>, kPieceCount> meshes;
    int minimumWidth = 0;
    int minimumHeight = 0;

private:
    void buildPieces();
    void layout();
    void placePiece(int piece, float x, float y, int hotSpot);
    void fitPiece(int piece, float pieceWidth, float pieceHeight);

    std::array<GuiTexture, kPieceCount> textures_;
    // The hit area's frame: the whole panel centred on the control.
    TS_TRANSFORM hitFrame_;
};

}  // namespace TAV
