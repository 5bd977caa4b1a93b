// GG_WINDOW_TROPHY: "Trophy", every trophy on pages, won ones with their
// picture, the others with the coins they pay.
#pragma once

#include "game/shell/screens/common/paged_window.h"

namespace game {

class gPages_Trophy;

class GG_WINDOW_TROPHY : public PagedWindow {
public:
    explicit GG_WINDOW_TROPHY(pugi::xml_node description);

    void onBeforeShow() override;
    void onShown() override;
    void onBeforeHide() override;
    void onRefresh() override;
    int onControlEvent(int id) override { return turnByButton(id) ? 1 : 0; }

    gPages_Trophy& trophyPages() const;
};

}  // namespace game
