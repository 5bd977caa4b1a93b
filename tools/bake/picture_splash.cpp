// The two splash pictures shown over the loading screen: the engine's card
// (night, a lantern-square emblem) and the game's title card (paper, a solved
// puzzle of a sailing boat with its clues).
#include "tools/bake/board_motif.h"
#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

// The splash cards are drawn at the same 1024 x 768 screen size as the shell pictures.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Four rounded squares in a square, one lit: the engine's mark.
void engineEmblem(cairo_t* cr, double x, double y, double size) {
    // The emblem is split into a 2 x 2 grid. Each square is inset by 4 pixels on every side, which
    // leaves 8-pixel gaps. With size 120, half is 60, and the squares are 52 wide, starting at
    // offsets 4 and 64.
    const double half = size / 2;
    for (int i = 0; i < 4; ++i) {
        roundedRectangle(cr, x + (i % 2) * half + 4, y + (i / 2) * half + 4, half - 8, half - 8, 8);
        // i == 1 is column 1, row 0, the top-right square, which is drawn in solid gold. The other
        // three are paper at 0.85.
        setColour(cr, i == 1 ? palette::kGold : palette::kPaper, i == 1 ? 1.0 : 0.85);
        cairo_fill(cr);
    }
}

void drawEngineSplash(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    setColour(cr, palette::kNight);
    cairo_fill(cr);
    // x = 512 - 60 = 452 centres the 120-pixel emblem, which spans y 250 to 370, above the name
    // drawn at 450.
    engineEmblem(cr, kScreenWidth / 2.0 - 60, 250, 120);
    centredText(cr, Face::SansBold, 56, kScreenWidth / 2.0, 450, "TAVRINE");
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    // A 180 x 2 gold rule, centred under the engine name.
    cairo_rectangle(cr, kScreenWidth / 2.0 - 90, 500, 180, 2);
    setColour(cr, palette::kGold);
    cairo_fill(cr);
    tree.add(std::string(kSplashPictures) + "splash_engine.png", canvas.png());
}

void paperBackground(cairo_t* cr) {
    // Within 100 pixels of the centre the background is pure paper, fading towards the shade
    // colour at 700. The corners are about 640 pixels from the centre, so even they stop just
    // short of the full shade.
    cairo_pattern_t* light = cairo_pattern_create_radial(kScreenWidth / 2.0, kScreenHeight / 2.0, 100,
                                                         kScreenWidth / 2.0, kScreenHeight / 2.0, 700);
    const Colour edge = palette::kPaperShade;
    cairo_pattern_add_color_stop_rgb(light, 0, palette::kPaper.red, palette::kPaper.green, palette::kPaper.blue);
    cairo_pattern_add_color_stop_rgb(light, 1, edge.red, edge.green, edge.blue);
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void drawTitleSplash(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    paperBackground(cr);
    constexpr double kCell = 26.0;
    const PixelPicture& boat = sailingBoat();
    // The board's width is the length of the first row times 26, which centres the board
    // horizontally on the card.
    const double boardWidth = boat.front().size() * kCell;
    drawBoard(cr, boat, (kScreenWidth - boardWidth) / 2, 250, kCell, true);
    centredText(cr, Face::SansBold, 60, kScreenWidth / 2.0, 110, "Picture Cross");
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, kScreenWidth / 2.0 - 120, 158, 240, 4);
    setColour(cr, palette::kCoral);
    cairo_fill(cr);
    tree.add(std::string(kSplashPictures) + "splash_title.png", canvas.png());
}

}  // namespace

void drawSplashes(ResourceTree& tree) {
    drawEngineSplash(tree);
    drawTitleSplash(tree);
}

}  // namespace bake
