// gPages: a paged grid of items, cols x rows per page, pages side by side
// one turn offset apart. It is not a control: its window keeps it among its
// bots (or drives it directly) and it answers the window messages. The slide
// effect turns its pages; the game's grid class builds the items and reacts
// to a click on one. A window implementing TIPagesDelegate hears of page
// changes.
#pragma once

#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "engine/gui/windows/g_pages_item.h"
#include "engine/gui/windows/tc_slide_effect.h"
#include "engine/gui/windows/ti_pages_delegate.h"
#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"
#include "engine/scene/tc_base.h"
#include "engine/scene/tc_bot_list.h"

namespace TAV {

class gPages : public TC_BASE, public TCSlideEffectDelegate {
public:
    gPages();
    gPages(const gPages&) = delete;
    gPages& operator=(const gPages&) = delete;

    // Virtual operations, in slot order.
    ~gPages() override;
    // 1 update, 2 draw, 47 press, 48 release, 49 move, 50 load, 51 release
    // resources; others 0.
    int message(int code, int a, int b, int c, void* data) override;
    virtual void draw();
    virtual void drawPage(int page);
    virtual int update();
    // Only the mouse buttons (1 left, 2 right) press and release.
    virtual int onRelease(int key);
    virtual int onPress(int key);
    virtual int onPointerMove();
    virtual void load(pugi::xml_node element);
    // 0 when the resource cannot be had.
    virtual int loadFile(std::string_view resourceName);
    virtual void notifyItems();
    virtual void loadResources();
    virtual void releaseResources();
    virtual bool nextPage();
    virtual bool previousPage();
    virtual void setPosition(float x, float y);
    virtual void readExample(pugi::xml_node) {}
    virtual G_PAGES_ITEM* createItem(pugi::xml_node element, int index) = 0;
    virtual void onItemClicked(G_PAGES_ITEM* item) = 0;

    void onSwipeStarted() override;
    void onPageReached(int page) override;

    // The keyboard: arrows move a focus over the current page's items (the
    // focused one lifted a little) and turn the page at its left and right
    // ends; Enter opens the focused item as a click does. True when taken.
    bool onKey(int key);
    // Lowers the focused item again and forgets it.
    void dropKeyFocus();
    int keyFocus() const { return keyFocus_; }

    int itemCount() const { return static_cast<int>(items.size()); }
    G_PAGES_ITEM* item(int index) const;

    int turnType = kTurnHorizontal;
    float turnSpeed = 0.0f;
    float turnTime = 0.0f;
    TS_VECTOR2 turnOffset;
    TS_TRANSFORM transform;
    TC_BOT_LIST items;
    int currentPage = 0;
    int cols = 0;
    int rows = 0;
    int intervalX = 0;
    int intervalY = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int perPage = 0;
    int pageCount = 0;
    std::unique_ptr<TCSlideEffect> slideEffect;
    TIPagesDelegate* pagesDelegate = nullptr;
    bool drawCurrentPageOnly = false;

private:
    void readSettings(pugi::xml_node element);
    void readItems(pugi::xml_node element);
    void recount();
    void layout();
    // Sends a message to the current page's items until one answers `stopAt`.
    int sendToCurrentPage(int code, int key, int stopAt, G_PAGES_ITEM** answered);
    bool moveKeyFocus(int columnStep, int rowStep);
    void setKeyFocus(int index);

    int keyFocus_ = -1;
};

}  // namespace TAV
