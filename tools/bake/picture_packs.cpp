// One card per pack for the pack selection: the pack's emblem, its small
// solved picture on the pack's own colour.
#include <string>

#include "tools/bake/board_motif.h"
#include "tools/bake/canvas.h"
#include "tools/bake/pack_emblems.h"
#include "tools/bake/pictures.h"
#include "tools/bake/puzzles_documents.h"

namespace bake {

namespace {

constexpr double kPackCardRadius = 12.0;
constexpr double kPackMotifCell = 14.0;

void drawPackCard(ResourceTree& tree, const PackEmblem& card) {
    Canvas canvas(kPackPictureWidth, kPackPictureHeight);
    cairo_t* cr = canvas.cr();
    // The card's rounded outline is filled with a vertical gradient. It runs from the accent at
    // the top to shade(accent, −0.35) at the bottom.
    roundedRectangle(cr, 0, 0, kPackPictureWidth, kPackPictureHeight, kPackCardRadius);
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, kPackPictureHeight);
    const Colour dark = shade(card.accent, -0.35);
    cairo_pattern_add_color_stop_rgb(light, 0, card.accent.red, card.accent.green, card.accent.blue);
    cairo_pattern_add_color_stop_rgb(light, 1, dark.red, dark.green, dark.blue);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // The board is sized from the first row's length and the row count at 14 px a cell, then
    // centred. The motif must have at least one row.
    const double width = card.motif.front().size() * kPackMotifCell;
    const double height = card.motif.size() * kPackMotifCell;
    drawBoard(cr, card.motif, (kPackPictureWidth - width) / 2, (kPackPictureHeight - height) / 2, kPackMotifCell,
              false);
    // The file name is the prefix, the pack's id and .png, so each pack gets one file.
    tree.add(std::string(kGuiPictures) + kPackPicturePrefix + std::to_string(card.id) + ".png", canvas.png());
}

}  // namespace

void drawPackPictures(ResourceTree& tree) {
    for (const PackEmblem& card : packEmblems())
        drawPackCard(tree, card);
}

}  // namespace bake
