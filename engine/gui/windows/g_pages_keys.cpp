// The paged grid from the keyboard: a focus over the items of the page on
// screen, moved by the arrows along the grid's columns and rows, shown by
// lifting the item, and opened with Enter. One item a page only turns.
#include "engine/gui/windows/g_pages.h"

#include <algorithm>

#include "engine/runtime/key_codes.h"

namespace TAV {

namespace {

constexpr float kFocusLift = 8.0f;

}  // namespace

bool gPages::onKey(int key) {
    switch (key) {
        case kKeyArrowLeft:
            return moveKeyFocus(-1, 0);
        case kKeyArrowRight:
            return moveKeyFocus(1, 0);
        case kKeyArrowUp:
            return moveKeyFocus(0, -1);
        case kKeyArrowDown:
            return moveKeyFocus(0, 1);
        case kKeyEnter:
            if (keyFocus_ < 0) {
                return false;
            }
            onItemClicked(item(keyFocus_));
            return true;
        default:
            return false;
    }
}

bool gPages::moveKeyFocus(int columnStep, int rowStep) {
    const int first = currentPage * perPage;
    const int onPage = std::min(perPage, itemCount() - first);
    if (cols <= 0 || onPage <= 0) {
        return false;
    }
    // A grid of one item a page (the help) is read, not chosen from: the
    // sides turn it, and the other keys go on to the window's buttons.
    if (perPage == 1) {
        return columnStep > 0 ? nextPage() : columnStep < 0 && previousPage();
    }
    if (keyFocus_ < first || keyFocus_ >= first + onPage) {
        setKeyFocus(first);
        return true;
    }
    const int place = keyFocus_ - first;
    const int column = place % cols + columnStep;
    const int next = place + columnStep + rowStep * cols;
    if (column < 0 || column >= cols || next < 0 || next >= onPage) {
        // Beyond the page's side the next page comes; above or below it nothing.
        if (rowStep == 0) {
            return columnStep > 0 ? nextPage() : previousPage();
        }
        return true;
    }
    setKeyFocus(first + next);
    return true;
}

void gPages::setKeyFocus(int index) {
    dropKeyFocus();
    keyFocus_ = index;
    item(index)->transform.offsetPosition(0.0f, -kFocusLift);
}

void gPages::dropKeyFocus() {
    if (keyFocus_ >= 0 && keyFocus_ < itemCount()) {
        item(keyFocus_)->transform.offsetPosition(0.0f, kFocusLift);
    }
    keyFocus_ = -1;
}

}  // namespace TAV
