// gPages and TCSlideEffect: laying nine items out on 2 x 2 pages, the quick
// swipe, the slow release against the limits, the spring back, the 4-pixel
// swallow, the vertical and momental turn types, and the page indicator.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/windows/g_pages.h"
#include "engine/gui/windows/g_pages_indicator.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "tests/engine/gui/windows/window_world.h"

namespace TAV::testing {
namespace {

// With 2 x 2 items a page is 200 x 100, and each item's centre sits half an item (50, 25) off the
// page centre.
constexpr int kItemWidth = 100;
constexpr int kItemHeight = 50;
constexpr TS_POINT kGridCentre{512, 384};
// Inside item 0 (x 412..512, y 334..384) and inside the slide rectangle.
constexpr TS_POINT kOnFirstItem{470, 360};
// Frames, each ticking the clock once, given to a turn or a spring back to finish.
constexpr int kTurnFrames = 90;

// An item of fixed size that is clicked by a release over its rectangle.
class BoxItem : public G_PAGES_ITEM {
public:
    BoxItem(pugi::xml_node element, int itemIndex) : G_PAGES_ITEM(element, 0), index(itemIndex) {}

    int getWidth() override { return kItemWidth; }
    int getHeight() override { return kItemHeight; }
    void loadResources() override {}
    void releaseResources() override {}
    void draw() override {}
    int onPress(int) override {
        ++presses;
        return 0;
    }
    // A release over the item reports kItemClicked, which the grid passes on to onItemClicked.
    int onRelease(int) override { return pointerOver() ? kItemClicked : 0; }

    int index;
    int presses = 0;

private:
    // Tests against the item's world position; the strict comparisons leave its edges out. With
    // the grid at (512, 384), item 0 sits at (462, 359), so kOnFirstItem is 8 and 1 pixels from
    // its centre and inside.
    bool pointerOver() const {
        const TS_VECTOR3 centre = transform.world().position;
        const float x = static_cast<float>(tcINPUT->position().x) - centre.x;
        const float y = static_cast<float>(tcINPUT->position().y) - centre.y;
        return 2.0f * std::abs(x) < kItemWidth && 2.0f * std::abs(y) < kItemHeight;
    }
};

// What the window showing the grid hears.
class PageJournal : public TIPagesDelegate {
public:
    void onSwipeStarted() override { ++swipesStarted; }
    void onPageChanged(int page) override { pagesChanged.push_back(page); }

    std::vector<int> pagesChanged;
    int swipesStarted = 0;
};

class BoxPages : public gPages {
public:
    // The journal becomes the grid's delegate, so swipe starts and page changes land in it.
    BoxPages() { pagesDelegate = &journal; }

    G_PAGES_ITEM* createItem(pugi::xml_node element, int index) override {
        // Returning nullptr makes the grid skip the element; every item made is a BoxItem, which
        // box() below relies on.
        return std::string_view(element.name()) == "broken" ? nullptr : new BoxItem(element, index);
    }
    void onItemClicked(G_PAGES_ITEM* clicked) override {
        clickedItems.push_back(static_cast<BoxItem*>(clicked)->index);
    }

    BoxItem& box(int index) const { return *static_cast<BoxItem*>(item(index)); }

    std::vector<int> clickedItems;
    PageJournal journal;
};

std::string gridDescription(const std::string& turnType, int items) {
    // The slide rectangle is 200 x 200 around the grid centre (512, 384); presses outside it do
    // not start a swipe.
    std::string text = "<gPages cols='2' rows='2' slide_rect='412 284 612 484' turn_type='" + turnType + "'>";
    for (int index = 0; index < items; ++index) {
        text += "<item/>";
    }
    return text + "<gEXAMPLE/></gPages>";
}

class PagesTest : public WindowWorld {
protected:
    void load(const std::string& turnType = "SLIDE_HORIZONTAL", int items = 9) {
        pugi::xml_document document;
        pages.load(parseDescription(document, gridDescription(turnType, items)));
        // Placed after loading; page n then lies 1024 * n pixels to the right of this centre.
        pages.setPosition(static_cast<float>(kGridCentre.x), static_cast<float>(kGridCentre.y));
    }

    // Presses at `from`, drags to `to` in one move after `milliseconds`,
    // releases there; the grid's release result.
    int swipe(TS_POINT from, TS_POINT to, uint32_t milliseconds = 100) {
        input->mouseMove(from.x, from.y);
        input->keyDown(kLeftButton);
        pages.onPress(kLeftButton);
        // The time between press and move makes the swipe quick (100 ms default) or slow (600 ms
        // in the release tests).
        tickClock(milliseconds);
        input->mouseMove(to.x, to.y);
        pages.onPointerMove();
        input->keyUp(kLeftButton);
        return pages.onRelease(kLeftButton);
    }

    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            tickClock();
            pages.update();
        }
    }

    // Page n shown at rest puts this at 512 - 1024 * n.
    float gridX() const { return pages.transform.position.x; }

    BoxPages pages;
};

TEST_F(PagesTest, NineItemsFillThreePagesOfFour) {
    load();
    EXPECT_EQ(pages.perPage, 4);
    EXPECT_EQ(pages.pageCount, 3);
    EXPECT_EQ(pages.slideEffect->pageCount, 3);
    EXPECT_EQ(pages.pageWidth, 200);
    EXPECT_EQ(pages.pageHeight, 100);
    const std::vector<TS_VECTOR3> firstPage = {{-50, -25, 0}, {50, -25, 0}, {-50, 25, 0}, {50, 25, 0}};
    for (int index = 0; index < 8; ++index) {
        TS_VECTOR3 expected = firstPage[static_cast<size_t>(index % 4)];
        // Items 4..7 repeat the first page's places one page width (1024) further right.
        expected.x += static_cast<float>(index / 4) * 1024.0f;
        EXPECT_EQ(pages.box(index).transform.position, expected) << "item " << index;
        EXPECT_EQ(pages.box(index).transform.parent, &pages.transform);
    }
    // Item 8, the first of the third page, is at -50 + 2 * 1024.
    EXPECT_EQ(pages.box(8).transform.position, (TS_VECTOR3{-50 + 2048, -25, 0}));
}

TEST_F(PagesTest, ItemsThatCannotBeMadeAreSkipped) {
    pugi::xml_document document;
    pages.load(parseDescription(document, "<gPages cols='2' rows='1'><item/><broken/><item/></gPages>"));
    EXPECT_EQ(pages.itemCount(), 2);
    // The broken element is skipped, so the third element becomes item 1.
    EXPECT_EQ(pages.box(1).index, 1) << "indices count the items made";
}

TEST_F(PagesTest, AGridWithoutColumnsIsReportedAndNotLaidOut) {
    pugi::xml_document document;
    pages.load(parseDescription(document, "<gPages rows='2'><item/><item/></gPages>"));
    EXPECT_EQ(pages.pageCount, 0);
    EXPECT_NE(lastError.find("cols"), std::string::npos);
}

// Found by fuzzing: such settings overflowed the layout's int sums.
struct OutOfRangeSetting {
    const char* attributes;
    const char* named;
    int perPage;
    int pageWidth;
};

class PagesSettingTest : public PagesTest, public ::testing::WithParamInterface<OutOfRangeSetting> {};

TEST_P(PagesSettingTest, IsRefusedWithAMessageAndTheGridStaysSound) {
    pugi::xml_document document;
    const std::string description = std::string("<gPages ") + GetParam().attributes + "><item/><item/><item/></gPages>";
    pages.load(parseDescription(document, description));
    // A refused cols or rows setting leaves nothing laid out (0, 0); a refused interval or offset
    // keeps the ordinary layout, 2 x 1 items giving 200 or 1 x 1 giving 100.
    EXPECT_EQ(pages.perPage, GetParam().perPage);
    EXPECT_EQ(pages.pageWidth, GetParam().pageWidth);
    EXPECT_TRUE(lastError.startsWith("Paged grid: ")) << lastError;
    EXPECT_NE(lastError.find(std::string("\"").append(GetParam().named).append("\"")), std::string::npos) << lastError;
    for (int index = 0; index < pages.itemCount(); ++index) {
        // Overflowed sums would place items at huge or wrapped coordinates; all must stay near the
        // screen.
        EXPECT_LT(std::abs(pages.box(index).transform.position.x), 5000.0f) << "item " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PagesSettingTest,
    ::testing::Values(OutOfRangeSetting{"cols='46341' rows='46341'", "rows", 0, 0},
                      OutOfRangeSetting{"cols='2' rows='-3'", "rows", 0, 0},
                      OutOfRangeSetting{"cols='2' rows='1' interval_x='2147483647'", "interval_x", 2, 200},
                      OutOfRangeSetting{"cols='1' rows='1' turn_offset='1e30 0'", "turn_offset", 1, 100}));

TEST_F(PagesTest, AMissingDescriptionFileLoadsNothing) {
    loadMainRepository();
    EXPECT_EQ(pages.loadFile("nowhere.xml"), 0);
    EXPECT_EQ(pages.itemCount(), 0);
    EXPECT_NE(lastError.find("nowhere.xml"), std::string::npos);
}

TEST_F(PagesTest, AQuickSwipeLeftTurnsToTheNextPageAndSwallowsTheRelease) {
    load();
    // 150 pixels in 100 ms is quick; the release returns 0, so item 0 under the press is not
    // clicked.
    EXPECT_EQ(swipe(kOnFirstItem, {kOnFirstItem.x - 150, kOnFirstItem.y}), 0);
    EXPECT_EQ(pages.journal.swipesStarted, 1);
    EXPECT_TRUE(pages.clickedItems.empty());
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 1);
    EXPECT_EQ(pages.journal.pagesChanged, std::vector<int>{1});
    EXPECT_FLOAT_EQ(gridX(), 512.0f - 1024.0f);

    EXPECT_EQ(swipe(kOnFirstItem, {kOnFirstItem.x + 150, kOnFirstItem.y}), 0);
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 0) << "a quick swipe right turns back";
}

struct ShortDragCase {
    int distance;
    bool clicked;
};

class PagesShortDragTest : public PagesTest, public ::testing::WithParamInterface<ShortDragCase> {};

TEST_P(PagesShortDragTest, ShortDragsSpringBackAndSwallowFromFourPixels) {
    load();
    const int result = swipe(kOnFirstItem, {kOnFirstItem.x - GetParam().distance, kOnFirstItem.y});
    // Drags of 0 and 3 pixels still click the item; from 4 pixels the release is swallowed, and up
    // to 99 pixels the grid springs back without turning.
    EXPECT_EQ(result, GetParam().clicked ? 1 : 0);
    EXPECT_EQ(pages.clickedItems.size(), GetParam().clicked ? 1u : 0u);
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 0);
    EXPECT_FLOAT_EQ(gridX(), 512.0f) << "sprung back";
}

INSTANTIATE_TEST_SUITE_P(Distances, PagesShortDragTest,
                         ::testing::Values(ShortDragCase{0, true}, ShortDragCase{3, true}, ShortDragCase{4, false},
                                           ShortDragCase{80, false}, ShortDragCase{99, false}));

struct SlowReleaseCase {
    TS_POINT from;
    TS_POINT to;
    int page;
};

class PagesSlowReleaseTest : public PagesTest, public ::testing::WithParamInterface<SlowReleaseCase> {};

// The limits of the slide rectangle 412..612 lie at x 462 and 562.
TEST_P(PagesSlowReleaseTest, ASlowSwipeTurnsOnlyWhenReleasedBeyondTheLimits) {
    load();
    // One frame lets the jump take effect before the swipe starts on page 1.
    pages.slideEffect->jumpTo(1);
    runFrames(1);
    ASSERT_EQ(pages.currentPage, 1);
    swipe(GetParam().from, GetParam().to, 600);
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Releases, PagesSlowReleaseTest,
                         ::testing::Values(SlowReleaseCase{{600, 360}, {480, 360}, 1},
                                           SlowReleaseCase{{420, 360}, {540, 360}, 1},
                                           SlowReleaseCase{{600, 360}, {450, 360}, 2},
                                           SlowReleaseCase{{420, 360}, {580, 360}, 0}));

TEST_F(PagesTest, ASwipePastTheLastPageSpringsBack) {
    load();
    pages.slideEffect->jumpTo(2);
    runFrames(1);
    EXPECT_EQ(swipe(kOnFirstItem, {kOnFirstItem.x - 150, kOnFirstItem.y}), 0);
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 2);
    // There is no page 3, so even a quick swipe returns the grid to page 2.
    EXPECT_FLOAT_EQ(gridX(), 512.0f - 2048.0f);
}

TEST_F(PagesTest, APressOutsideTheSlideRectangleReachesTheItemsOnly) {
    load();
    // x 300 is left of the slide rectangle (412..612); the press goes to the items without a
    // swipe.
    input->mouseMove(300, 360);
    input->keyDown(kLeftButton);
    pages.onPress(kLeftButton);
    EXPECT_FALSE(pages.slideEffect->swiping);
    EXPECT_EQ(pages.journal.swipesStarted, 0);
    // BoxItem counts every press whatever its position, so the count shows which items the grid
    // passed it to.
    EXPECT_EQ(pages.box(0).presses, 1);
    EXPECT_EQ(pages.box(4).presses, 0) << "only the current page's items";
}

TEST_F(PagesTest, AVerticalGridFollowsTheDragButNeverTurns) {
    load("SLIDE_VERTICAL");
    input->mouseMove(kOnFirstItem.x, kOnFirstItem.y);
    input->keyDown(kLeftButton);
    pages.onPress(kLeftButton);
    input->mouseMove(kOnFirstItem.x - 200, kOnFirstItem.y - 60);
    pages.onPointerMove();
    EXPECT_FLOAT_EQ(pages.transform.position.x, 512.0f);
    // Only the vertical part of the drag moves the grid: y 384 - 60 = 324, while x stays at 512
    // despite the 200-pixel move.
    EXPECT_FLOAT_EQ(pages.transform.position.y, 324.0f);
    EXPECT_EQ(pages.onRelease(kLeftButton), 0) << "a 60-pixel drag swallows the release";
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 0);
    EXPECT_FLOAT_EQ(pages.transform.position.y, 384.0f);
}

TEST_F(PagesTest, AnUnknownTurnTypeIsMomentalAndItemsReactAtOnce) {
    load("FLIP");
    EXPECT_EQ(pages.slideEffect->turnType, kTurnMomental);
    // A release where the press was clicks item 0 straight away; no swipe is started.
    EXPECT_EQ(swipe(kOnFirstItem, kOnFirstItem), 1);
    EXPECT_EQ(pages.journal.swipesStarted, 0);
    EXPECT_EQ(pages.clickedItems, std::vector<int>{0});
    EXPECT_TRUE(pages.nextPage());
    runFrames(1);
    EXPECT_EQ(pages.currentPage, 1);
}

TEST_F(PagesTest, PageButtonsStopAtTheEnds) {
    load();
    // Page 0 has no page before it; two turns reach page 2, the last, and pagesChanged holds each
    // new page once.
    EXPECT_FALSE(pages.previousPage());
    EXPECT_TRUE(pages.nextPage());
    runFrames(kTurnFrames);
    EXPECT_TRUE(pages.nextPage());
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 2);
    EXPECT_FALSE(pages.nextPage());
    EXPECT_EQ(pages.journal.pagesChanged, (std::vector<int>{1, 2}));
}

TEST_F(PagesTest, JumpsOutsideThePagesAreRefused) {
    load();
    // With three pages only 0..2 are valid; a refused jump adds nothing to bots.
    EXPECT_FALSE(pages.slideEffect->jumpTo(3));
    EXPECT_FALSE(pages.slideEffect->jumpTo(-1));
    EXPECT_TRUE(pages.slideEffect->bots.empty());
}

TEST_F(PagesTest, OnlyMouseButtonsPressAndRelease) {
    load();
    input->mouseMove(kOnFirstItem.x, kOnFirstItem.y);
    // A key that is not a mouse button releases nothing, even over item 0; the left button then
    // clicks it.
    EXPECT_EQ(pages.onRelease(13), 0);
    EXPECT_TRUE(pages.clickedItems.empty());
    EXPECT_EQ(pages.onRelease(kLeftButton), 1);
    EXPECT_EQ(pages.clickedItems, std::vector<int>{0});
}

// Items 0 1 / 2 3 on the first page: the arrows walk the grid, the focused
// item stands lifted, the side of the page turns it and Enter opens.
TEST_F(PagesTest, TheArrowsWalkThePageAndEnterOpensTheFocusedItem) {
    load();
    const float restingY = pages.box(3).transform.position.y;
    EXPECT_FALSE(pages.onKey(kKeyEnter)) << "nothing focused yet";
    EXPECT_TRUE(pages.onKey(kKeyArrowRight));
    // The first arrow only gives focus, to item 0, rather than moving it; right then down walks 0
    // to 1 to 3.
    EXPECT_EQ(pages.keyFocus(), 0) << "the first key focuses the page's first item";
    for (int key : {kKeyArrowRight, kKeyArrowDown}) {
        pages.onKey(key);
    }
    EXPECT_EQ(pages.keyFocus(), 3);
    // The focused item is lifted 8 pixels above its resting place.
    EXPECT_EQ(pages.box(3).transform.position.y, restingY - 8.0f);
    EXPECT_TRUE(pages.onKey(kKeyArrowDown)) << "below the page: taken, nowhere to go";
    EXPECT_EQ(pages.keyFocus(), 3);
    EXPECT_TRUE(pages.onKey(kKeyEnter));
    EXPECT_EQ(pages.clickedItems, std::vector<int>{3});
    EXPECT_TRUE(pages.onKey(kKeyArrowRight)) << "the page's right side turns it";
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 1);
    // Turning the page clears the focus (-1), and the next arrow focuses the new page's first
    // item, 4; Tab is not handled.
    EXPECT_EQ(pages.keyFocus(), -1);
    EXPECT_EQ(pages.box(3).transform.position.y, restingY) << "the item left behind is lowered";
    pages.onKey(kKeyArrowDown);
    EXPECT_EQ(pages.keyFocus(), 4);
    EXPECT_FALSE(pages.onKey(kKeyTab));
}

TEST_F(PagesTest, OneItemAPageTurnsWithTheSidesAndFocusesNothing) {
    pugi::xml_document document;
    pages.load(
        parseDescription(document, "<gPages cols='1' rows='1' turn_type='SLIDE_HORIZONTAL'><item/><item/></gPages>"));
    // With one item a page the sides only turn pages, up and down are refused, and nothing is ever
    // focused, so Enter is refused.
    EXPECT_FALSE(pages.onKey(kKeyArrowLeft)) << "no page before the first";
    EXPECT_FALSE(pages.onKey(kKeyArrowDown)) << "up and down are the window's";
    EXPECT_TRUE(pages.onKey(kKeyArrowRight));
    runFrames(kTurnFrames);
    EXPECT_EQ(pages.currentPage, 1);
    EXPECT_EQ(pages.keyFocus(), -1);
    EXPECT_FALSE(pages.onKey(kKeyEnter));
}

struct IndicatorCase {
    int count;
    int drawn;
};

class PageIndicatorTest : public WindowWorld, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(PageIndicatorTest, DrawsOneDotPerPageFromTwoPagesOn) {
    PageIndicator indicator("dots.png");
    indicator.prepare();
    indicator.count = GetParam().count;
    // Drawing is done inside a frame, which beginFrame opens when it returns 1.
    EXPECT_TRUE(device->beginFrame() == 1);
    EXPECT_EQ(indicator.draw(), GetParam().drawn);
    device->endFrame();
}

INSTANTIATE_TEST_SUITE_P(Counts, PageIndicatorTest,
                         ::testing::Values(IndicatorCase{0, 0}, IndicatorCase{1, 0}, IndicatorCase{3, 3}));

}  // namespace
}  // namespace TAV::testing
