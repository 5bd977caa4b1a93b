// The gameplay screen's pictures, in two groups: the board (cells, marks,
// blocks, bands, frame, strikes) and what surrounds it (controls, error
// panel, particles, flights, tutorial marks, the screen's background).
#pragma once

#include <functional>

#include "tools/bake/canvas.h"
#include "tools/bake/resource_tree.h"

namespace bake {

void drawGameplayBoardPictures(ResourceTree& tree);
void drawGameplayControlPictures(ResourceTree& tree);

// Adds a picture to the GUI pictures' archive.
void addGameplayPicture(ResourceTree& tree, const char* file, const Canvas& canvas);
// The locked look (assets/ART.md): 45-degree hatching over the area of the
// current path, which the caller has filled and preserved, then a padlock.
struct LockLook {
    double hatchWidth;
    double hatchAlpha;
    int hatchStep;
    double bodyX, bodyY, bodyWidth, bodyHeight, bodyRadius;
    double shackleRadius;
    double shackleWidth;
};
void drawHatchedPadlock(cairo_t* cr, int size, const LockLook& look);

// A strip of `frames` square frames of `size`, each drawn by `draw(cr, frame)`
// in its own clipped cell with (0, 0) at the cell's corner.
void drawFrameStrip(ResourceTree& tree, const char* file, int size, int frames,
                    const std::function<void(cairo_t*, int)>& draw);

}  // namespace bake
