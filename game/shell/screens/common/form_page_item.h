// FormPageItem: a page item made of controls (its "GUI" element) with a
// pointer area of its own size ("size", width and height). The pack, help
// and shop items are of this kind; they differ in what they show.
#pragma once

#include "engine/gui/windows/g_pages_item.h"
#include "engine/runtime/ts_point.h"

namespace TAV {
class TC_GUI_WLABEL;
}

namespace game {

class FormPageItem : public TAV::G_PAGES_ITEM {
public:
    FormPageItem(pugi::xml_node element, int32_t itemTag);

    int getWidth() override { return size.x; }
    int getHeight() override { return size.y; }
    void loadResources() override;
    void releaseResources() override;
    void draw() override;
    // Clicked by a left-button release within the item's area.
    int onRelease(int key) override;

    // Controls of the item's tree by id; null when absent or of another kind.
    TAV::TC_GUI_OBJECT* control(int id) const;
    TAV::TC_GUI_WLABEL* label(int id) const;
    void show(int id, bool shown) const;
    void setLabel(int id, const std::u16string& text) const;

    TAV::TS_POINT size{};
    bool resourcesLoaded = false;

private:
    bool pointerInside() const;
};

}  // namespace game
