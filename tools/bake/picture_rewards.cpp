// The trophy medals (won and not yet won: a pack's medal shows that pack's
// card in small) and the shop's item pictures, the card behind each shop
// item and its sold-out mark.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tools/bake/menu_shapes.h"
#include "tools/bake/pack_emblems.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

constexpr int kMedalSize = 96;
constexpr double kMedalRadius = 40;
constexpr int kShopPictureSize = 96;
constexpr int kShopCardWidth = 280;
constexpr int kShopCardHeight = 330;
constexpr int kSoldOutSize = 96;
// The bronze and silver medals use these colours both for their ring and for their coin.
constexpr Colour kBronze = rgb(0xC07A45);
constexpr Colour kSilver = rgb(0xB8C0CC);
// The pack's card in small inside its medal: the card, its paper board and
// the most cells a pack's picture has across and down.
constexpr double kMiniCardWidth = 58;
constexpr double kMiniCardHeight = 48;
constexpr double kMiniBoardMargin = 4;
constexpr double kMiniCellRoom = 50;
constexpr double kMiniCellRoomDown = 40;

using Emblem = std::function<void(cairo_t*, double cx, double cy, bool won)>;

// id goes into the file names, ring is the won medal's rim colour, and emblem draws the centre.
struct Medal {
    std::string id;
    Colour ring;
    Emblem emblem;
};

Colour wonOr(bool won, Colour colour) {
    // Emblems that are not yet won swap their colour for soft ink.
    return won ? colour : palette::kInkSoft;
}

void lightBulb(cairo_t* cr, double cx, double cy, Colour colour) {
    // The bulb is a radius-13 disc centred 6 px above cy, on a 12 x 10 base that is always soft
    // ink.
    cairo_arc(cr, cx, cy - 6, 13, 0, 2 * std::numbers::pi);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 6, cy + 7, 12, 10);
    setColour(cr, palette::kInkSoft);
    cairo_fill(cr);
}

void crossOut(cairo_t* cr, double cx, double cy) {
    // A single 36 px diagonal stroke with round caps.
    cairo_move_to(cr, cx - 18, cy - 18);
    cairo_line_to(cr, cx + 18, cy + 18);
    setColour(cr, palette::kError);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void starRow(cairo_t* cr, double cx, double cy, int count, bool won) {
    const double step = 18;
    // The stars are 18 px apart and centred on cx. For three stars they sit at cx − 18, cx and cx
    // + 18.
    const double first = cx - step * (count - 1) / 2.0;
    for (int star = 0; star < count; ++star) {
        menu::star(cr, first + star * step, cy, 11, wonOr(won, palette::kGold), false);
    }
}

void cup(cairo_t* cr, double cx, double cy, bool won) {
    cairo_move_to(cr, cx - 16, cy - 18);
    cairo_line_to(cr, cx + 16, cy - 18);
    cairo_curve_to(cr, cx + 16, cy + 2, cx + 6, cy + 6, cx, cy + 6);
    cairo_curve_to(cr, cx - 6, cy + 6, cx - 16, cy + 2, cx - 16, cy - 18);
    cairo_close_path(cr);
    // The body, stem and base form one path and are filled once.
    cairo_rectangle(cr, cx - 4, cy + 6, 8, 8);
    cairo_rectangle(cr, cx - 12, cy + 14, 24, 6);
    setColour(cr, wonOr(won, palette::kGold));
    cairo_fill(cr);
}

// The pack card in small: its colour, its paper board and its picture's
// filled cells (the accent cell in coral), as the card in the pack list.
void miniPackCard(cairo_t* cr, double cx, double cy, const PackEmblem& pack, bool won) {
    roundedRectangle(cr, cx - kMiniCardWidth / 2, cy - kMiniCardHeight / 2, kMiniCardWidth, kMiniCardHeight, 6);
    setColour(cr, wonOr(won, pack.accent));
    cairo_fill(cr);
    const double columns = static_cast<double>(pack.motif.front().size());
    const double rows = static_cast<double>(pack.motif.size());
    // Cells take the smaller of 50 / columns and 40 / rows, so the picture fits both ways. For
    // example, a 10 x 8 picture gives min(5, 5) = 5 px.
    const double cell = std::min(kMiniCellRoom / columns, kMiniCellRoomDown / rows);
    const double left = cx - columns * cell / 2;
    const double top = cy - rows * cell / 2;
    // The paper board reaches 2 px past the cells on each side.
    roundedRectangle(cr, left - kMiniBoardMargin / 2, top - kMiniBoardMargin / 2, columns * cell + kMiniBoardMargin,
                     rows * cell + kMiniBoardMargin, 3);
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    for (size_t row = 0; row < pack.motif.size(); ++row) {
        for (size_t column = 0; column < pack.motif[row].size(); ++column) {
            const char mark = pack.motif[row][column];
            if (mark == '.') {
                continue;
            }
            // A 0.5 px inset on each side leaves a 1 px gap between cells. Only the '*' cells
            // change with won, and ink cells stay ink in both looks.
            cairo_rectangle(cr, left + column * cell + 0.5, top + row * cell + 0.5, cell - 1, cell - 1);
            setColour(cr, mark == '*' ? wonOr(won, palette::kCoral) : palette::kInk);
            cairo_fill(cr);
        }
    }
}

// A stopwatch whose hand has run only a little way round.
void stopwatch(cairo_t* cr, double cx, double cy, bool won) {
    cairo_rectangle(cr, cx - 5, cy - 27, 10, 6);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    // The dial has radius 21, centred 2 px below cy, with a paper fill and a 4 px ink rim.
    cairo_arc(cr, cx, cy + 2, 21, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kPaper);
    cairo_fill_preserve(cr);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Starting at the centre turns the arc into a pie slice from the top, 1.2 rad clockwise.
    cairo_move_to(cr, cx, cy + 2);
    cairo_arc(cr, cx, cy + 2, 15, -std::numbers::pi / 2, -std::numbers::pi / 2 + 1.2);
    cairo_close_path(cr);
    setColour(cr, wonOr(won, palette::kCoral), 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy + 2);
    // (sin 1.2, −cos 1.2) is the direction of angle −π/2 + 1.2, so the hand ends on the slice's
    // edge.
    cairo_line_to(cr, cx + 15 * std::sin(1.2), cy + 2 - 15 * std::cos(1.2));
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A long run of right cells: a row of five filled cells under a star.
void perfectRun(cairo_t* cr, double cx, double cy, bool won) {
    // Five 10 px cells span cx − 25 to cx + 25, under the star.
    menu::grid(cr, cx - 25, cy + 2, 10, {"#####"});
    menu::star(cr, cx, cy - 12, 12, wonOr(won, palette::kGold), false);
}

// A big heart holding the number of hearts it stands for.
void fullHeart(cairo_t* cr, double cx, double cy, bool won) {
    menu::heart(cr, cx, cy + 2, 50, wonOr(won, palette::kError));
    // The text is drawn in paper over the heart.
    centredText(cr, Face::SansBold, 20, cx, cy, "8");
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
}

std::vector<Medal> medals() {
    const auto coinMedal = [](Colour metal) {
        // Each coin medal captures its metal by value. It shows that metal when won and soft ink
        // otherwise.
        return [metal](cairo_t* cr, double cx, double cy, bool won) {
            cairo_arc(cr, cx, cy, 20, 0, 2 * std::numbers::pi);
            setColour(cr, wonOr(won, metal));
            cairo_fill(cr);
            centredText(cr, Face::SansBold, 22, cx, cy, "C");
            setColour(cr, palette::kPaper);
            cairo_fill(cr);
        };
    };
    const auto stars = [](int count) {
        return [count](cairo_t* cr, double cx, double cy, bool won) { starRow(cr, cx, cy, count, won); };
    };
    std::vector<Medal> list;
    // One medal per pack comes first, in packEmblems order, followed by the fixed play medals.
    for (const PackEmblem& pack : packEmblems()) {
        list.push_back({"pack_" + std::to_string(pack.id), pack.accent,
                        [&pack](cairo_t* cr, double cx, double cy, bool won) { miniPackCard(cr, cx, cy, pack, won); }});
    }
    std::vector<Medal> play{
        {"no_hint", palette::kCoral,
         [](cairo_t* cr, double cx, double cy, bool won) {
             lightBulb(cr, cx, cy, wonOr(won, palette::kGold));
             crossOut(cr, cx, cy);
         }},
        {"no_error", palette::kTeal,
         [](cairo_t* cr, double cx, double cy, bool) {
             // This emblem ignores won, so its two looks differ only by the half-alpha paint in
             // drawMedal.
             menu::grid(cr, cx - 15, cy - 15, 15, {"#x", "x#"});
         }},
        {"streak", palette::kTeal, perfectRun},
        {"hint_use", palette::kCoral,
         [](cairo_t* cr, double cx, double cy, bool won) { lightBulb(cr, cx, cy, wonOr(won, palette::kGold)); }},
        {"time", palette::kCoral, stopwatch},
        {"hearts", palette::kError, fullHeart},
        {"stars_1", palette::kDusk, stars(1)},
        {"stars_2", palette::kDusk, stars(2)},
        {"stars_3", palette::kDusk, stars(3)},
        {"coin_bronze", kBronze, coinMedal(kBronze)},
        {"coin_silver", kSilver, coinMedal(kSilver)},
        {"coin_gold", palette::kGold, coinMedal(palette::kGold)},
        {"all", palette::kGold, cup},
    };
    list.insert(list.end(), play.begin(), play.end());
    return list;
}

void drawMedal(ResourceTree& tree, const Medal& medal, bool won) {
    Canvas canvas(kMedalSize, kMedalSize);
    cairo_t* cr = canvas.cr();
    const double middle = kMedalSize / 2.0;
    // A soft shadow 3 px below the disc of radius 40, centred at 48.
    softShadow(cr, middle - kMedalRadius, middle - kMedalRadius + 3, 2 * kMedalRadius, 2 * kMedalRadius, kMedalRadius,
               0.35);
    cairo_arc(cr, middle, middle, kMedalRadius, 0, 2 * std::numbers::pi);
    // A won medal has a paper face and the medal's ring colour. An unwon one has paper shade and
    // the locked ring.
    setColour(cr, won ? palette::kPaper : palette::kPaperShade);
    cairo_fill_preserve(cr);
    setColour(cr, won ? medal.ring : palette::kLocked);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    if (won) {
        medal.emblem(cr, middle, middle, true);
    } else {
        // The unwon emblem is drawn into a group and then painted at half alpha. This way its
        // overlapping parts fade together instead of showing through each other.
        cairo_push_group(cr);
        medal.emblem(cr, middle, middle, false);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.5);
    }
    // Each medal gives two files: trophy_<id>_open.png and trophy_<id>_close.png.
    const std::string file = std::string("trophy_") + medal.id + (won ? "_open.png" : "_close.png");
    menu::addPicture(tree, file, canvas);
}

void shopPicture(ResourceTree& tree, const char* file, const std::function<void(cairo_t*, double, double)>& draw) {
    Canvas canvas(kShopPictureSize, kShopPictureSize);
    // The drawer receives the centre of the 96 px square, at (48, 48).
    draw(canvas.cr(), kShopPictureSize / 2.0, kShopPictureSize / 2.0);
    menu::addPicture(tree, file, canvas);
}

void plusBadge(cairo_t* cr, double cx, double cy) {
    // A teal disc of radius 13, up and to the right of the centre, with a plus of 16 px arms.
    cairo_arc(cr, cx + 24, cy - 24, 13, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kTeal);
    cairo_fill(cr);
    cairo_move_to(cr, cx + 24, cy - 32);
    cairo_line_to(cr, cx + 24, cy - 16);
    cairo_move_to(cr, cx + 16, cy - 24);
    cairo_line_to(cr, cx + 32, cy - 24);
    setColour(cr, palette::kPaper);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void refillArrow(cairo_t* cr, double cx, double cy) {
    // The arc runs clockwise from the top to 1.2π, leaving a gap before it closes. The arrowhead
    // near (cx, cy − 34) marks where it starts.
    cairo_arc(cr, cx, cy, 34, -std::numbers::pi / 2, std::numbers::pi * 1.2);
    setColour(cr, palette::kTeal);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 8, cy - 42);
    cairo_line_to(cr, cx + 4, cy - 34);
    cairo_line_to(cr, cx - 8, cy - 26);
    cairo_close_path(cr);
    // The teal source set for the arc is still current, so the arrowhead is filled in teal.
    cairo_fill(cr);
}

void drawShopPictures(ResourceTree& tree) {
    shopPicture(tree, "shop_health.png", [](cairo_t* cr, double cx, double cy) {
        menu::heart(cr, cx, cy + 4, 60, palette::kError);
        plusBadge(cr, cx, cy);
    });
    shopPicture(tree, "shop_errors.png", [](cairo_t* cr, double cx, double cy) {
        menu::grid(cr, cx - 30, cy - 20, 30, {"#x", "x!"});
        plusBadge(cr, cx, cy);
    });
    shopPicture(tree, "shop_refill_health.png", [](cairo_t* cr, double cx, double cy) {
        refillArrow(cr, cx, cy);
        menu::heart(cr, cx, cy + 3, 40, palette::kError);
    });
    shopPicture(tree, "shop_refill_hint.png", [](cairo_t* cr, double cx, double cy) {
        refillArrow(cr, cx, cy);
        lightBulb(cr, cx, cy, palette::kGold);
    });
    shopPicture(tree, "shop_second_chance.png", [](cairo_t* cr, double cx, double cy) {
        // The back heart, shaded by 0.3, sits down and to the left. The front heart overlaps it.
        menu::heart(cr, cx - 10, cy + 6, 44, shade(palette::kError, 0.3));
        menu::heart(cr, cx + 10, cy - 4, 44, palette::kError);
    });
    shopPicture(tree, "shop_pack.png", [](cairo_t* cr, double cx, double cy) {
        menu::grid(cr, cx - 30, cy - 30, 15, {"..#.", ".###", "####", ".#.#"});
    });
    shopPicture(tree, "shop_coins.png", [](cairo_t* cr, double cx, double cy) {
        menu::coin(cr, cx - 12, cy + 8, 22);
        menu::coin(cr, cx + 12, cy - 8, 22);
    });

    Canvas card(kShopCardWidth, kShopCardHeight);
    // The card body is inset 10 px at the sides and 8 px at the top, giving 260 x 306.
    raisedButton(card.cr(), {10, 8, kShopCardWidth - 20.0, kShopCardHeight - 24.0}, 12, palette::kPaper, Look::Normal,
                 kMenuStyle);
    menu::addPicture(tree, "shop_item.png", card);

    Canvas soldOut(kSoldOutSize, kSoldOutSize);
    cairo_t* cr = soldOut.cr();
    const double middle = kSoldOutSize / 2.0;
    cairo_arc(cr, middle, middle, 40, 0, 2 * std::numbers::pi);
    setColour(cr, palette::kCoral, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The tick reuses the ring's coral. Its round cap is set only after the ring has been stroked.
    cairo_move_to(cr, middle - 20, middle + 2);
    cairo_line_to(cr, middle - 5, middle + 17);
    cairo_line_to(cr, middle + 22, middle - 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    menu::addPicture(tree, "shop_sold_out.png", soldOut);
}

}  // namespace

void drawRewardPictures(ResourceTree& tree) {
    // Each medal is drawn twice, won and then not won, and the shop pictures follow.
    for (const Medal& medal : medals()) {
        drawMedal(tree, medal, true);
        drawMedal(tree, medal, false);
    }
    drawShopPictures(tree);
}

}  // namespace bake
