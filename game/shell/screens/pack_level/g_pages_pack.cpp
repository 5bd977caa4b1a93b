// gPages_Pack: building the pack items, their looks and choosing a pack.
#include "game/shell/screens/pack_level/g_pages_pack.h"

#include <vector>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/resources/xml_values.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/shop/coin_purchase.h"
#include "game/shell/screens/pack_level/g_pack_item.h"
#include "game/shell/screens/pack_level/own_puzzle_pack.h"
#include "game/shell/screens/pack_level/pack_item_state.h"

namespace game {

namespace {

// This pack window is hidden whenever a pack's levels open.
constexpr const char* kPacksWindow = "Packs";

// A linear search by key. It returns nullptr when no description has that key; if several share a
// key, the first one wins.
const PackDescription* packOfKey(std::string_view key) {
    for (const auto& pack : gGAME->packDescriptions()) {
        if (pack->key == key) {
            return pack.get();
        }
    }
    return nullptr;
}

void openPackLevels(int packId) {
    gGAME->screens().hideWindow(kPacksWindow, false);
    gGAME->screens().openLevels(packId, false);
}

// The folder is read again at every opening, so files added meanwhile show.
void openOwnPuzzles() {
    // open reads the user folder again. The note appears only after the levels window is open, and
    // only when the folder is empty.
    OwnPuzzlePack& own = OwnPuzzlePack::instance();
    own.open(gGAME->configuration.userFolder());
    openPackLevels(static_cast<int>(kOwnPuzzlesPackId));
    if (own.folderEmpty()) {
        showOwnPuzzleNote(own.openingNote());
    }
}

// The product of the locked pack being asked about, kept by value: the
// profile's progress may change before the answer comes.
std::string pendingProductKey;

// Answers of the locked-pack question: yes buys the pack's product, the
// second answer asks the store to restore purchases, the third does nothing.
void answerLockedPack(void*, int answer) {
    // pendingProductKey is read when the answer arrives, so a later question replaces the product
    // being bought.
    if (answer == TAV::kAnswerYes) {
        TAV::TC_IGP_MANAGER::instance()->purchase(pendingProductKey);
    } else if (answer == TAV::kAnswerNo) {
        TAV::TC_IGP_MANAGER::instance()->restorePurchases();
    }
}

// The pack being bought for coins, between the question and its answer.
int pendingPurchasePack = -1;

void buyPackForCoins(void*, bool yes) {
    // The pack is looked up by the pending id at answer time. A no answer, an unknown pack or a
    // missing profile does nothing.
    const PackDescription* pack = gGAME->packDescription(pendingPurchasePack);
    GG_PLAYER* player = gGAME->profiles().current();
    if (!yes || pack == nullptr || player == nullptr) {
        return;
    }
    const CoinPurchase bought = buyPackWithCoins(*player, static_cast<uint32_t>(pack->id), pack->price);
    // Only too few coins gets its own window. Any other result that is not Bought ends quietly,
    // with no refresh and no save.
    if (bought == CoinPurchase::TooFewCoins) {
        gGAME->screens().openWindow("Confirm_NoMoney", false);
        return;
    }
    if (bought != CoinPurchase::Bought) {
        return;
    }
    // After a purchase every window refreshes so the pack shows as open, and then all profiles are
    // saved.
    if (gameObjects != nullptr && gameObjects->windows != nullptr) {
        gameObjects->windows->refreshAll();
    }
    gGAME->profiles().saveAll();
}

}  // namespace

TAV::G_PAGES_ITEM* gPages_Pack::createItem(pugi::xml_node element, int index) {
    // The own-puzzles key gets its fixed id before any description lookup, so it needs no pack
    // description.
    if (TAV::readText(element.attribute("key")) == kOwnPuzzlesKey) {
        return new gPackItem(element, index, static_cast<int>(kOwnPuzzlesPackId));
    }
    const PackDescription* pack = gGAME != nullptr ? packOfKey(TAV::readText(element.attribute("key"))) : nullptr;
    return pack != nullptr ? new gPackItem(element, index, pack->id) : nullptr;
}

void gPages_Pack::refresh() {
    GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player == nullptr) {
        return;
    }
    // The own puzzles are always open and take no part in the shipped
    // packs' newest-open marker.
    std::vector<const PackProgress*> progress;
    // progress and shipped are filled side by side. Entry i of the states belongs to shipped[i],
    // and the own-puzzles item is kept out of both.
    std::vector<gPackItem*> shipped;
    for (int index = 0; index < itemCount(); ++index) {
        auto* pack = static_cast<gPackItem*>(item(index));
        if (pack->packId == static_cast<int>(kOwnPuzzlesPackId)) {
            // The own puzzles count as played, so they never show the "new" marker. Both of their
            // texts are empty.
            pack->refresh({.open = true, .newestOpen = false, .played = true}, {}, {});
        } else {
            progress.push_back(player->findPack(static_cast<uint32_t>(pack->packId)));
            shipped.push_back(pack);
        }
    }
    const std::vector<PackItemState> states = packItemStates(progress);
    for (size_t index = 0; index < shipped.size(); ++index) {
        // gPackItem::refresh shows the earned-stars text for an open pack and the stars-needed
        // text for a closed one.
        shipped[index]->refresh(states[index], gGAME->profiles().packStarsText(shipped[index]->packId),
                                gGAME->packStarsNeededText(shipped[index]->packId));
    }
}

void gPages_Pack::onItemClicked(TAV::G_PAGES_ITEM* clicked) {
    const auto& item = *static_cast<gPackItem*>(clicked);
    // chosenKey is recorded on every click, including a click on the own puzzles.
    chosenKey = item.key;
    if (item.packId == static_cast<int>(kOwnPuzzlesPackId)) {
        openOwnPuzzles();
        return;
    }
    if (gGAME->edition().free) {
        choosePackInFreeEdition(item);
    } else {
        choosePackForCoins(item);
    }
}

void gPages_Pack::choosePackInFreeEdition(const gPackItem& item) {
    GG_PLAYER* player = gGAME->profiles().current();
    if (player == nullptr) {
        return;
    }
    PackProgress* progress = player->findPack(static_cast<uint32_t>(item.packId));
    // A nonzero lock asks the player to buy the pack. In star-logic editions the message also gets
    // the pack's starsToPass.
    if (progress != nullptr && progress->lock != 0) {
        auto* question =
            dynamic_cast<TAV::G_WINDOW_CONFIRM*>(gGAME->screens().openWindow("Confirm_PackLockNeedBuy", false));
        if (question == nullptr) {
            return;
        }
        const PackDescription* pack = gGAME->packDescription(item.packId);
        if (gGAME->edition().packLogicStars && pack != nullptr) {
            question->formatMessage(pack->starsToPass);
        }
        // The product key is copied now, before the callback is set, because the progress may
        // change before the answer comes.
        pendingProductKey = progress->inAppKey;
        question->answerCallback = {&answerLockedPack, nullptr};
        return;
    }
    // When there is no lock, isPackOpen decides. A closed pack shows Confirm_PackLock, which has
    // no callback.
    if (isPackOpen(progress)) {
        openPackLevels(item.packId);
    } else {
        gGAME->screens().openWindow("Confirm_PackLock", false);
    }
}

void gPages_Pack::choosePackForCoins(const gPackItem& item) {
    // open holds the state from the last refresh of the pack pages.
    if (item.open) {
        openPackLevels(item.packId);
        return;
    }
    auto* question = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(gGAME->screens().openWindow("Confirm_Buy_Pack", false));
    const PackDescription* pack = gGAME->packDescription(item.packId);
    if (question == nullptr || pack == nullptr) {
        return;
    }
    // The message is formatted with the price. The pending id is what buyPackForCoins looks up
    // when the player answers.
    question->formatMessage(pack->price);
    pendingPurchasePack = item.packId;
    question->resultCallback = {&buyPackForCoins, nullptr};
}

}  // namespace game
