// PagedWindow: the shared body of the windows that show a paged grid (packs,
// levels, trophies, help, shop). It reads the grid's description and the
// optional page-number dots, moves the grid with the window, routes update,
// drawing, input and resources to it, and keeps the previous and next
// buttons in step with the page.
#pragma once

#include <memory>

#include "engine/gui/windows/g_pages.h"
#include "engine/gui/windows/g_pages_indicator.h"
#include "engine/gui/windows/g_window.h"
#include "engine/gui/windows/ti_pages_delegate.h"

namespace game {

class PagedWindow : public TAV::G_WINDOW, public TAV::TIPagesDelegate {
public:
    PagedWindow(pugi::xml_node description, int previousId, int nextId);

    void onUpdate() override;
    void onDrawOver() override;
    int onPress(int key) override;
    int onRelease(int key) override;
    // Arrows and Enter go to the grid's items first; Tab to the buttons.
    int onNavigationKey(int key) override;
    int onPointerMove() override;
    void onResourcesLoaded() override;
    void onResourcesReleased() override;
    void onPageChanged(int page) override;

    TAV::gPages* pages() const { return pages_.get(); }
    // Previous (-1) or next (+1); false when the grid cannot turn that way.
    bool turnPage(int step);
    // Turns the page when `id` is the previous or the next button.
    bool turnByButton(int id);
    // Disabled at the ends, both hidden when everything fits on one page.
    void updatePageButtons();
    int previousButtonId() const { return previousId_; }
    int nextButtonId() const { return nextId_; }

protected:
    // Called by the concrete window's constructor once its grid exists:
    // "gPages" names the grid file ("file") and may place it ("pos_x",
    // "pos_y"); "settings" may name the dots' picture ("page_number") and
    // place them ("pos", x and y); "IOS_PAGE_NUMBER" is the dots' own
    // description.
    void adoptPages(std::unique_ptr<TAV::gPages> pages, pugi::xml_node description);
    // Drawn between the form and the window's bots; the trophy grid draws
    // in passes of its own.
    virtual void drawPages();

private:
    void readIndicator(pugi::xml_node description);

    std::unique_ptr<TAV::gPages> pages_;
    std::unique_ptr<TAV::PageIndicator> indicator_;
    int previousId_;
    int nextId_;
};

}  // namespace game
