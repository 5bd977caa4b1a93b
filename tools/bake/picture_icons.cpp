// The desktop icon at the hicolor theme's sizes: the logo's heart, solved on
// a paper tile. Each size is drawn on its own pixel grid, so the small ones
// stay sharp instead of being shrunk from the large one.
#include <string>

#include "tools/bake/board_motif.h"
#include "tools/bake/canvas.h"
#include "tools/bake/pictures.h"

namespace bake {

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The heart's cells fill the tile but for a margin of about one cell.
void drawIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    const PixelPicture& heart = logoHeart();
    const double cells = static_cast<double>(heart.size());
    const double cell = static_cast<int>(size / (cells + 1.5));
    const double origin = (size - cell * cells) / 2;
    const double radius = size / 8;
    fillRounded(cr, {0, 0, size, size}, radius, palette::kPaper);
    strokeInside(cr, {0, 0, size, size}, radius, size >= 48 ? size / 48 : 1, palette::kPaperShade);
    const double gap = size >= 48 ? 1 : 0;
    for (size_t row = 0; row < heart.size(); ++row) {
        for (size_t column = 0; column < heart[row].size(); ++column) {
            const char mark = heart[row][column];
            if (mark == '.') {
                continue;
            }
            cairo_rectangle(cr, origin + column * cell + gap, origin + row * cell + gap, cell - 2 * gap,
                            cell - 2 * gap);
            setColour(cr, mark == '*' ? palette::kCoral : palette::kInk);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void drawDesktopIcons(ResourceTree& tree) {
    for (const int size : kIconSizes) {
        Canvas canvas(size, size);
        drawIcon(canvas);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        tree.add(std::string(kDesktopIcons) + folder + "/picture-cross.png", canvas.png());
    }
}

}  // namespace bake
