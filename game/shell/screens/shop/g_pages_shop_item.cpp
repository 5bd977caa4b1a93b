// gPages_Shop_Item: finding the offered tier and showing it.
#include "game/shell/screens/shop/g_pages_shop_item.h"

#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/player/g_store_item.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/records/gg_player.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/common/image_swap.h"
#include "game/shell/screens/finish_pause/level_session.h"
#include "game/shell/screens/shop/shop_buy_rule.h"
#include "game/shell/screens/shop/shop_purchase.h"

namespace game {

namespace {

// The first control of the item's GUI with this id: its element, for the
// texts and pictures it was written with (before any localisation).
pugi::xml_node controlElement(pugi::xml_node element, int id) {
    // find_node searches the whole GUI subtree. A node without an ID reads as -1, which matches
    // none of the shop's control ids.
    const pugi::xml_node gui = TAV::childByName(element, "GUI");
    return gui.find_node([id](pugi::xml_node node) { return node.attribute("ID").as_int(-1) == id; });
}

}  // namespace

// Members are initialised in declaration order and shownPicture_ is declared after defaultPicture,
// so it copies a value that is already read. Because shownPicture_ starts as the default picture,
// showing that same default later causes no swap.
gPages_Shop_Item::gPages_Shop_Item(pugi::xml_node element, int32_t itemTag)
    : FormPageItem(element, itemTag),
      defaultDescription(TAV::readText(controlElement(element, kShopDescriptionId).attribute("TEXT"))),
      defaultPicture(TAV::readText(controlElement(element, kShopPictureId).attribute("TEXTURE"))),
      itemName(TAV::readText(element.attribute("type"))),
      gameplayOnly(TAV::readBool(element.attribute("gameplayonly"), false)),
      shownPicture_(defaultPicture) {
    // Shows the offer at once, before any resources are loaded.
    refresh();
}

void gPages_Shop_Item::loadResources() {
    FormPageItem::loadResources();
    // Shown again after loading, so the picture swap is told that resources are now loaded.
    refresh();
}

const TAV::gStoreItem* gPages_Shop_Item::offeredTier() const {
    const GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player == nullptr || gameObjects == nullptr || gameObjects->storeItems == nullptr) {
        return nullptr;
    }
    // The tier is looked up by the item's name and how many of it the profile already holds; a
    // null result is shown as sold out.
    return gameObjects->storeItems->find(itemName, player->count(itemName));
}

void gPages_Shop_Item::refresh() {
    // Order matters: showOffer sets offered, price and priceText, which showLabels and
    // updateBuyButton then read.
    showOffer(offeredTier());
    showLabels();
    updateBuyButton();
}

void gPages_Shop_Item::showOffer(const TAV::gStoreItem* tier) {
    offered = tier != nullptr;
    show(kShopSoldOutId, !offered);
    descriptionKey = offered ? tier->annotation : defaultDescription;
    price = offered ? tier->price : 0;
    pictureName = offered ? tier->image : defaultPicture;
    // Coin editions keep the tier's coin price. In-app editions take the price text from the
    // product manager instead.
    if (!inAppEdition()) {
        return;
    }
    priceText.clear();
    if (!offered || tier->InAppKey.empty()) {
        return;
    }
    const TAV::TC_IGP_PRODUCT* product = TAV::TC_IGP_MANAGER::instance()->findByName(tier->InAppKey);
    // An unknown or unavailable product leaves priceText empty, which shows as loading and
    // disables the button.
    priceText = product != nullptr && product->available ? product->price : std::string();
}

void gPages_Shop_Item::showLabels() {
    setLabel(kShopTitleId, gGAME != nullptr ? gGAME->text(itemName) : std::u16string());
    setLabel(kShopDescriptionId, gGAME != nullptr ? gGAME->text(descriptionKey) : std::u16string());
    if (inAppEdition()) {
        const bool waiting = offered && priceText.empty();
        setLabel(kShopPriceId, waiting ? gGAME->text("loading") : TAV::utf8ToUtf16(priceText));
    } else {
        // A coin price of zero shows neither a number nor the coin icon.
        setLabel(kShopPriceId, price > 0 ? TAV::utf8ToUtf16(std::to_string(price)) : std::u16string());
    }
    show(kShopCoinIconId, !inAppEdition() && price > 0);
    // The picture is swapped only when the wanted name differs from the one on screen and is not
    // empty.
    if (form != nullptr && pictureName != shownPicture_ && !pictureName.empty()) {
        swapImagePicture(*form, kShopPictureId, pictureName, resourcesLoaded);
        shownPicture_ = pictureName;
    }
}

void gPages_Shop_Item::updateBuyButton() {
    auto* button = dynamic_cast<TAV::TC_GUI_BUTTON5*>(control(kShopBuyId));
    if (button == nullptr) {
        return;
    }
    const GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    ShopBuySituation situation;
    situation.offered = offered;
    situation.gameplayOnly = gameplayOnly;
    situation.itemName = itemName;
    situation.levelActive = level_session::levelActive();
    situation.hintsLeftInLevel = level_session::hintsLeft();
    if (player != nullptr) {
        situation.hasProfile = true;
        // In in-app editions a price text stands for an available product. In coin editions this
        // is the same test as canPay in the coin purchase. Without a profile callerAllows stays
        // false, so the button is disabled.
        situation.callerAllows = inAppEdition()
                                     ? !priceText.empty()
                                     : price >= 0 && player->statistics.score >= static_cast<uint32_t>(price);
        situation.hearts = player->hearts.count;
        situation.maximumHearts = player->count(kMaximumHeartsItem);
        situation.startHints = player->count(kStartHintItem);
    }
    const bool enabled = shopBuyEnabled(situation);
    button->setEnabled(enabled);
    // The state is set as well as the enabled flag, because gPagesShop::onItemClicked stops clicks
    // by checking the state.
    button->setState(enabled ? TAV::kButtonNormal : TAV::kButtonDisabled);
}

}  // namespace game
