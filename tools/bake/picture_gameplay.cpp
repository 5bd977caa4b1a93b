// The board's pictures: cell fill and cross animations, the lock overlay, the
// finale shimmer, the block of cells, the selection marks, the clue strike,
// the clue bands with their rulings, the highlight and the board frame.
#include "tools/bake/picture_gameplay.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <numbers>

#include "tools/bake/pictures.h"

namespace bake {

namespace {

// Cell pictures are drawn for this cell size and scaled to the level's.
constexpr int kCell = 64;
constexpr int kCellFrames = 4;
constexpr int kFinaleFrames = 6;
constexpr double kCellRadius = 5.0;
constexpr double kCrossInset = kCell * 0.25;
constexpr double kCrossWidth = 4.0;
// One block of five by five cells, stretched by the level to its block.
constexpr int kBlockCells = 5;
constexpr int kBlockCell = 40;
constexpr int kStrikeSize = 32;
constexpr int kBandTile = 64;
constexpr int kStickLength = 8;
constexpr int kHighlightTile = 8;
// The frame's corner pieces: the outer half lies outside the board.
constexpr int kFrameCorner = 24;
constexpr double kFrameBand = 12.0;

void filledSquare(cairo_t* cr, double inset, double alpha) {
    roundedRectangle(cr, inset, inset, kCell - 2 * inset, kCell - 2 * inset, kCellRadius);
    setColour(cr, palette::kInk, alpha);
    cairo_fill(cr);
    cairo_rectangle(cr, inset + kCellRadius, inset + 1.5, kCell - 2 * (inset + kCellRadius), 1.5);
    setColour(cr, palette::kPaper, 0.25 * alpha);
    cairo_fill(cr);
}

// The ink square grows from the centre into a solid block.
void drawFill(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_cell_fill.png", kCell, kCellFrames, [](cairo_t* cr, int frame) {
        constexpr std::array<double, kCellFrames> kInsets{18.0, 10.0, 5.0, 2.0};
        filledSquare(cr, kInsets[static_cast<size_t>(frame)], 1.0);
    });
}

void crossStroke(cairo_t* cr, double x0, double y0, double x1, double y1, double share) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + (x1 - x0) * share, y0 + (y1 - y0) * share);
    cairo_stroke(cr);
}

// The X is written in two strokes.
void drawCross(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_cell_cross.png", kCell, kCellFrames, [](cairo_t* cr, int frame) {
        constexpr double kLow = kCrossInset;
        constexpr double kHigh = kCell - kCrossInset;
        setColour(cr, palette::kInkSoft);
        cairo_set_line_width(cr, kCrossWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        crossStroke(cr, kLow, kLow, kHigh, kHigh, frame == 0 ? 0.5 : 1.0);
        if (frame >= 2) {
            crossStroke(cr, kHigh, kLow, kLow, kHigh, frame == 2 ? 0.5 : 1.0);
        }
    });
}

// Locked grey, 45-degree hatching and a small padlock.
void drawLock(ResourceTree& tree) {
    Canvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 1, 1, kCell - 2, kCell - 2);
    setColour(cr, palette::kLocked, 0.35);
    cairo_fill_preserve(cr);
    drawHatchedPadlock(cr, kCell, LockLook{2.0, 0.8, 10, 22, 30, 20, 16, 3, 6, 3.0});
    addGameplayPicture(tree, "gp_cell_lock.png", canvas);
}

// A gold glint sweeps over the filled cell and fades; the last frame is empty.
void drawFinale(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_cell_finale.png", kCell, kFinaleFrames, [](cairo_t* cr, int frame) {
        if (frame == kFinaleFrames - 1) {
            return;
        }
        const double share = static_cast<double>(frame + 1) / kFinaleFrames;
        const double alpha = frame < 2 ? 0.9 : 0.9 * (1.0 - share);
        roundedRectangle(cr, 2, 2, kCell - 4, kCell - 4, kCellRadius);
        setColour(cr, palette::kGold, alpha * 0.6);
        cairo_fill(cr);
        cairo_arc(cr, kCell / 2.0, kCell / 2.0, 8 + share * 22, 0, 2 * std::numbers::pi);
        cairo_set_line_width(cr, 3.0);
        setColour(cr, palette::kWhite, alpha);
        cairo_stroke(cr);
    });
}

// Paper with the minor grid lines; the block gaps draw the major ones.
void drawBoardBlock(ResourceTree& tree) {
    constexpr int kSide = kBlockCells * kBlockCell;
    Canvas canvas(kSide, kSide);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kSide, kSide);
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, palette::kPaperShade);
    for (int line = 1; line < kBlockCells; ++line) {
        const double at = line * kBlockCell + 0.5;
        cairo_move_to(cr, at, 0);
        cairo_line_to(cr, at, kSide);
        cairo_move_to(cr, 0, at);
        cairo_line_to(cr, kSide, at);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.5, 0.5, kSide - 1, kSide - 1);
    setColour(cr, palette::kInkSoft, 0.6);
    cairo_stroke(cr);
    addGameplayPicture(tree, "board_block.png", canvas);
}

void markSquare(cairo_t* cr, Colour colour, double fillAlpha) {
    roundedRectangle(cr, 3, 3, kCell - 6, kCell - 6, kCellRadius);
    setColour(cr, colour, fillAlpha);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.0);
    setColour(cr, colour, 0.9);
    cairo_stroke(cr);
}

// The pointed cell, and a selected cell for the fill and for the cross tool.
void drawSelectionMarks(ResourceTree& tree) {
    Canvas pointed(kCell, kCell);
    markSquare(pointed.cr(), palette::kTeal, 0.0);
    addGameplayPicture(tree, "selection.png", pointed);
    Canvas fill(kCell, kCell);
    markSquare(fill.cr(), palette::kTeal, 0.3);
    addGameplayPicture(tree, "selection_yes.png", fill);
    Canvas cross(kCell, kCell);
    markSquare(cross.cr(), palette::kCoral, 0.2);
    addGameplayPicture(tree, "selection_no.png", cross);
}

// A thin pen stroke through a clue number: with the number's lighter
// struck colour it marks the clue done and still lets a thin "1" be read.
void drawClueStrike(ResourceTree& tree) {
    constexpr double kStrikeWidth = 1.25;
    constexpr double kStrikeInset = 8;
    drawFrameStrip(tree, "gp_clue_strike.png", kStrikeSize, kCellFrames, [](cairo_t* cr, int frame) {
        const double share = static_cast<double>(frame + 1) / kCellFrames;
        setColour(cr, palette::kInkSoft, 0.75);
        cairo_set_line_width(cr, kStrikeWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        crossStroke(cr, kStrikeInset, kStrikeSize - kStrikeInset - 2, kStrikeSize - kStrikeInset, kStrikeInset + 2,
                    share);
    });
}

// Paper shade with a faint dotted weave that repeats seamlessly.
void drawBand(ResourceTree& tree) {
    Canvas canvas(kBandTile, kBandTile);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kBandTile, kBandTile);
    setColour(cr, palette::kPaperShade);
    cairo_fill(cr);
    setColour(cr, palette::kPaper, 0.5);
    for (int y = 4; y < kBandTile; y += 8) {
        for (int x = (y / 8) % 2 == 0 ? 4 : 8; x < kBandTile; x += 8) {
            cairo_rectangle(cr, x, y, 1, 1);
        }
    }
    cairo_fill(cr);
    addGameplayPicture(tree, "gp_band.png", canvas);
}

void drawRulings(ResourceTree& tree) {
    Canvas thin(1, kStickLength);
    cairo_rectangle(thin.cr(), 0, 0, 1, kStickLength);
    setColour(thin.cr(), palette::kInkSoft, 0.35);
    cairo_fill(thin.cr());
    addGameplayPicture(tree, "gp_stick.png", thin);
    Canvas thick(2, kStickLength);
    cairo_rectangle(thick.cr(), 0, 0, 2, kStickLength);
    setColour(thick.cr(), palette::kInkSoft, 0.8);
    cairo_fill(thick.cr());
    addGameplayPicture(tree, "gp_stick_block.png", thick);
}

void drawHighlight(ResourceTree& tree) {
    Canvas canvas(kHighlightTile, kHighlightTile);
    cairo_rectangle(canvas.cr(), 0, 0, kHighlightTile, kHighlightTile);
    setColour(canvas.cr(), palette::kGold, 0.22);
    cairo_fill(canvas.cr());
    addGameplayPicture(tree, "gp_highlight.png", canvas);
}

// The frame's band across a piece: paper shade with an ink edge outside
// and a soft line where it meets the board; the inner half stays clear.
void frameBand(cairo_t* cr, double outer, double inner, bool horizontal, double length) {
    const double band = inner - outer;
    auto strip = [&](double from, double width) {
        if (horizontal) {
            cairo_rectangle(cr, 0, from, length, width);
        } else {
            cairo_rectangle(cr, from, 0, width, length);
        }
    };
    strip(outer, band);
    setColour(cr, palette::kPaperShade);
    cairo_fill(cr);
    strip(outer, 2);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    strip(inner - 1, 1);
    setColour(cr, palette::kInkSoft, 0.6);
    cairo_fill(cr);
}

// The edges are as long as a corner is wide and stretch along the board;
// the frame has no middle, so the board shows through.
void drawFrameEdges(ResourceTree& tree) {
    Canvas up(kFrameCorner, kFrameCorner);
    frameBand(up.cr(), 0, kFrameBand, true, kFrameCorner);
    addGameplayPicture(tree, "gp_frame_up.png", up);
    Canvas down(kFrameCorner, kFrameCorner);
    cairo_translate(down.cr(), 0, kFrameCorner);
    cairo_scale(down.cr(), 1, -1);
    frameBand(down.cr(), 0, kFrameBand, true, kFrameCorner);
    addGameplayPicture(tree, "gp_frame_dn.png", down);
    Canvas left(kFrameCorner, kFrameCorner);
    frameBand(left.cr(), 0, kFrameBand, false, kFrameCorner);
    addGameplayPicture(tree, "gp_frame_lt.png", left);
    Canvas right(kFrameCorner, kFrameCorner);
    cairo_translate(right.cr(), kFrameCorner, 0);
    cairo_scale(right.cr(), -1, 1);
    frameBand(right.cr(), 0, kFrameBand, false, kFrameCorner);
    addGameplayPicture(tree, "gp_frame_rt.png", right);
}

// A rounded corner of the band, mirrored into the four corners.
void drawFrameCorner(ResourceTree& tree, const char* file, bool mirrorX, bool mirrorY) {
    Canvas canvas(kFrameCorner, kFrameCorner);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, mirrorX ? kFrameCorner : 0, mirrorY ? kFrameCorner : 0);
    cairo_scale(cr, mirrorX ? -1 : 1, mirrorY ? -1 : 1);
    const double reach = kFrameCorner * 2.0;
    cairo_save(cr);
    roundedRectangle(cr, 0, 0, reach, reach, kFrameBand);
    roundedRectangle(cr, kFrameBand, kFrameBand, reach, reach, 1.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(cr, palette::kPaperShade);
    cairo_fill(cr);
    roundedRectangle(cr, 1, 1, reach, reach, kFrameBand - 1);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
    addGameplayPicture(tree, file, canvas);
}

void drawFrame(ResourceTree& tree) {
    drawFrameEdges(tree);
    drawFrameCorner(tree, "gp_frame_ul.png", false, false);
    drawFrameCorner(tree, "gp_frame_ur.png", true, false);
    drawFrameCorner(tree, "gp_frame_dl.png", false, true);
    drawFrameCorner(tree, "gp_frame_dr.png", true, true);
}

}  // namespace

void drawHatchedPadlock(cairo_t* cr, int size, const LockLook& look) {
    cairo_clip(cr);
    cairo_set_line_width(cr, look.hatchWidth);
    setColour(cr, palette::kLocked, look.hatchAlpha);
    for (int offset = -size; offset < size; offset += look.hatchStep) {
        cairo_move_to(cr, offset, size);
        cairo_line_to(cr, offset + size, 0);
    }
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    roundedRectangle(cr, look.bodyX, look.bodyY, look.bodyWidth, look.bodyHeight, look.bodyRadius);
    setColour(cr, palette::kInkSoft);
    cairo_fill(cr);
    cairo_arc(cr, look.bodyX + look.bodyWidth / 2, look.bodyY, look.shackleRadius, std::numbers::pi,
              2 * std::numbers::pi);
    cairo_set_line_width(cr, look.shackleWidth);
    cairo_stroke(cr);
}

void addGameplayPicture(ResourceTree& tree, const char* file, const Canvas& canvas) {
    tree.add(std::string(kGuiPictures) + file, canvas.png());
}

void drawFrameStrip(ResourceTree& tree, const char* file, int size, int frames,
                    const std::function<void(cairo_t*, int)>& draw) {
    Canvas canvas(size * frames, size);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < frames; ++frame) {
        cairo_save(cr);
        cairo_rectangle(cr, frame * size, 0, size, size);
        cairo_clip(cr);
        cairo_translate(cr, frame * size, 0);
        draw(cr, frame);
        cairo_restore(cr);
    }
    addGameplayPicture(tree, file, canvas);
}

void drawGameplayPictures(ResourceTree& tree) {
    drawGameplayBoardPictures(tree);
    drawGameplayControlPictures(tree);
}

void drawGameplayBoardPictures(ResourceTree& tree) {
    drawFill(tree);
    drawCross(tree);
    drawLock(tree);
    drawFinale(tree);
    drawBoardBlock(tree);
    drawSelectionMarks(tree);
    drawClueStrike(tree);
    drawBand(tree);
    drawRulings(tree);
    drawHighlight(tree);
    drawFrame(tree);
}

}  // namespace bake
