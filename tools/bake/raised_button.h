// The one drawing of a raised button, in any look and any style of
// button_looks.h, on any Cairo context.
#pragma once

#include <cairo.h>

#include "tools/bake/button_looks.h"
#include "tools/bake/canvas.h"

namespace bake {

// A rounded body raised from the page: its shadow (none when pressed or
// disabled), its fill, the light along its top and its outline.
void raisedButton(cairo_t* cr, Box body, double radius, Colour colour, Look look, const ButtonStyle& style);

}  // namespace bake
