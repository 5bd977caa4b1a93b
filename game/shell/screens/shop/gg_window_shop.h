// GG_WINDOW_SHOP: "Shop", the offers with the profile's coins; when it has
// gone the level resumes and an unused hint refill is dropped.
#pragma once

#include "game/shell/screens/common/paged_window.h"

namespace game {

class gPagesShop;

inline constexpr int kShopCloseId = 1;
inline constexpr int kShopCoinsId = 2;
inline constexpr int kShopRestoreId = 7;
inline constexpr int kShopPreviousId = 8;
inline constexpr int kShopNextId = 9;

class GG_WINDOW_SHOP : public PagedWindow {
public:
    explicit GG_WINDOW_SHOP(pugi::xml_node description);

    void onBeforeShow() override { onRefresh(); }
    void onRefresh() override;
    void onHidden() override;
    int onControlEvent(int id) override;

    gPagesShop& shopPages() const;
};

}  // namespace game
