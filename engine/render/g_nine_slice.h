// G_NINE_SLICE: a resizable frame of nine sprites (four corners, four edges
// and a middle) around its own position. Corners keep their image size,
// edges and the middle stretch to the total size.
#pragma once

#include <array>

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_transform.h"

namespace TAV {

class G_NINE_SLICE {
public:
    enum Piece : int {
        kUpperLeft,
        kUpperEdge,
        kUpperRight,
        kRightEdge,
        kLowerRight,
        kLowerEdge,
        kLowerLeft,
        kLeftEdge,
        kMiddle,
        kPieceCount
    };

    static constexpr float kUnsetTotalWidth = -1.0f;
    static constexpr float kUnsetTotalHeight = 0.0f;

    G_NINE_SLICE();
    G_NINE_SLICE(const G_NINE_SLICE&) = delete;
    G_NINE_SLICE& operator=(const G_NINE_SLICE&) = delete;

    // Attribute style: "ul", "up", "ur", "lt", "mid", "rt", "dl", "dn", "dr"
    // name the pieces' images. 1 read; 0 for an empty element.
    int loadFromXml(pugi::xml_node element);
    // Binds the pieces, derives the minimum size from the corners, fills an
    // unset total size with it and lays the pieces out.
    void bind();
    void unbind();
    // Sizes and anchors the pieces for the current total size.
    void layout();
    // Draws the pieces that have an image, in piece order.
    int draw() const;

    // Sets the total size and lays out again.
    void setTotalSize(float width, float height);

    // Sum of the left and right corners' widths and heights.
    float cornerWidth() const;
    float cornerHeight() const;

    TS_TRANSFORM& transform() { return transform_; }
    G_SPRITE& piece(Piece which) { return pieces_[which]; }
    const G_SPRITE& piece(Piece which) const { return pieces_[which]; }
    float totalWidth() const { return totalWidth_; }
    float totalHeight() const { return totalHeight_; }
    float minimumWidth() const { return minimumWidth_; }
    float minimumHeight() const { return minimumHeight_; }

private:
    const G_SPRITE* firstWithImage(std::initializer_list<Piece> candidates) const;
    void anchorPieces();

    TS_TRANSFORM transform_;
    std::array<G_SPRITE, kPieceCount> pieces_;
    float totalWidth_ = kUnsetTotalWidth;
    float totalHeight_ = kUnsetTotalHeight;
    float minimumWidth_ = 0.0f;
    float minimumHeight_ = 0.0f;
};

}  // namespace TAV
