// gPages_Trophy: the trophy items and their drawing passes.
#include "game/shell/screens/trophies/g_pages_trophy.h"

#include <algorithm>

#include "game/shell/screens/trophies/g_item_trophy.h"

namespace game {

// Every item of these pages is a gItem_Trophy, which the static casts in refresh and draw rely on.
TAV::G_PAGES_ITEM* gPages_Trophy::createItem(pugi::xml_node element, int index) {
    return new gItem_Trophy(element, index);
}

void gPages_Trophy::refresh() {
    for (int index = 0; index < itemCount(); ++index) {
        static_cast<gItem_Trophy*>(item(index))->refresh();
    }
}

// While the page is fixed and nothing slides (no swipe, no slide bots), only the current page's
// range is drawn. For example, page 2 with perPage 6 and 15 items draws items 12 to 14. Otherwise
// every item is drawn. Each pass covers the whole range before the next pass starts.
void gPages_Trophy::draw() {
    const bool sliding = slideEffect != nullptr && (slideEffect->swiping || !slideEffect->bots.empty());
    const int first = pageFixed && !sliding ? std::max(currentPage * perPage, 0) : 0;
    const int end = pageFixed && !sliding ? std::min(first + perPage, itemCount()) : itemCount();
    const auto eachItem = [&](void (gItem_Trophy::*pass)()) {
        for (int index = first; index < end; ++index) {
            (static_cast<gItem_Trophy*>(item(index))->*pass)();
        }
    };
    eachItem(&gItem_Trophy::drawPicture);
    eachItem(&gItem_Trophy::drawCoinIcon);
    eachItem(&gItem_Trophy::drawTexts);
}

}  // namespace game
