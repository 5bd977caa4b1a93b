// The menu screens' pictures: the frame behind the pack and level pages, the
// bottom menu's icon buttons, page arrows, counters, the pack and level
// items and the stars. Strips keep the layouts their controls read: five
// button frames, a level item's three looks, a star's empty and full halves.
#include <cmath>
#include <numbers>
#include <string>

#include "tools/bake/menu_shapes.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kMenuBarHeight = 96;
constexpr int kBackgroundCell = 32;
// Square icon buttons of the bottom menu and the page arrows.
constexpr int kIconFrame = 68;
// A 56 px body in a 68 px frame, 6 px from the left and 4 px from the top, leaving 6 px on the
// right and 8 px below.
constexpr Box kIconBody{6, 4, 56, 56};
constexpr int kCounterWidth = 200;
constexpr int kCounterHeight = 56;
constexpr int kIconSize = 40;
constexpr int kTitleWidth = 480;
constexpr int kTitleHeight = 72;
// One look of a level item, and the stars drawn under its number.
constexpr int kLevelFrame = 104;
// An 88 px body in a 104 px frame, offset (8, 6).
constexpr Box kLevelBody{8, 6, 88, 88};
// Star pictures are these sizes tall and twice as wide (see drawStarPair).
constexpr int kSmallStar = 28;
constexpr int kLargeStar = 72;
constexpr int kPackWidth = 220;
constexpr int kPackHeight = 260;
// A 200 x 240 body inside the 220 x 260 pack picture, offset (10, 8).
constexpr Box kPackBody{10, 8, 200, 240};
constexpr int kMarkerSize = 64;
constexpr int kDotFrame = 20;

void drawBackground(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kScreenHeight);
    cairo_pattern_add_color_stop_rgb(gradient, 0, palette::kDusk.red, palette::kDusk.green, palette::kDusk.blue);
    cairo_pattern_add_color_stop_rgb(gradient, 1, palette::kNight.red, palette::kNight.green, palette::kNight.blue);
    cairo_set_source(cr, gradient);
    // cairo_paint covers the whole surface with the gradient, with no path needed.
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    // A faint squared paper, the puzzle's grid in the distance.
    for (int x = 0; x <= kScreenWidth; x += kBackgroundCell) {
        // Lines are drawn as 1 px rectangles on whole-pixel bounds, so they stay crisp without a
        // half-pixel offset.
        cairo_rectangle(cr, x, 0, 1, kScreenHeight);
    }
    for (int y = 0; y <= kScreenHeight; y += kBackgroundCell) {
        cairo_rectangle(cr, 0, y, kScreenWidth, 1);
    }
    setColour(cr, palette::kPaper, 0.05);
    // All the rectangles are filled at once with the default winding rule. They all run the same
    // way, so crossings are filled once and do not come out darker at 0.05 alpha.
    cairo_fill(cr);
    menu::addPicture(tree, "menu_back.png", canvas);
}

void drawMenuBar(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kMenuBarHeight);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kScreenWidth, kMenuBarHeight);
    // A night band at 0.92 alpha covers the full bar. A 2 px gold line is then drawn along the top
    // edge.
    setColour(cr, palette::kNight, 0.92);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, kScreenWidth, 2);
    setColour(cr, palette::kGold, 0.8);
    cairo_fill(cr);
    menu::addPicture(tree, "menu_bar.png", canvas);
}

void drawTitleBand(ResourceTree& tree) {
    Canvas canvas(kTitleWidth, kTitleHeight);
    cairo_t* cr = canvas.cr();
    // The shadow sits 3 px below the band (y 9 against 6).
    softShadow(cr, 8, 9, kTitleWidth - 16, kTitleHeight - 16, 12, 0.35);
    roundedRectangle(cr, 8, 6, kTitleWidth - 16, kTitleHeight - 16, 12);
    setColour(cr, palette::kNight, 0.9);
    // fill_preserve keeps the band's path for the 2 px gold stroke. The stroke is centred on the
    // edge, so half of it lies outside the fill.
    cairo_fill_preserve(cr);
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    menu::addPicture(tree, "menu_title.png", canvas);
}

// strokeIcon strokes whatever path the caller has built, in paper with round caps and joins. The
// stroke consumes that path.
void strokeIcon(cairo_t* cr, double width) {
    setColour(cr, palette::kPaper);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void packsIcon(cairo_t* cr, double cx, double cy, Look) {
    // The cards are drawn back to front, each 4 px further up-left, so card 0 comes last and lies
    // on top in paper. The other two use paper shade.
    for (int card = 2; card >= 0; --card) {
        roundedRectangle(cr, cx - 14 + card * 4, cy - 14 + card * 4 - 4, 22, 22, 3);
        setColour(cr, card == 0 ? palette::kPaper : palette::kPaperShade);
        cairo_fill(cr);
    }
    menu::grid(cr, cx - 10, cy - 14, 5, {"#.#", ".#.", "#.#"});
}

void trophiesIcon(cairo_t* cr, double cx, double cy, Look) {
    // The cup's body is two curves closed at the rim. The stem and base are then filled in the
    // same gold.
    cairo_move_to(cr, cx - 12, cy - 14);
    cairo_line_to(cr, cx + 12, cy - 14);
    cairo_curve_to(cr, cx + 12, cy + 2, cx + 4, cy + 4, cx, cy + 4);
    cairo_curve_to(cr, cx - 4, cy + 4, cx - 12, cy + 2, cx - 12, cy - 14);
    cairo_close_path(cr);
    setColour(cr, palette::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 3, cy + 4, 6, 6);
    cairo_rectangle(cr, cx - 9, cy + 10, 18, 4);
    cairo_fill(cr);
    // The left handle is the half arc through angle π. new_sub_path keeps cairo from joining it to
    // the right handle with a line.
    cairo_arc(cr, cx - 12, cy - 8, 5, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 12, cy - 8, 5, -std::numbers::pi / 2, std::numbers::pi / 2);
    setColour(cr, palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void optionsIcon(cairo_t* cr, double cx, double cy, Look) {
    constexpr int kTeeth = 8;
    // Eight teeth 45° apart, each a radial stroke from radius 10 to 16. They are stroked before
    // the ring, because each stroke consumes the path.
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double angle = tooth * 2 * std::numbers::pi / kTeeth;
        cairo_move_to(cr, cx + 10 * std::cos(angle), cy + 10 * std::sin(angle));
        cairo_line_to(cr, cx + 16 * std::cos(angle), cy + 16 * std::sin(angle));
    }
    strokeIcon(cr, 6);
    cairo_arc(cr, cx, cy, 10, 0, 2 * std::numbers::pi);
    strokeIcon(cr, 5);
}

void arrow(cairo_t* cr, double cx, double cy, double direction) {
    // Direction 1 puts the tip at cx − 6 and the arms at cx + 8, so the arrow points left.
    // Direction −1 mirrors it to point right.
    cairo_move_to(cr, cx + direction * 8, cy - 13);
    cairo_line_to(cr, cx - direction * 6, cy);
    cairo_line_to(cr, cx + direction * 8, cy + 13);
    strokeIcon(cr, 6);
}

void backIcon(cairo_t* cr, double cx, double cy, Look) {
    arrow(cr, cx, cy, 1);
}

void shopIcon(cairo_t* cr, double cx, double cy, Look) {
    // The bag is a trapezoid 28 px wide at the top and 22 px at the bottom.
    cairo_move_to(cr, cx - 14, cy - 6);
    cairo_line_to(cr, cx + 14, cy - 6);
    cairo_line_to(cr, cx + 11, cy + 14);
    cairo_line_to(cr, cx - 11, cy + 14);
    cairo_close_path(cr);
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    // With y pointing down, angles from π to 2π pass through 3π/2, so this arc is the handle's
    // upper half.
    cairo_arc(cr, cx, cy - 6, 8, std::numbers::pi, 2 * std::numbers::pi);
    strokeIcon(cr, 3);
    menu::coin(cr, cx, cy + 4, 6);
}

void trainingIcon(cairo_t* cr, double cx, double cy, Look) {
    centredText(cr, Face::SansBold, 34, cx, cy, "?");
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
}

void drawMenuButtons(ResourceTree& tree) {
    // The lambda fixes every strip at 68 x 68 frames with the same body. Each call supplies only
    // the file, the fill colour and the icon drawer.
    const auto strip = [&](const char* file, Colour fill, auto icon) {
        menu::buttonStrip(tree, file, kIconFrame, kIconFrame, kIconBody, fill, icon);
    };
    strip("menu_button_packs.png", palette::kTeal, packsIcon);
    strip("menu_button_trophies.png", palette::kTeal, trophiesIcon);
    strip("menu_button_options.png", palette::kTeal, optionsIcon);
    strip("menu_button_back.png", palette::kCoral, backIcon);
    strip("menu_button_shop.png", palette::kTeal, shopIcon);
    strip("menu_button_training.png", palette::kTeal, trainingIcon);
    strip("menu_arrow_prev.png", palette::kCoral,
          [](cairo_t* cr, double cx, double cy, Look) { arrow(cr, cx, cy, 1); });
    strip("menu_arrow_next.png", palette::kCoral,
          [](cairo_t* cr, double cx, double cy, Look) { arrow(cr, cx, cy, -1); });
}

void drawCounters(ResourceTree& tree) {
    Canvas panel(kCounterWidth, kCounterHeight);
    // The shadow is 3 px below the 188 x 42 panel body. fill_preserve then keeps the body's path
    // for the shaded 2 px border.
    softShadow(panel.cr(), 6, 9, kCounterWidth - 12, kCounterHeight - 14, 6, 0.35);
    roundedRectangle(panel.cr(), 6, 6, kCounterWidth - 12, kCounterHeight - 14, 6);
    setColour(panel.cr(), palette::kPaper);
    cairo_fill_preserve(panel.cr());
    setColour(panel.cr(), palette::kPaperShade);
    cairo_set_line_width(panel.cr(), 2);
    cairo_stroke(panel.cr());
    menu::addPicture(tree, "menu_counter.png", panel);

    // The icons are centred at 20 in their 40 px squares. The star and the heart are nudged down 1
    // and 2 px.
    const double middle = kIconSize / 2.0;
    Canvas coinIcon(kIconSize, kIconSize);
    menu::coin(coinIcon.cr(), middle, middle, 15);
    menu::addPicture(tree, "menu_icon_coin.png", coinIcon);
    Canvas starIcon(kIconSize, kIconSize);
    menu::star(starIcon.cr(), middle, middle + 1, 17, palette::kGold, false);
    menu::addPicture(tree, "menu_icon_star.png", starIcon);
    Canvas heartIcon(kIconSize, kIconSize);
    menu::heart(heartIcon.cr(), middle, middle + 2, 30, palette::kError);
    menu::addPicture(tree, "menu_icon_heart.png", heartIcon);
}

// The empty half on the left, the earned half on the right.
void drawStarPair(ResourceTree& tree, const char* file, int size) {
    Canvas canvas(size * 2, size);
    // For the 28 px star the canvas is 56 x 28, with centres at 14 and 42 and radius 12. Each half
    // keeps 2 px clear at its edges.
    const double half = size / 2.0;
    menu::star(canvas.cr(), half, half + 1, half - 2, palette::kPaperShade, true);
    menu::star(canvas.cr(), size + half, half + 1, half - 2, palette::kGold, false);
    menu::addPicture(tree, file, canvas);
}

// Frames: 0 the open tile, 1 the tile of the level to play next, 2 the lock
// laid over frame 0 for a locked level.
void drawLevelItem(ResourceTree& tree) {
    Canvas canvas(kLevelFrame * 3, kLevelFrame);
    cairo_t* cr = canvas.cr();
    // Frame 0 is drawn at the origin. Frames 1 and 2 are shifted right by one and two frame widths
    // under save and restore.
    raisedButton(cr, kLevelBody, 6, palette::kPaper, Look::Normal, kMenuStyle);
    cairo_save(cr);
    cairo_translate(cr, kLevelFrame, 0);
    raisedButton(cr, kLevelBody, 6, palette::kTeal, Look::Hovered, kMenuStyle);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 2 * kLevelFrame, 0);
    roundedRectangle(cr, kLevelBody.x, kLevelBody.y, kLevelBody.width, kLevelBody.height, 6);
    setColour(cr, palette::kLocked, 0.85);
    cairo_fill_preserve(cr);
    // fill_preserve then clip limits the hatching to the body's rounded shape.
    cairo_clip(cr);
    // The diagonals run from (line, 104) up to (line + 104, 0), 10 px apart. Starting at −104 lets
    // the first ones still cross the body's left corner.
    for (double line = -kLevelFrame; line < kLevelFrame; line += 10) {
        cairo_move_to(cr, line, kLevelFrame);
        cairo_line_to(cr, line + kLevelFrame, 0);
    }
    setColour(cr, palette::kInkSoft, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    menu::padlock(cr, kLevelFrame / 2.0, kLevelFrame / 2.0 - 4, 34, palette::kPaper);
    // restore also drops the clip. Without it, the clip would cut off anything drawn later on this
    // canvas.
    cairo_restore(cr);
    menu::addPicture(tree, "menu_level_item.png", canvas);
}

void packCard(cairo_t* cr, Colour band, Colour paper) {
    raisedButton(cr, kPackBody, 12, paper, Look::Normal, kMenuStyle);
    // The band is 40 px tall and starts 64 px above the body's bottom (y 184 to 224). It is inset
    // 2 px from the body's sides.
    cairo_rectangle(cr, kPackBody.x + 2, kPackBody.y + kPackBody.height - 64, kPackBody.width - 4, 40);
    setColour(cr, band);
    cairo_fill(cr);
}

void drawPackItems(ResourceTree& tree) {
    // The pack's own card (its puzzles' colour and motif) lies over the top.
    Canvas open(kPackWidth, kPackHeight);
    packCard(open.cr(), palette::kTeal, palette::kPaper);
    menu::addPicture(tree, "menu_pack_open.png", open);

    Canvas closed(kPackWidth, kPackHeight);
    // The locked card has a soft-ink band on shaded paper. Its five 24 px cells span 120 px from x
    // 50 to 170, centred in the 220 px card above the padlock at x 110.
    packCard(closed.cr(), palette::kInkSoft, palette::kPaperShade);
    menu::grid(closed.cr(), 50, 34, 24, {".....", ".....", ".....", ".....", "....."});
    menu::padlock(closed.cr(), kPackWidth / 2.0, 92, 64, palette::kLocked);
    menu::addPicture(tree, "menu_pack_closed.png", closed);

    Canvas newest(kMarkerSize, kMarkerSize);
    // A coral disc of radius 26 with a gold star, centred in the 64 px marker.
    cairo_arc(newest.cr(), kMarkerSize / 2.0, kMarkerSize / 2.0, 26, 0, 2 * std::numbers::pi);
    setColour(newest.cr(), palette::kCoral);
    cairo_fill(newest.cr());
    menu::star(newest.cr(), kMarkerSize / 2.0, kMarkerSize / 2.0 + 1, 17, palette::kGold, false);
    menu::addPicture(tree, "menu_pack_newest.png", newest);

    Canvas fresh(kMarkerSize, kMarkerSize / 2);
    // A gold bar 64 x 32, inset 2 px.
    roundedRectangle(fresh.cr(), 2, 2, kMarkerSize - 4, kMarkerSize / 2 - 4, 8);
    setColour(fresh.cr(), palette::kGold);
    cairo_fill(fresh.cr());
    menu::addPicture(tree, "menu_pack_new.png", fresh);
}

// The page dots: the current page's dot left, every other page's right.
void drawPageDots(ResourceTree& tree) {
    Canvas canvas(kDotFrame * 2, kDotFrame);
    const double middle = kDotFrame / 2.0;
    // The current page's dot is gold with radius 6. The other dot is paper at 0.45 alpha and one
    // pixel smaller.
    cairo_arc(canvas.cr(), middle, middle, 6, 0, 2 * std::numbers::pi);
    setColour(canvas.cr(), palette::kGold);
    cairo_fill(canvas.cr());
    cairo_arc(canvas.cr(), kDotFrame + middle, middle, 5, 0, 2 * std::numbers::pi);
    setColour(canvas.cr(), palette::kPaper, 0.45);
    cairo_fill(canvas.cr());
    menu::addPicture(tree, "menu_page_dot.png", canvas);
}

}  // namespace

void drawMenuPictures(ResourceTree& tree) {
    drawBackground(tree);
    drawMenuBar(tree);
    drawTitleBand(tree);
    drawMenuButtons(tree);
    drawCounters(tree);
    // The same star routine makes both pairs, at 28 px and at 72 px.
    drawStarPair(tree, "menu_star.png", kSmallStar);
    drawStarPair(tree, "finish_star.png", kLargeStar);
    drawLevelItem(tree);
    drawPackItems(tree);
    drawPageDots(tree);
}

}  // namespace bake
