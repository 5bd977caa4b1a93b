// The pictures around the board: hint counter and glow, pause and store
// buttons, the reset drop zone, the tool switch, the error panel, marks and
// locks, the particles and flights, the tutorial's pointers and the screen's
// background with its control strip.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/bake/picture_gameplay.h"
#include "tools/bake/raised_button.h"

namespace bake {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// The strip on the right that holds the controls.
constexpr double kStripX = 832;
// The strip ends at 832 + 184 = 1016, 8 px short of the screen's right edge.
constexpr double kStripWidth = 184;
constexpr int kHintCell = 72;
// Ten counts at five per row make a sheet of 5 × 2 cells, 360 × 144 px.
constexpr int kHintColumns = 5;
constexpr int kHintCounts = 10;
constexpr int kGlowSize = 112;
// One frame for each entry of kFiveLooks, which buttonStrip indexes by frame.
constexpr int kButtonFrames = 5;
constexpr int kPauseSize = 52;
constexpr int kStoreWidth = 150;
constexpr int kStoreHeight = 60;
constexpr int kResetSize = 104;
constexpr int kResetFrames = 4;
constexpr int kTrackWidth = 116;
constexpr int kTrackHeight = 60;
constexpr int kKnobSize = 60;
constexpr int kMark = 40;
// Also sets the frame count of the hint star and tutorial strips.
constexpr int kMarkFrames = 4;
constexpr int kPanelWidth = 160;
constexpr int kPanelHeight = 120;
constexpr int kParticle = 16;
constexpr int kFlight = 40;
constexpr int kCoinFrames = 6;
constexpr int kPointer = 64;
constexpr double kGameplayButtonRadius = 6.0;

// The new sub-path stops the arc from being joined to the current point by a line, so several
// discs can share one path.
void disc(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * kPi);
}

// One frame of a five-frame button of the given frame size, its body inset
// to leave room for the shadow.
void buttonBody(cairo_t* cr, int width, int height, Colour colour, Look look) {
    // Leaves 3 px at each side, 2 px at the top and 6 px below for the shadow; a 52 px pause frame
    // gets a 46 × 44 body.
    const Box body{3, 2, width - 6.0, height - 8.0};
    raisedButton(cr, body, kGameplayButtonRadius, colour, look, kGameplayStyle);
}

// Each frame is clipped to its own cell and moved so the icon draws from (0, 0). The icon receives
// kPressDrop as drop only for the pressed look, so it sinks with the body.
void buttonStrip(ResourceTree& tree, const char* file, int width, int height, Colour colour,
                 const std::function<void(cairo_t*, double drop)>& icon) {
    Canvas canvas(width * kButtonFrames, height);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < kButtonFrames; ++frame) {
        cairo_save(cr);
        cairo_rectangle(cr, frame * width, 0, width, height);
        cairo_clip(cr);
        cairo_translate(cr, frame * width, 0);
        buttonBody(cr, width, height, colour, kFiveLooks[frame]);
        icon(cr, kFiveLooks[frame] == Look::Pressed ? kPressDrop : 0.0);
        cairo_restore(cr);
    }
    addGameplayPicture(tree, file, canvas);
}

// A light bulb with the count beside it: counts 0 to 9, five to a row.
void drawHintCounter(ResourceTree& tree) {
    Canvas canvas(kHintCell * kHintColumns, kHintCell * (kHintCounts / kHintColumns));
    cairo_t* cr = canvas.cr();
    for (int count = 0; count < kHintCounts; ++count) {
        cairo_save(cr);
        // Count 7 goes to column 2, row 1, so its cell starts at (144, 72).
        cairo_translate(cr, (count % kHintColumns) * kHintCell, (count / kHintColumns) * kHintCell);
        disc(cr, 36, 36, 32);
        setColour(cr, palette::kPaper);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.0);
        setColour(cr, palette::kInk);
        cairo_stroke(cr);
        // Bulb on the left half, count on the right, a clear gap between.
        disc(cr, 23, 31, 10);
        // An empty counter shows a grey bulb.
        setColour(cr, count > 0 ? palette::kGold : palette::kLocked);
        cairo_fill(cr);
        cairo_rectangle(cr, 19, 41, 8, 7);
        setColour(cr, palette::kInkSoft);
        cairo_fill(cr);
        setColour(cr, palette::kInk);
        centredText(cr, Face::SansBold, 24, 51, 37, std::to_string(count));
        cairo_restore(cr);
    }
    addGameplayPicture(tree, "gp_hint_counter.png", canvas);
}

void drawHintGlow(ResourceTree& tree) {
    Canvas canvas(kGlowSize, kGlowSize);
    cairo_t* cr = canvas.cr();
    const double centre = kGlowSize / 2.0;
    // The gold stays at 0.7 alpha within 20 px of the centre and fades to 0 at 56 px, the canvas's
    // half width. Cairo's default pad extend keeps the corners clear.
    cairo_pattern_t* glow = cairo_pattern_create_radial(centre, centre, 20, centre, centre, centre);
    const Colour gold = palette::kGold;
    cairo_pattern_add_color_stop_rgba(glow, 0.0, gold.red, gold.green, gold.blue, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, gold.red, gold.green, gold.blue, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context keeps its own reference to the source, so the pattern can be released once it is
    // set.
    cairo_pattern_destroy(glow);
    addGameplayPicture(tree, "gp_hint_glow.png", canvas);
}

void drawPause(ResourceTree& tree) {
    buttonStrip(tree, "gp_pause.png", kPauseSize, kPauseSize, palette::kTeal, [](cairo_t* cr, double drop) {
        setColour(cr, palette::kPaper);
        cairo_rectangle(cr, 17, 13 + drop, 6, 18);
        cairo_rectangle(cr, 29, 13 + drop, 6, 18);
        cairo_fill(cr);
    });
}

// A coin and a plus: the way to more hints.
void drawStore(ResourceTree& tree) {
    buttonStrip(tree, "gp_store.png", kStoreWidth, kStoreHeight, palette::kCoral, [](cairo_t* cr, double drop) {
        const double y = 26 + drop;
        disc(cr, 56, y, 15);
        setColour(cr, palette::kGold);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.0);
        setColour(cr, shade(palette::kGold, -0.4));
        cairo_stroke(cr);
        setColour(cr, palette::kPaper);
        cairo_rectangle(cr, 84, y - 3, 22, 6);
        cairo_rectangle(cr, 92, y - 11, 6, 22);
        cairo_fill(cr);
    });
}

// A pale dashed tray with a turning return arrow; the game tints it.
void drawResetZone(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_reset_zone.png", kResetSize, kResetFrames, [](cairo_t* cr, int frame) {
        roundedRectangle(cr, 6, 6, kResetSize - 12, kResetSize - 12, 12);
        setColour(cr, palette::kWhite, 0.35);
        cairo_fill_preserve(cr);
        const std::array<double, 2> dash{8.0, 5.0};
        cairo_set_dash(cr, dash.data(), 2, 0);
        cairo_set_line_width(cr, 3.0);
        setColour(cr, palette::kWhite);
        cairo_stroke(cr);
        // Dashing is cleared so the arrow below is drawn solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        const double centre = kResetSize / 2.0;
        // Each frame turns π/8 further back, so frame 3 sits at −3π/8. The arc leaves a 1.2 rad
        // gap, and the arrowhead sits where the arc starts.
        const double turn = -frame * kPi / 8;
        cairo_set_line_width(cr, 6.0);
        cairo_arc(cr, centre, centre, 24, turn + 0.6, turn + 2 * kPi - 0.6);
        cairo_stroke(cr);
        const double tip = turn + 0.6;
        const double tx = centre + 24 * std::cos(tip);
        const double ty = centre + 24 * std::sin(tip);
        // The head is two 12 px strokes from the arc's starting end, at angles tip − 0.9 and tip +
        // 2.3.
        cairo_move_to(cr, tx + 12 * std::cos(tip - 0.9), ty + 12 * std::sin(tip - 0.9));
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, tx + 12 * std::cos(tip + 2.3), ty + 12 * std::sin(tip + 2.3));
        cairo_stroke(cr);
    });
}

// The track shows both tools: the ink square (fill, left) and the X (cross,
// right); the knob is a ring that circles the chosen one.
void drawToolSwitch(ResourceTree& tree) {
    Canvas track(kTrackWidth, kTrackHeight);
    cairo_t* cr = track.cr();
    roundedRectangle(cr, 2, 2, kTrackWidth - 4, kTrackHeight - 4, (kTrackHeight - 4) / 2.0);
    setColour(cr, palette::kPaper);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, palette::kInkSoft);
    cairo_stroke(cr);
    // The fill square is centred on (30, 30), and the X below on (86, 30).
    roundedRectangle(cr, 18, 18, 24, 24, 3);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, palette::kInkSoft);
    cairo_move_to(cr, 76, 20);
    cairo_line_to(cr, 96, 40);
    cairo_move_to(cr, 96, 20);
    cairo_line_to(cr, 76, 40);
    cairo_stroke(cr);
    addGameplayPicture(tree, "gp_tool_track.png", track);
    Canvas knob(kKnobSize, kKnobSize);
    // A radius of 25 with a 5 px line keeps the ring's outer edge at 27.5, inside the 30 px half
    // size.
    disc(knob.cr(), kKnobSize / 2.0, kKnobSize / 2.0, kKnobSize / 2.0 - 5);
    cairo_set_line_width(knob.cr(), 5.0);
    setColour(knob.cr(), palette::kTeal);
    cairo_stroke(knob.cr());
    addGameplayPicture(tree, "gp_tool_knob.png", knob);
}

// An error: a red ring with a corner notch, drawn in as it appears.
void drawErrorMark(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_error_mark.png", kMark, kMarkFrames, [](cairo_t* cr, int frame) {
        // The ring draws clockwise from 12 o'clock, a quarter per frame; the last frame closes it
        // and adds the notch.
        const double share = static_cast<double>(frame + 1) / kMarkFrames;
        roundedRectangle(cr, 3, 3, kMark - 6, kMark - 6, 4);
        setColour(cr, palette::kPaper);
        cairo_fill(cr);
        cairo_set_line_width(cr, 3.0);
        setColour(cr, palette::kError);
        cairo_arc(cr, kMark / 2.0, kMark / 2.0, 11, -kPi / 2, -kPi / 2 + 2 * kPi * share);
        cairo_stroke(cr);
        if (frame == kMarkFrames - 1) {
            cairo_move_to(cr, kMark - 16, 3);
            cairo_line_to(cr, kMark - 3, 3);
            cairo_line_to(cr, kMark - 3, 16);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    });
}

// A slot the level does not allow: hatched grey with a padlock.
void drawErrorLock(ResourceTree& tree) {
    Canvas canvas(kMark, kMark);
    cairo_t* cr = canvas.cr();
    // The filled path is preserved because drawHatchedPadlock clips the hatching to it.
    roundedRectangle(cr, 3, 3, kMark - 6, kMark - 6, 4);
    setColour(cr, palette::kLocked, 0.45);
    cairo_fill_preserve(cr);
    drawHatchedPadlock(cr, kMark, LockLook{1.5, 1.0, 7, 13, 19, 14, 11, 2, 4, 2.5});
    addGameplayPicture(tree, "gp_error_lock.png", canvas);
}

void drawErrorPanel(ResourceTree& tree) {
    Canvas canvas(kPanelWidth, kPanelHeight);
    cairo_t* cr = canvas.cr();
    roundedRectangle(cr, 2, 2, kPanelWidth - 4, kPanelHeight - 4, 6);
    setColour(cr, palette::kPaperShade);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, palette::kInkSoft, 0.6);
    cairo_stroke(cr);
    addGameplayPicture(tree, "gp_error_panel.png", canvas);
}

void drawParticle(ResourceTree& tree) {
    Canvas canvas(kParticle, kParticle);
    // White, fading from full at the centre to clear at 8 px.
    cairo_pattern_t* dot = cairo_pattern_create_radial(8, 8, 0, 8, 8, 8);
    cairo_pattern_add_color_stop_rgba(dot, 0.0, 1, 1, 1, 1.0);
    cairo_pattern_add_color_stop_rgba(dot, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(canvas.cr(), dot);
    cairo_paint(canvas.cr());
    cairo_pattern_destroy(dot);
    addGameplayPicture(tree, "gp_particle.png", canvas);
}

// Ten points alternate between the outer and inner radii, 36° apart, starting straight up and
// rotated by turn.
void starPath(cairo_t* cr, double centre, double outer, double inner, double turn) {
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        const double angle = turn - kPi / 2 + point * kPi / 5;
        const double x = centre + radius * std::cos(angle);
        const double y = centre + radius * std::sin(angle);
        point == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The hint's flying star, turning.
void drawHintStar(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_hint_star.png", kFlight, kMarkFrames, [](cairo_t* cr, int frame) {
        // The star turns 18° a frame. The step after the fourth frame reaches 72°, the star's own
        // symmetry, so the strip loops smoothly.
        starPath(cr, kFlight / 2.0, 17, 7, frame * kPi / 10);
        setColour(cr, palette::kGold);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, palette::kWhite, 0.8);
        cairo_stroke(cr);
    });
}

// The bonus coin pops up and turns.
void drawCoin(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_coin.png", kFlight, kCoinFrames, [](cairo_t* cr, int frame) {
        // grow runs 0.5, 0.75 and then 1.0. squeeze is |cos(frame × 30°)|, zero at frame 3, and
        // held to at least 0.25 so the coin stays visible edge-on.
        const double grow = std::min(1.0, 0.5 + frame * 0.25);
        const double squeeze = std::abs(std::cos(frame * kPi / kCoinFrames));
        // The scale applies to the strokes too, so the rim thins as the coin turns.
        cairo_save(cr);
        cairo_translate(cr, kFlight / 2.0, kFlight / 2.0);
        cairo_scale(cr, grow * std::max(0.25, squeeze), grow);
        disc(cr, 0, 0, 16);
        setColour(cr, palette::kGold);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, shade(palette::kGold, -0.4));
        cairo_stroke(cr);
        disc(cr, 0, 0, 9);
        setColour(cr, palette::kWhite, 0.35);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

// The tutorial's pulsing ring around a cell and its bobbing arrow.
void drawTutorialPointers(ResourceTree& tree) {
    drawFrameStrip(tree, "gp_tutorial_ring.png", kPointer, kMarkFrames, [](cairo_t* cr, int frame) {
        // Each frame is inset one more pixel per side and is 0.15 fainter, so frame 3 is 50 px
        // wide at 0.55 alpha.
        roundedRectangle(cr, 4 + frame, 4 + frame, kPointer - 8 - 2 * frame, kPointer - 8 - 2 * frame, 8);
        cairo_set_line_width(cr, 4.0);
        setColour(cr, palette::kCoral, 1.0 - frame * 0.15);
        cairo_stroke(cr);
    });
    drawFrameStrip(tree, "gp_tutorial_arrow.png", kPointer, kMarkFrames, [](cairo_t* cr, int frame) {
        // sin(frame × 90°) gives offsets 0, 5, 0 and −5, so the arrow's top sits at 6, 11, 6 and
        // 1.
        const double y = 6 + std::sin(frame * kPi / 2) * 5;
        cairo_move_to(cr, 32, y + 50);
        cairo_line_to(cr, 12, y + 26);
        cairo_line_to(cr, 25, y + 26);
        cairo_line_to(cr, 25, y);
        cairo_line_to(cr, 39, y);
        cairo_line_to(cr, 39, y + 26);
        cairo_line_to(cr, 52, y + 26);
        cairo_close_path(cr);
        setColour(cr, palette::kCoral);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.0);
        setColour(cr, palette::kInk);
        cairo_stroke(cr);
    });
}

// Night deepening from dusk, with the paper strip of the controls.
void drawBackground(ResourceTree& tree) {
    Canvas canvas(kScreenWidth, kScreenHeight);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kScreenHeight);
    const Colour top = palette::kDusk;
    const Colour bottom = palette::kNight;
    cairo_pattern_add_color_stop_rgb(sky, 0.0, top.red, top.green, top.blue);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, bottom.red, bottom.green, bottom.blue);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The shadow is drawn first so the strip's paper is painted over it.
    softShadow(cr, kStripX, 12, kStripWidth, kScreenHeight - 24, 12, 0.35);
    roundedRectangle(cr, kStripX, 12, kStripWidth, kScreenHeight - 24, 12);
    setColour(cr, palette::kPaper, 0.92);
    cairo_fill(cr);
    addGameplayPicture(tree, "gp_background.png", canvas);
}

}  // namespace

// Each call adds its own files to tree, and none of them uses another's result.
void drawGameplayControlPictures(ResourceTree& tree) {
    drawHintCounter(tree);
    drawHintGlow(tree);
    drawPause(tree);
    drawStore(tree);
    drawResetZone(tree);
    drawToolSwitch(tree);
    drawErrorMark(tree);
    drawErrorLock(tree);
    drawErrorPanel(tree);
    drawParticle(tree);
    drawHintStar(tree);
    drawCoin(tree);
    drawTutorialPointers(tree);
    drawBackground(tree);
}

}  // namespace bake
