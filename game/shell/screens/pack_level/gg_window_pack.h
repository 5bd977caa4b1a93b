// GG_WINDOW_PACK: "Packs", the pack pages with their title window and page
// buttons; when it has gone the bottom menu refreshes.
#pragma once

#include "game/shell/screens/common/paged_window.h"

namespace game {

class gPages_Pack;

class GG_WINDOW_PACK : public PagedWindow {
public:
    explicit GG_WINDOW_PACK(pugi::xml_node description);

    void onBeforeShow() override;
    void onBeforeHide() override;
    void onHidden() override;
    void onRefresh() override;
    int onControlEvent(int id) override;

    gPages_Pack& packPages() const;
};

}  // namespace game
