// G_NINE_SLICE: reading the nine image names, deriving sizes from the
// corners and placing the pieces around the frame's own position.
#include "engine/render/g_nine_slice.h"

#include <string>

#include "engine/resources/xml_values.h"

namespace TAV {

namespace {

// Draws a resizable frame from nine sprites: four corners, four edges and a middle. loadFromXml
// takes each piece's image name from its attribute. bind binds every texture, takes the minimum
// size from the corners and lays the pieces out, and setTotalSize lays them out again. layout
// stretches the middle and edges to fill the total less the corners. anchorPieces then hangs each
// piece's hot spot around the frame's position, which is the middle's centre. Every piece's
// transform is a child of the frame's, so moving the frame moves all nine.
struct PieceAttribute {
    const char* name;
    G_NINE_SLICE::Piece piece;
};

constexpr std::array<PieceAttribute, G_NINE_SLICE::kPieceCount> kPieceAttributes{{
    {"ul", G_NINE_SLICE::kUpperLeft},
    {"up", G_NINE_SLICE::kUpperEdge},
    {"ur", G_NINE_SLICE::kUpperRight},
    {"lt", G_NINE_SLICE::kLeftEdge},
    {"mid", G_NINE_SLICE::kMiddle},
    {"rt", G_NINE_SLICE::kRightEdge},
    {"dl", G_NINE_SLICE::kLowerLeft},
    {"dn", G_NINE_SLICE::kLowerEdge},
    {"dr", G_NINE_SLICE::kLowerRight},
}};

// Where each piece is anchored: its hot spot, and the signs along x and y of
// the point (in half middle sizes from the frame's position) where that
// hot spot lands.
struct PieceAnchor {
    int hotSpot;
    float signX;
    float signY;
};

constexpr std::array<PieceAnchor, G_NINE_SLICE::kPieceCount> kPieceAnchors{{
    {kHotSpotLowerRight, -1.0f, -1.0f},  // upper-left
    {kHotSpotLowerMiddle, 0.0f, -1.0f},  // upper edge
    {kHotSpotLowerLeft, 1.0f, -1.0f},    // upper-right
    {kHotSpotMiddleLeft, 1.0f, 0.0f},    // right edge
    {kHotSpotUpperLeft, 1.0f, 1.0f},     // lower-right
    {kHotSpotUpperMiddle, 0.0f, 1.0f},   // lower edge
    {kHotSpotUpperRight, -1.0f, 1.0f},   // lower-left
    {kHotSpotMiddleRight, -1.0f, 0.0f},  // left edge
    {kHotSpotCenter, 0.0f, 0.0f},        // middle
}};

constexpr TS_RENDER_STATE kWrapBoth = RenderState::kWrapU | RenderState::kWrapV;

}  // namespace

G_NINE_SLICE::G_NINE_SLICE() {
    for (G_SPRITE& piece : pieces_) {
        // Parenting each piece to transform_ makes the offsets set in anchorPieces relative to the
        // frame's position.
        piece.transform()->parent = &transform_;
    }
    // Pieces stretched along an axis get wrap on that axis: the middle on both, horizontal edges
    // on U, vertical edges on V.
    pieces_[kMiddle].setRenderState(pieces_[kMiddle].renderState() | kWrapBoth);
    for (Piece edge : {kUpperEdge, kLowerEdge}) {
        pieces_[edge].setRenderState(pieces_[edge].renderState() | RenderState::kWrapU);
    }
    for (Piece edge : {kLeftEdge, kRightEdge}) {
        pieces_[edge].setRenderState(pieces_[edge].renderState() | RenderState::kWrapV);
    }
}

int G_NINE_SLICE::loadFromXml(pugi::xml_node element) {
    if (element.empty()) {
        return 0;
    }
    for (const PieceAttribute& attribute : kPieceAttributes) {
        // Only pieces with an attribute get a new image; the others keep their previous file name.
        if (const pugi::xml_attribute value = element.attribute(attribute.name)) {
            pieces_[attribute.piece].setFileName(std::string(readText(value)));
        }
    }
    return 1;
}

void G_NINE_SLICE::bind() {
    for (G_SPRITE& piece : pieces_) {
        piece.bindTexture();
    }
    minimumWidth_ = cornerWidth();
    minimumHeight_ = cornerHeight();
    // A total set earlier by setTotalSize is kept; only unset totals fall back to the corner size.
    if (totalWidth_ == kUnsetTotalWidth) {
        totalWidth_ = minimumWidth_;
    }
    if (totalHeight_ == kUnsetTotalHeight) {
        totalHeight_ = minimumHeight_;
    }
    layout();
}

void G_NINE_SLICE::unbind() {
    for (G_SPRITE& piece : pieces_) {
        piece.unbindTexture();
    }
}

const G_SPRITE* G_NINE_SLICE::firstWithImage(std::initializer_list<Piece> candidates) const {
    for (Piece candidate : candidates) {
        if (pieces_[candidate].hasTexture()) {
            return &pieces_[candidate];
        }
    }
    return nullptr;
}

float G_NINE_SLICE::cornerWidth() const {
    // The left width comes from the upper-left corner, or from the lower-left when the upper one
    // has no image. Corners 16 and 12 wide give 28.
    const G_SPRITE* left = firstWithImage({kUpperLeft, kLowerLeft});
    const G_SPRITE* right = firstWithImage({kUpperRight, kLowerRight});
    return (left != nullptr ? left->width() : 0.0f) + (right != nullptr ? right->width() : 0.0f);
}

float G_NINE_SLICE::cornerHeight() const {
    const G_SPRITE* left = firstWithImage({kUpperLeft, kLowerLeft});
    const G_SPRITE* right = firstWithImage({kUpperRight, kLowerRight});
    return (left != nullptr ? left->height() : 0.0f) + (right != nullptr ? right->height() : 0.0f);
}

void G_NINE_SLICE::layout() {
    // With a total width of 100 and corners 16 and 12 wide, the middle and both horizontal edges
    // become 72 wide; the edges keep their own thickness.
    const float middleWidth = totalWidth_ - cornerWidth();
    const float middleHeight = totalHeight_ - cornerHeight();
    pieces_[kMiddle].setSize(middleWidth, middleHeight);
    for (Piece edge : {kUpperEdge, kLowerEdge}) {
        pieces_[edge].setSize(middleWidth, pieces_[edge].height());
    }
    for (Piece edge : {kLeftEdge, kRightEdge}) {
        pieces_[edge].setSize(pieces_[edge].width(), middleHeight);
    }
    anchorPieces();
}

void G_NINE_SLICE::anchorPieces() {
    // The middle's size sets the half-widths, falling back to an edge when the middle has no
    // image.
    const G_SPRITE* across = firstWithImage({kMiddle, kUpperEdge, kLowerEdge});
    const G_SPRITE* down = firstWithImage({kMiddle, kLeftEdge, kRightEdge});
    const float halfX = across != nullptr ? across->width() / 2.0f : 0.0f;
    const float halfY = down != nullptr ? down->height() / 2.0f : 0.0f;
    // With a 72x40 middle, halfX is 36 and halfY is 20. The first anchor, a lower-right hot spot
    // with signs (-1,-1), lands at (-36,-20), touching the middle's upper-left corner.
    for (int i = 0; i < kPieceCount; ++i) {
        const PieceAnchor& anchor = kPieceAnchors[i];
        // Moving the pivot by -d puts the anchor at +d from the position.
        pieces_[i].setHotSpot(anchor.hotSpot, -anchor.signX * halfX, -anchor.signY * halfY);
    }
}

int G_NINE_SLICE::draw() const {
    int drawn = 0;
    for (const G_SPRITE& piece : pieces_) {
        // Pieces without an image are skipped; the result is 1 when any piece drew.
        if (piece.hasTexture() && piece.draw() == 1) {
            ++drawn;
        }
    }
    return drawn > 0 ? 1 : 0;
}

void G_NINE_SLICE::setTotalSize(float width, float height) {
    totalWidth_ = width;
    totalHeight_ = height;
    // Lays out at once. Before bind, piece sizes may not yet come from textures; bind lays out
    // again and keeps these totals.
    layout();
}

}  // namespace TAV
