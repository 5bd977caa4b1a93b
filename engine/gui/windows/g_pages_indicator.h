// PageIndicator: the row of dots under a paged grid, one per page, the
// current one drawn from the left half of its picture and the others from
// the right half. Nothing is drawn for fewer than two pages.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_transform.h"

namespace TAV {

class PageIndicator {
public:
    // The picture named by the element's "file"; its "TRANSFORM" child, if
    // any, places the row.
    explicit PageIndicator(pugi::xml_node element);
    explicit PageIndicator(std::string spriteName);

    // After the picture is loaded: the dot width and spacing are half its width.
    void prepare();
    // The number of dots drawn (0 when nothing is drawn).
    int draw();

    TS_TRANSFORM transform;
    int count = 0;
    int current = 0;

private:
    G_SPRITE sprite_;
    float spacing_ = 0.0f;
};

}  // namespace TAV
