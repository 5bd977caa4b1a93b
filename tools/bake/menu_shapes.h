// Small shapes the menu pictures share: five-frame button strips in the
// menus' style, stars, hearts, coins, padlocks and a tiny nonogram grid, drawn
// on any Cairo context at any place and size.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/bake/canvas.h"
#include "tools/bake/raised_button.h"
#include "tools/bake/resource_tree.h"

namespace bake::menu {

void addPicture(ResourceTree& tree, const std::string& file, const Canvas& canvas);
// A five-frame button strip whose frames each get `drawIcon` on top, centred
// on (cx, cy) of the frame, moved down with the pressed look.
template <typename Icon>
void buttonStrip(ResourceTree& tree, const std::string& file, int frameWidth, int frameHeight, Box body, Colour fill,
                 Icon drawIcon);
void star(cairo_t* cr, double cx, double cy, double radius, Colour fill, bool outlined);
void heart(cairo_t* cr, double cx, double cy, double size, Colour fill);
void coin(cairo_t* cr, double cx, double cy, double radius);
void padlock(cairo_t* cr, double cx, double cy, double size, Colour colour);
// A nonogram grid at (x, y): '#' filled, 'x' crossed, '.' closed, '!' an
// error; rows of equal length.
void grid(cairo_t* cr, double x, double y, double cell, const std::vector<std::string>& rows);

template <typename Icon>
void buttonStrip(ResourceTree& tree, const std::string& file, int frameWidth, int frameHeight, Box body, Colour fill,
                 Icon drawIcon) {
    Canvas canvas(frameWidth * 5, frameHeight);
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < 5; ++frame) {
        cairo_save(cr);
        cairo_rectangle(cr, frame * frameWidth, 0, frameWidth, frameHeight);
        cairo_clip(cr);
        cairo_translate(cr, frame * frameWidth, 0);
        raisedButton(cr, body, 6, fill, kFiveLooks[frame], kMenuStyle);
        const double drop = kFiveLooks[frame] == Look::Pressed ? kPressDrop : 0;
        drawIcon(cr, body.x + body.width / 2, body.y + body.height / 2 + drop, kFiveLooks[frame]);
        cairo_restore(cr);
    }
    addPicture(tree, file, canvas);
}

}  // namespace bake::menu
