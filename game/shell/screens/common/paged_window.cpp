// PagedWindow: reading the grid, routing to it and the page buttons.
#include "game/shell/screens/common/paged_window.h"

#include <string>

#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/text_parse.h"

namespace game {

namespace {

// Absent controls and controls that are not five-state buttons are skipped. The state follows the
// enabled flag so a disabled button also looks disabled.
void setButtonLook(TAV::TC_GUI_OBJECT* control, bool shown, bool enabled) {
    auto* button = dynamic_cast<TAV::TC_GUI_BUTTON5*>(control);
    if (button == nullptr) {
        return;
    }
    button->setVisible(shown);
    button->setEnabled(enabled);
    button->setState(enabled ? TAV::kButtonNormal : TAV::kButtonDisabled);
}

}  // namespace

// The ids name the previous and next buttons in the form. The grid arrives later through
// adoptPages, so until then `pages_` is null and the handlers below check it.
PagedWindow::PagedWindow(pugi::xml_node description, int previousId, int nextId)
    : G_WINDOW(description), previousId_(previousId), nextId_(nextId) {}

void PagedWindow::adoptPages(std::unique_ptr<TAV::gPages> pages, pugi::xml_node description) {
    pages_ = std::move(pages);
    // Parenting the grid's transform to the window's placement makes the grid move with the
    // window; as delegate, the window hears page changes in onPageChanged.
    pages_->transform.parent = &placement.transform;
    pages_->pagesDelegate = this;
    const pugi::xml_node grid = TAV::childByName(description, "gPages");
    const std::string file(TAV::readText(grid.attribute("file")));
    // A missing file is reported, but the grid is still positioned and the dots are still read.
    if (file.empty()) {
        TAV::reportError("Screens: the window \"" + name + "\" names no \"gPages\" file");
    } else {
        pages_->loadFile(file);
    }
    // Missing "pos_x" or "pos_y" read as 0, placing the grid at the window's own origin.
    pages_->setPosition(static_cast<float>(TAV::readInt(grid.attribute("pos_x"), 0)),
                        static_cast<float>(TAV::readInt(grid.attribute("pos_y"), 0)));
    readIndicator(description);
}

void PagedWindow::readIndicator(pugi::xml_node description) {
    // The dots' own "IOS_PAGE_NUMBER" description wins; only without it does "settings" supply
    // their picture and position.
    if (const pugi::xml_node own = TAV::childByName(description, "IOS_PAGE_NUMBER")) {
        indicator_ = std::make_unique<TAV::PageIndicator>(own);
    } else {
        const pugi::xml_node settings = TAV::childByName(description, "settings");
        const std::string picture(TAV::readText(settings.attribute("page_number")));
        // With neither, no indicator is made and the window shows no page dots.
        if (picture.empty()) {
            return;
        }
        indicator_ = std::make_unique<TAV::PageIndicator>(picture);
        TAV::TS_VECTOR2 position;
        TAV::parseVector2(TAV::readText(settings.attribute("pos")), position);
        indicator_->transform.setPosition(position.x, position.y);
    }
    // Both paths above reach here with an indicator, which is parented to the window so the dots
    // move with it.
    indicator_->transform.parent = &placement.transform;
}

void PagedWindow::onUpdate() {
    if (pages_ != nullptr) {
        pages_->update();
    }
}

// No null check here: onDrawOver calls this only once `pages_` exists, and overrides are reached
// the same way.
void PagedWindow::drawPages() {
    pages_->draw();
}

void PagedWindow::onDrawOver() {
    if (pages_ == nullptr) {
        return;
    }
    drawPages();
    if (indicator_ != nullptr) {
        indicator_->draw();
    }
}

int PagedWindow::onPress(int key) {
    const int result = G_WINDOW::onPress(key);
    // The grid sees a press only when the window has not refused it; the window's own result is
    // returned either way.
    if (result == TAV::kWindowInputRefused || pages_ == nullptr) {
        return result;
    }
    pages_->onPress(key);
    return result;
}

int PagedWindow::onNavigationKey(int key) {
    // A non-Tab key the grid takes drops the form's key focus, so grid and form never both hold
    // it. Tab drops the grid's focus instead and falls through to the window, moving focus to the
    // buttons.
    if (pages_ != nullptr && key != TAV::kKeyTab && pages_->onKey(key)) {
        keyFocus.drop(*form.root);
        return TAV::kWindowInputTaken;
    }
    if (pages_ != nullptr && key == TAV::kKeyTab) {
        pages_->dropKeyFocus();
    }
    return G_WINDOW::onNavigationKey(key);
}

int PagedWindow::onRelease(int key) {
    const int result = G_WINDOW::onRelease(key);
    // When the window recorded an event from this release, the grid is not told, so one release
    // does not both press a control and click an item.
    if (result == TAV::kWindowInputRefused || pages_ == nullptr || lastEvent != nullptr) {
        return result;
    }
    // A grid result of 1 counts as taken; any other value keeps the window's result.
    return pages_->onRelease(key) == 1 ? TAV::kWindowInputTaken : result;
}

int PagedWindow::onPointerMove() {
    const int result = G_WINDOW::onPointerMove();
    // Pointer moves reach the grid only while the window is not busy.
    if (!busy && pages_ != nullptr) {
        pages_->onPointerMove();
    }
    return result;
}

void PagedWindow::onResourcesLoaded() {
    if (pages_ != nullptr) {
        pages_->loadResources();
    }
    if (indicator_ != nullptr) {
        indicator_->prepare();
    }
}

void PagedWindow::onResourcesReleased() {
    if (pages_ != nullptr) {
        pages_->releaseResources();
    }
}

// The page number is not needed: button state is recomputed from the grid itself.
void PagedWindow::onPageChanged(int) {
    updatePageButtons();
}

bool PagedWindow::turnPage(int step) {
    if (pages_ == nullptr) {
        return false;
    }
    // The buttons are refreshed even when the grid did not turn.
    const bool turned = step < 0 ? pages_->previousPage() : pages_->nextPage();
    updatePageButtons();
    return turned;
}

bool PagedWindow::turnByButton(int id) {
    if (id != previousId_ && id != nextId_) {
        return false;
    }
    // True for either page button even when the grid is already at that end, so the caller treats
    // the event as handled.
    turnPage(id == previousId_ ? -1 : 1);
    return true;
}

void PagedWindow::updatePageButtons() {
    const int count = pages_ != nullptr ? pages_->pageCount : 0;
    const int page = pages_ != nullptr ? pages_->currentPage : 0;
    // With 3 pages on page 0, both buttons show, previous is disabled and next enabled; with one
    // page both hide; without a grid the count is 0 and both hide.
    const bool several = count > 1;
    setButtonLook(findById(previousId_), several, page > 0);
    setButtonLook(findById(nextId_), several, page < count - 1);
    if (indicator_ != nullptr) {
        indicator_->count = count;
        indicator_->current = page;
    }
}

}  // namespace game
