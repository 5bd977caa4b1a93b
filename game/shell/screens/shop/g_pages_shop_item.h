// gPages_Shop_Item: one offer of the shop: the tier of its item the profile
// can buy next (title, description, picture, price) or, when every tier is
// bought, a sold-out mark; and the buy button's state.
#pragma once

#include <string>

#include "game/shell/screens/common/form_page_item.h"

namespace TAV {
class gStoreItem;
}

namespace game {

inline constexpr int kShopBuyId = 1;
inline constexpr int kShopTitleId = 2;
inline constexpr int kShopDescriptionId = 3;
inline constexpr int kShopPriceId = 4;
inline constexpr int kShopPictureId = 5;
inline constexpr int kShopSoldOutId = 6;
// The coin beside a price in coins.
inline constexpr int kShopCoinIconId = 10;

class gPages_Shop_Item : public FormPageItem {
public:
    gPages_Shop_Item(pugi::xml_node element, int32_t itemTag);

    void loadResources() override;
    // Finds the offered tier for the current profile and shows it. In coin
    // editions the buy button needs a score of at least the price.
    void refresh();
    // The tier the profile would buy now; null when sold out or without a profile.
    const TAV::gStoreItem* offeredTier() const;

    std::string defaultDescription;
    std::string defaultPicture;
    std::string itemName;
    std::string descriptionKey;
    std::string pictureName;
    int price = 0;
    std::string priceText;
    bool gameplayOnly = false;
    bool offered = false;

private:
    void showOffer(const TAV::gStoreItem* tier);
    void showLabels();
    void updateBuyButton();
    std::string shownPicture_;
};

}  // namespace game
