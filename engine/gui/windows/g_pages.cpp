// gPages: loading, counting and laying out the items, input and drawing.
#include "engine/gui/windows/g_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gui/windows/g_window_placement.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// A child with this name is not an item: readItems skips it, and load hands it to readExample.
constexpr char kExampleElement[] = "gEXAMPLE";
constexpr int kLayoutNoteValue = 4;
constexpr size_t kSlideRectNumbers = 4;
// Items a side, pixels between items and pixels a page turns by: far beyond
// any screen, and within them the layout's sums stay inside int.
constexpr int kLargestGridSide = 100;
constexpr int kLargestInterval = 4096;
constexpr float kLargestTurnOffset = 16384.0f;

// Reports the attribute's name and raw text, followed by what happens instead.
void refuseSetting(pugi::xml_attribute attribute, const std::string& consequence) {
    reportError(std::string("Paged grid: \"") + attribute.name() + "\" " + std::string(readText(attribute)) +
                " is out of range; " + consequence);
}

// A side outside 0 to kLargestGridSide reads as 0: the items are then not laid out.
int readGridSide(pugi::xml_attribute attribute) {
    const int value = readInt(attribute, 0);
    if (value < 0 || value > kLargestGridSide) {
        refuseSetting(attribute, "the items are not laid out");
        return 0;
    }
    return value;
}

// An absent attribute keeps `current`. So does a value outside ±kLargestInterval, which is also
// reported: "5000" leaves the interval where it was.
int readInterval(pugi::xml_attribute attribute, int current) {
    const int value = readInt(attribute, current);
    if (value < -kLargestInterval || value > kLargestInterval) {
        refuseSetting(attribute, "the interval stays " + std::to_string(current));
        return current;
    }
    return value;
}

// A NaN fails the comparison, so it is refused like any value that is too large.
bool withinTurnOffset(float value) {
    return std::fabs(value) <= kLargestTurnOffset;
}

// Keys other than the two mouse buttons make onPress and onRelease answer 0 at once.
bool isMouseButton(int key) {
    return key == kMouseLeft || key == kMouseRight;
}

// The match is exact and case-sensitive. Any other text, such as "slide_vertical", gives a
// momental turn.
int parseTurnType(std::string_view text) {
    if (text == "SLIDE_HORIZONTAL") {
        return kTurnHorizontal;
    }
    if (text == "SLIDE_VERTICAL") {
        return kTurnVertical;
    }
    return kTurnMomental;
}

// Four numbers x0 y0 x1 y1; absent, the rectangle is empty and no swipe
// ever starts.
SlideRect readSlideRect(pugi::xml_attribute attribute) {
    // Numbers past the fourth are ignored. A short list is reported only when the attribute
    // exists.
    const std::vector<std::string> numbers = split(readText(attribute), ' ');
    if (numbers.size() < kSlideRectNumbers) {
        if (attribute) {
            reportError("Paged grid: \"slide_rect\" needs four numbers, got \"" + std::string(readText(attribute)) +
                        "\"; swiping is off");
        }
        return SlideRect{};
    }
    return {parseFloat(numbers[0]), parseFloat(numbers[1]), parseFloat(numbers[2]), parseFloat(numbers[3])};
}

}  // namespace

// The turn offset starts at the screen size. The slide effect moves this grid's transform and
// calls back into it as its delegate.
gPages::gPages()
    : turnOffset{static_cast<float>(windowScreenSize.x), static_cast<float>(windowScreenSize.y)},
      slideEffect(std::make_unique<TCSlideEffect>()) {
    slideEffect->target = &transform;
    slideEffect->delegate = this;
}

gPages::~gPages() = default;

// No bounds check: the index must lie in 0 to itemCount() - 1.
G_PAGES_ITEM* gPages::item(int index) const {
    return static_cast<G_PAGES_ITEM*>(items.bots()[static_cast<size_t>(index)]);
}

int gPages::message(int code, int a, int, int, void*) {
    switch (code) {
        case kMessageUpdate:
            return update();
        case kMessageDraw:
            draw();
            return 0;
        case kPagesMessagePress:
            return onPress(a);
        case kPagesMessageRelease:
            return onRelease(a);
        case kPagesMessagePointerMove:
            return onPointerMove();
        case kItemMessageLoadResources:
            loadResources();
            return 1;
        case kItemMessageReleaseResources:
            releaseResources();
            return 1;
        default:
            return 0;
    }
}

void gPages::draw() {
    if (drawCurrentPageOnly) {
        drawPage(currentPage);
        return;
    }
    items.send(kMessageDraw, 0, 0, 0, nullptr, 0);
}

// Clamps the range to the items that exist. With 10 items and 4 per page, page 2 draws items 8 and
// 9, and page 3 gives 12 to 10, so nothing is drawn. When perPage is 0, nothing is drawn either.
void gPages::drawPage(int page) {
    const int first = std::max(page * perPage, 0);
    const int end = std::min(first + perPage, itemCount());
    for (int index = first; index < end; ++index) {
        item(index)->message(kMessageDraw, 0, 0, 0, nullptr);
    }
}

// The items update before the slide effect, and the call always answers 1.
int gPages::update() {
    items.update();
    slideEffect->message(kMessageUpdate, 0, 0, 0, nullptr);
    return 1;
}

// Visits the current page's items in order and stops at the first answer equal to `stopAt`, so an
// earlier item wins. If none answers that, the result is 0 and `answered` is left untouched.
int gPages::sendToCurrentPage(int code, int key, int stopAt, G_PAGES_ITEM** answered) {
    const int first = std::max(currentPage * perPage, 0);
    const int end = std::min(first + perPage, itemCount());
    for (int index = first; index < end; ++index) {
        const int result = item(index)->message(code, key, 0, 0, nullptr);
        if (result == stopAt) {
            if (answered != nullptr) {
                *answered = item(index);
            }
            return result;
        }
    }
    return 0;
}

int gPages::onPress(int key) {
    if (!isMouseButton(key)) {
        return 0;
    }
    // The slide effect hears the press first, so a swipe can begin, but the items still receive
    // the same press.
    slideEffect->message(kPagesMessagePress, key, 0, 0, nullptr);
    return sendToCurrentPage(kItemMessagePress, key, kItemClicked, nullptr);
}

int gPages::onPointerMove() {
    slideEffect->message(kPagesMessagePointerMove, 0, 0, 0, nullptr);
    return sendToCurrentPage(kItemMessagePointerMove, 0, kItemClicked, nullptr);
}

int gPages::onRelease(int key) {
    if (!isMouseButton(key)) {
        return 0;
    }
    // The slide effect sees the release first; if it takes it, the items never hear it.
    if (slideEffect->message(kPagesMessageRelease, key, 0, 0, nullptr) == kPagesTaken) {
        // The release ended a swipe: no item was clicked.
        return 0;
    }
    G_PAGES_ITEM* clicked = nullptr;
    if (sendToCurrentPage(kItemMessageRelease, key, kItemClicked, &clicked) != kItemClicked) {
        return 0;
    }
    onItemClicked(clicked);
    return 1;
}

// Focus is dropped before anything is rebuilt. All items are counted and laid out before the
// warning and the final notice, and the warning appears only when items exist.
void gPages::load(pugi::xml_node element) {
    dropKeyFocus();
    readSettings(element);
    readItems(element);
    if (const pugi::xml_node example = childByName(element, kExampleElement)) {
        readExample(example);
    }
    recount();
    if (perPage <= 0 && itemCount() > 0) {
        reportError("Paged grid: \"cols\" and \"rows\" must both be positive; the items are not laid out");
    }
    notifyItems();
}

// Each grid side recounts as soon as it is read. A "turn_time" sets turnSpeed to 0, so it wins
// over "turn_speed". The slide effect's limits are computed last, once the offset and rectangle
// are set.
void gPages::readSettings(pugi::xml_node element) {
    if (const pugi::xml_attribute columns = element.attribute("cols")) {
        cols = readGridSide(columns);
        recount();
    }
    if (const pugi::xml_attribute rowCount = element.attribute("rows")) {
        rows = readGridSide(rowCount);
        recount();
    }
    intervalX = readInterval(element.attribute("interval_x"), intervalX);
    intervalY = readInterval(element.attribute("interval_y"), intervalY);
    if (const pugi::xml_attribute type = element.attribute("turn_type")) {
        turnType = parseTurnType(readText(type));
        slideEffect->turnType = turnType;
    }
    turnSpeed = readFloat(element.attribute("turn_speed"), turnSpeed);
    if (const pugi::xml_attribute time = element.attribute("turn_time")) {
        turnTime = readFloat(time, 0.0f);
        turnSpeed = 0.0f;
    }
    // Reset on every load, so an offset read by an earlier load does not carry over.
    turnOffset = {static_cast<float>(windowScreenSize.x), static_cast<float>(windowScreenSize.y)};
    TS_VECTOR2 offset = turnOffset;
    parseVector2(readText(element.attribute("turn_offset")), offset);
    if (withinTurnOffset(offset.x) && withinTurnOffset(offset.y)) {
        turnOffset = offset;
    } else {
        refuseSetting(element.attribute("turn_offset"), "a page turns by the screen's size");
    }
    slideEffect->turnOffset = turnOffset;
    slideEffect->slideRect = readSlideRect(element.attribute("slide_rect"));
    slideEffect->computeLimits();
}

// Only element children become items. createItem gets the current count as the index, so a refused
// child (null) uses no index. The parent transform is set before the push, and every push recounts
// and lays out again.
void gPages::readItems(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element || std::string_view(child.name()) == kExampleElement) {
            continue;
        }
        G_PAGES_ITEM* made = createItem(child, itemCount());
        if (made == nullptr) {
            continue;
        }
        made->message(kItemMessageSetParent, 0, 0, 0, &transform);
        items.push(made);
        recount();
    }
}

int gPages::loadFile(std::string_view resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Paged grid: the description \"" + std::string(resourceName) + "\" cannot be read");
        return 0;
    }
    // load reads the tree while `document` is still in scope.
    load(document.root());
    return 1;
}

void gPages::recount() {
    perPage = cols * rows;
    // Rounds up: 10 items at 3 x 2 give perPage 6 and (10 + 5) / 6 = 2 pages. Zero columns or rows
    // give 0 pages.
    pageCount = perPage > 0 ? (itemCount() + perPage - 1) / perPage : 0;
    slideEffect->pageCount = std::max(pageCount, 0);
    slideEffect->computePages();
    layout();
}

void gPages::layout() {
    // Every item is placed anew, the lifted one too.
    keyFocus_ = -1;
    if (itemCount() == 0 || perPage <= 0) {
        return;
    }
    // Every cell takes the first item's size, so the items are expected to share one size.
    const int width = item(0)->message(kItemMessageGetWidth, 0, 0, 0, nullptr);
    const int height = item(0)->message(kItemMessageGetHeight, 0, 0, 0, nullptr);
    // Example: items 100 wide, 3 columns and intervalX 10 give pageWidth 320 and firstX 50 - 160 =
    // -110, so the columns sit at -110, 0 and 110, centred on the grid's origin.
    pageWidth = width * cols + (cols - 1) * intervalX;
    pageHeight = height * rows + (rows - 1) * intervalY;
    const int firstX = width / 2 - pageWidth / 2;
    const int firstY = height / 2 - pageHeight / 2;
    for (int index = 0; index < itemCount(); ++index) {
        const int page = index / perPage;
        const int cell = index % perPage;
        float originX = static_cast<float>(firstX);
        float originY = static_cast<float>(firstY);
        // Page n is shifted by n turn offsets along the turn axis. Momental turns use the
        // horizontal axis too.
        if (turnType == kTurnVertical) {
            originY += static_cast<float>(page) * turnOffset.y;
        } else {
            originX += static_cast<float>(page) * turnOffset.x;
        }
        const int x = static_cast<int>(originX) + (cell % cols) * (intervalX + width);
        const int y = static_cast<int>(originY) + (cell / cols) * (intervalY + height);
        item(index)->message(kItemMessageSetPosition, x, y, 0, nullptr);
        item(index)->message(kItemMessageLayoutNote, kLayoutNoteValue, 0, 0, nullptr);
    }
}

void gPages::notifyItems() {
    items.send(kItemMessagePagesEvent, 0, 0, 0, nullptr, 0);
}

void gPages::loadResources() {
    items.send(kItemMessageLoadResources, 0, 0, 0, nullptr, 0);
    // Lays out again because layout reads the first item's size, which is asked for here only
    // after the items have loaded their resources.
    layout();
}

void gPages::releaseResources() {
    items.send(kItemMessageReleaseResources, 0, 0, 0, nullptr, 0);
}

bool gPages::nextPage() {
    // Only asks the slide effect; currentPage changes later, when onPageReached is called.
    return slideEffect->turnTo(currentPage + 1);
}

bool gPages::previousPage() {
    return slideEffect->turnTo(currentPage - 1);
}

void gPages::setPosition(float x, float y) {
    transform.setPosition(x, y);
    // The slide effect recomputes its pages after the grid's transform has moved.
    slideEffect->computePages();
}

void gPages::onSwipeStarted() {
    if (pagesDelegate != nullptr) {
        pagesDelegate->onSwipeStarted();
    }
}

void gPages::onPageReached(int page) {
    // Focus is dropped before the page number changes, so the lifted item on the old page is
    // lowered.
    dropKeyFocus();
    currentPage = page;
    if (pagesDelegate != nullptr) {
        pagesDelegate->onPageChanged(page);
    }
}

}  // namespace TAV
