// The pictures of the engine's controls: button, check box and slider
// strips, the sliding switch, the nine pieces of a group frame, the line
// box, the list box, the bars and the dialog body. Each control reads its
// frames as equal columns of one texture, so every strip here keeps the
// layout its control expects (assets/ART.md: five button frames in order).
#include <array>
#include <functional>
#include <numbers>
#include <string>

#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"
#include "tools/bake/raised_button.h"

namespace bake {

namespace {

constexpr double kButtonRadius = 6.0;
constexpr double kDialogRadius = 12.0;

// Five-frame button: a medium button with room for its shadow.
constexpr int kButtonFrameWidth = 172;
constexpr int kButtonFrameHeight = 60;
constexpr Box kButtonBody{6, 4, 160, 44};
// Two-frame button: a small square icon button.
constexpr int kIconFrameSize = 60;
constexpr Box kIconBody{8, 4, 44, 44};
// Check box: five 40 x 40 frames, the box 26 x 26.
constexpr int kCheckFrameSize = 40;
constexpr Box kCheckBody{7, 5, 26, 26};
constexpr Box kPressedCheckBody{7, 5 + kPressDrop, 26, 26};
// Sliding switch: track and the round knob (also the simple slider's runner).
constexpr int kSwitchTrackWidth = 68;
constexpr int kSwitchTrackHeight = 32;
constexpr int kKnobSize = 32;
constexpr Box kKnobBody{4, 2, 24, 24};
// Nine-part group frame: each piece 12 x 12.
constexpr int kPiece = 12;
constexpr double kGroupRadius = 6.0;
// Line box and list box, drawn at the size they are shown.
constexpr int kLineBoxWidth = 320;
constexpr int kLineBoxHeight = 44;
constexpr int kListWidth = 300;
constexpr int kListRows = 3;
// The profile list shows six names at once.
constexpr int kTallListRows = 6;
constexpr int kListRowHeight = 40;
constexpr int kHighlightWidth = 292;
constexpr int kHighlightHeight = 34;
// Value bars: two halves side by side, the empty track and its fill.
constexpr int kBarHalfWidth = 240;
constexpr int kBarHeight = 20;
// Slider strips: square cells.
constexpr int kSliderCell = 32;
// Animation bar: a row of five cells filling one by one, six frames in 3 x 2.
constexpr int kAnimationCells = 5;
constexpr int kAnimationCellSize = 20;
constexpr int kAnimationCellStep = 24;
constexpr int kAnimationFrameWidth = 124;
constexpr int kAnimationFrameHeight = 28;
constexpr int kAnimationColumns = 3;
constexpr int kAnimationRows = 2;
// The dialog body with its drop shadow, and its title band.
constexpr Box kDialogBody{8, 6, 640, 620};
constexpr int kDialogWidth = 656;
constexpr int kDialogHeight = 636;
constexpr double kTitleBandHeight = 64.0;
// The picture of the image control: a heart in a 7 x 6 cell grid.
constexpr int kImageSize = 64;
constexpr int kHeartCell = 7;
constexpr std::array<const char*, 6> kHeartRows{".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};

// Paper half-way to white (entries) and paper shade lightened (group frames).
constexpr Colour kEntryFill = rgb(0xFBF7F0);
constexpr Colour kGroupFill = rgb(0xF0EADF);

void add(ResourceTree& tree, const char* file, const Canvas& canvas) {
    tree.add(std::string(kGuiPictures) + file, canvas.png());
}

// Draws one cell of a strip or grid, clipped so that a shadow never bleeds
// into the neighbouring frame.
void inCell(cairo_t* cr, double x, double y, double width, double height, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw();
    cairo_restore(cr);
}

void drawButtonStrip(ResourceTree& tree) {
    Canvas canvas(kButtonFrameWidth * 5, kButtonFrameHeight);
    for (int frame = 0; frame < 5; ++frame) {
        inCell(canvas.cr(), frame * kButtonFrameWidth, 0, kButtonFrameWidth, kButtonFrameHeight, [&] {
            raisedButton(canvas.cr(), kButtonBody, kButtonRadius, palette::kTeal, kFiveLooks[frame], kControlStyle);
        });
    }
    add(tree, "gui_button.png", canvas);
}

// The two-frame button is a coral help button: up, then down.
void drawIconButtonStrip(ResourceTree& tree) {
    Canvas canvas(kIconFrameSize * 2, kIconFrameSize);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < 2; ++frame) {
        const Look look = frame == 0 ? Look::Normal : Look::Pressed;
        inCell(cr, frame * kIconFrameSize, 0, kIconFrameSize, kIconFrameSize, [&] {
            raisedButton(cr, kIconBody, kButtonRadius, palette::kCoral, look, kControlStyle);
            const double drop = look == Look::Pressed ? kPressDrop : 0;
            centredText(cr, Face::SansBold, 28, kIconBody.x + kIconBody.width / 2,
                        kIconBody.y + kIconBody.height / 2 + drop, "?");
            setColour(cr, palette::kPaper);
            cairo_fill(cr);
        });
    }
    add(tree, "gui_icon_button.png", canvas);
}

void drawCheckMark(cairo_t* cr) {
    const Box box = kCheckBody;
    cairo_move_to(cr, box.x + 6, box.y + 13);
    cairo_line_to(cr, box.x + 11, box.y + 19);
    cairo_line_to(cr, box.x + 21, box.y + 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    setColour(cr, palette::kTeal);
    cairo_stroke(cr);
}

// Frames: normal, hovered, pressed, the check mark alone (drawn over one of
// the first three), and a disabled box the engine never shows.
void drawCheckBoxStrip(ResourceTree& tree) {
    Canvas canvas(kCheckFrameSize * 5, kCheckFrameSize);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < 5; ++frame) {
        inCell(cr, frame * kCheckFrameSize, 0, kCheckFrameSize, kCheckFrameSize, [&] {
            if (frame == 3) {
                drawCheckMark(cr);
                return;
            }
            raisedButton(cr, kCheckBody, 4, kEntryFill, kFiveLooks[frame], kControlStyle);
            if (kFiveLooks[frame] != Look::Disabled) {
                strokeInside(cr, kFiveLooks[frame] == Look::Pressed ? kPressedCheckBody : kCheckBody, 4, 2,
                             palette::kInk);
            }
        });
    }
    add(tree, "gui_checkbox.png", canvas);
}

// A sunken pill: the switch's track, with the same look for both states
// (the knob's side tells them apart).
void drawSwitchTrack(ResourceTree& tree) {
    Canvas canvas(kSwitchTrackWidth, kSwitchTrackHeight);
    cairo_t* cr = canvas.cr();
    const Box pill{2, 2, kSwitchTrackWidth - 4.0, kSwitchTrackHeight - 4.0};
    const double radius = pill.height / 2;
    fillRounded(cr, pill, radius, palette::kPaperShade);
    topLine(cr, pill, radius, 2, 2, palette::kInkSoft, 0.3);
    strokeInside(cr, pill, radius, 2, palette::kInkSoft);
    add(tree, "gui_switch_track.png", canvas);
}

void drawKnob(ResourceTree& tree) {
    Canvas canvas(kKnobSize, kKnobSize);
    raisedButton(canvas.cr(), kKnobBody, kKnobBody.width / 2, palette::kTeal, Look::Normal, kKnobStyle);
    add(tree, "gui_knob.png", canvas);
}

// The group frame is drawn once at 3 x 3 pieces and cut: the edges and the
// centre are uniform along the axes they repeat on.
void drawGroupPieces(ResourceTree& tree) {
    constexpr Box kWhole{0, 0, 3 * kPiece, 3 * kPiece};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Canvas canvas(kPiece, kPiece);
            cairo_t* cr = canvas.cr();
            cairo_translate(cr, -column * kPiece, -row * kPiece);
            fillRounded(cr, kWhole, kGroupRadius, kGroupFill);
            strokeInside(cr, kWhole, kGroupRadius, 1, shade(palette::kPaperShade, -0.12));
            const std::string file = "gui_group_" + std::to_string(row + 1) + "_" + std::to_string(column + 1) + ".png";
            add(tree, file.c_str(), canvas);
        }
    }
}

// A sunken entry: light fill, soft ink outline, an inner shade on top.
void drawEntry(cairo_t* cr, Box body) {
    fillRounded(cr, body, kButtonRadius, kEntryFill);
    topLine(cr, body, kButtonRadius, 2, 2, palette::kPaperShade, 1.0);
    strokeInside(cr, body, kButtonRadius, 2, palette::kInkSoft);
}

void drawLineBox(ResourceTree& tree) {
    Canvas canvas(kLineBoxWidth, kLineBoxHeight);
    drawEntry(canvas.cr(), Box{0, 0, kLineBoxWidth, kLineBoxHeight});
    add(tree, "gui_linebox.png", canvas);
}

// The list's panel holds its rows' separators; the highlight sits behind the
// selected row.
void drawListPanel(ResourceTree& tree, const char* file, int rows) {
    const int height = rows * kListRowHeight;
    Canvas panel(kListWidth, height);
    cairo_t* cr = panel.cr();
    drawEntry(cr, Box{0, 0, kListWidth, static_cast<double>(height)});
    for (int row = 1; row < rows; ++row) {
        cairo_rectangle(cr, 10, row * kListRowHeight, kListWidth - 20, 1);
    }
    setColour(cr, palette::kPaperShade);
    cairo_fill(cr);
    add(tree, file, panel);
}

void drawListBox(ResourceTree& tree) {
    drawListPanel(tree, "gui_list.png", kListRows);
    drawListPanel(tree, "gui_list_tall.png", kTallListRows);
    Canvas highlight(kHighlightWidth, kHighlightHeight);
    fillRounded(highlight.cr(), Box{0, 0, kHighlightWidth, kHighlightHeight}, 4, palette::kTeal);
    topLine(highlight.cr(), Box{0, 0, kHighlightWidth, kHighlightHeight}, 4, 1, 1, palette::kWhite, 0.35);
    add(tree, "gui_list_highlight.png", highlight);
}

// Left half the empty track, right half the fill cropped from its left end:
// the progress bar and the simple slider share this layout.
void drawValueBar(ResourceTree& tree) {
    Canvas canvas(2 * kBarHalfWidth, kBarHeight);
    cairo_t* cr = canvas.cr();
    const Box track{1, 1, kBarHalfWidth - 2.0, kBarHeight - 2.0};
    fillRounded(cr, track, track.height / 2, palette::kPaperShade);
    topLine(cr, track, track.height / 2, 1, 2, palette::kInkSoft, 0.3);
    strokeInside(cr, track, track.height / 2, 1, palette::kInkSoft);
    const Box fill{kBarHalfWidth + 1.0, 1, kBarHalfWidth - 2.0, kBarHeight - 2.0};
    fillRounded(cr, fill, fill.height / 2, palette::kTeal);
    topLine(cr, fill, fill.height / 2, 2, 1, palette::kWhite, 0.45);
    strokeInside(cr, fill, fill.height / 2, 2, shade(palette::kTeal, kOutlineShade));
    add(tree, "gui_bar.png", canvas);
}

// A groove that reads the same wherever its cell is stretched.
void drawGroove(cairo_t* cr) {
    cairo_rectangle(cr, 0, kSliderCell / 2.0 - 3, kSliderCell, 6);
    setColour(cr, palette::kInkSoft);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kSliderCell / 2.0 - 3, kSliderCell, 1);
    setColour(cr, palette::kNight, 0.3);
    cairo_fill(cr);
}

void drawSliderKnob(cairo_t* cr, Colour fill) {
    raisedButton(cr, Box{5, 4, 22, 22}, 11, fill, Look::Normal, kKnobStyle);
}

// Slider with two cells: track, then the button every part shows.
void drawSlider12(ResourceTree& tree) {
    Canvas canvas(2 * kSliderCell, kSliderCell);
    inCell(canvas.cr(), 0, 0, kSliderCell, kSliderCell, [&] { drawGroove(canvas.cr()); });
    inCell(canvas.cr(), kSliderCell, 0, kSliderCell, kSliderCell, [&] { drawSliderKnob(canvas.cr(), palette::kTeal); });
    add(tree, "gui_slider12.png", canvas);
}

// Slider with three cells: track, knob, and the end buttons.
void drawSlider13(ResourceTree& tree) {
    Canvas canvas(3 * kSliderCell, kSliderCell);
    cairo_t* cr = canvas.cr();
    inCell(cr, 0, 0, kSliderCell, kSliderCell, [&] { drawGroove(cr); });
    inCell(cr, kSliderCell, 0, kSliderCell, kSliderCell, [&] { drawSliderKnob(cr, palette::kCoral); });
    inCell(cr, 2 * kSliderCell, 0, kSliderCell, kSliderCell, [&] {
        drawSliderKnob(cr, kEntryFill);
        cairo_arc(cr, 16, 15, 3, 0, 2 * std::numbers::pi);
        setColour(cr, palette::kInk);
        cairo_fill(cr);
    });
    add(tree, "gui_slider13.png", canvas);
}

void drawAnimationFrame(cairo_t* cr, int filled) {
    for (int cell = 0; cell < kAnimationCells; ++cell) {
        const Box box{4.0 + cell * kAnimationCellStep, 4, kAnimationCellSize, kAnimationCellSize};
        if (cell < filled) {
            fillRounded(cr, box, 3, palette::kInk);
            topLine(cr, box, 3, 1, 1, palette::kWhite, 0.25);
        } else {
            fillRounded(cr, box, 3, kEntryFill);
            strokeInside(cr, box, 3, 1, palette::kInkSoft);
        }
    }
}

void drawAnimationBar(ResourceTree& tree) {
    Canvas canvas(kAnimationColumns * kAnimationFrameWidth, kAnimationRows * kAnimationFrameHeight);
    for (int frame = 0; frame <= kAnimationCells; ++frame) {
        inCell(canvas.cr(), (frame % kAnimationColumns) * kAnimationFrameWidth,
               (frame / kAnimationColumns) * kAnimationFrameHeight, kAnimationFrameWidth, kAnimationFrameHeight,
               [&] { drawAnimationFrame(canvas.cr(), frame); });
    }
    add(tree, "gui_cells_bar.png", canvas);
}

// The dialog body: paper under a night title band, one soft shadow.
void drawDialog(ResourceTree& tree) {
    Canvas canvas(kDialogWidth, kDialogHeight);
    cairo_t* cr = canvas.cr();
    const Box body = kDialogBody;
    softShadow(cr, body.x, body.y + kShadowDrop, body.width, body.height, kDialogRadius, kShadowAlpha);
    fillRounded(cr, body, kDialogRadius, palette::kPaper);
    cairo_save(cr);
    roundedRectangle(cr, body.x, body.y, body.width, body.height, kDialogRadius);
    cairo_clip(cr);
    cairo_rectangle(cr, body.x, body.y, body.width, kTitleBandHeight);
    setColour(cr, palette::kNight);
    cairo_fill(cr);
    cairo_rectangle(cr, body.x, body.y + kTitleBandHeight, body.width, 2);
    setColour(cr, palette::kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    strokeInside(cr, body, kDialogRadius, 1, palette::kPaperShade);
    add(tree, "gui_dialog.png", canvas);
}

// A small finished puzzle: a heart of ink cells with one coral accent.
void drawImage(ResourceTree& tree) {
    Canvas canvas(kImageSize, kImageSize);
    cairo_t* cr = canvas.cr();
    const Box tile{1, 1, kImageSize - 2.0, kImageSize - 2.0};
    fillRounded(cr, tile, kButtonRadius, kEntryFill);
    strokeInside(cr, tile, kButtonRadius, 1, palette::kPaperShade);
    const double left = (kImageSize - 7.0 * kHeartCell) / 2;
    const double top = (kImageSize - 6.0 * kHeartCell) / 2;
    for (size_t row = 0; row < kHeartRows.size(); ++row) {
        for (int column = 0; column < 7; ++column) {
            if (kHeartRows[row][column] != '#')
                continue;
            cairo_rectangle(cr, left + column * kHeartCell + 0.5, top + row * kHeartCell + 0.5, kHeartCell - 1.0,
                            kHeartCell - 1.0);
            setColour(cr, row == 1 && column == 1 ? palette::kCoral : palette::kInk);
            cairo_fill(cr);
        }
    }
    add(tree, "gui_picture.png", canvas);
}

}  // namespace

void drawGuiPictures(ResourceTree& tree) {
    drawButtonStrip(tree);
    drawIconButtonStrip(tree);
    drawCheckBoxStrip(tree);
    drawSwitchTrack(tree);
    drawKnob(tree);
    drawGroupPieces(tree);
    drawLineBox(tree);
    drawListBox(tree);
    drawValueBar(tree);
    drawSlider12(tree);
    drawSlider13(tree);
    drawAnimationBar(tree);
    drawDialog(tree);
    drawImage(tree);
}

}  // namespace bake
