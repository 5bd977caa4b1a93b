// PurchaseDesk: purchases and their delivery. It is the purchase service's
// delegate (the busy overlay while a purchase runs, the notices), prices and
// starts the products the gameplay scene offers, and delivers a bought
// product to the current profile by its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/player/tc_igp_delegate.h"
#include "engine/render/g_animation.h"
#include "engine/render/g_sprite.h"

namespace game {

class gEditionSettings;
class GG_GAMEPLAY;
class GG_PLAYER;
class ProfileKeeper;
class ScreenFlow;
class TrophyAnnouncer;

class PurchaseDesk : public TAV::TC_IGP_DELEGATE {
public:
    PurchaseDesk(const gEditionSettings& edition, ProfileKeeper& profiles, ScreenFlow& screens,
                 TrophyAnnouncer& trophies)
        : edition_(edition), profiles_(profiles), screens_(screens), trophies_(trophies) {}
    PurchaseDesk(const PurchaseDesk&) = delete;
    PurchaseDesk& operator=(const PurchaseDesk&) = delete;

    // The gameplay scene told of deliveries; null before it exists and after.
    void attachScene(GG_GAMEPLAY* scene) { scene_ = scene; }
    // While a purchase runs nothing else is updated or routed.
    bool busy() const { return busy_; }
    bool hasPurchaseService() const;

    // Reads the edition's in-app products and becomes their delegate.
    void readProducts(const std::string& fileName);
    // The overlay shown while a purchase runs, from "data data.xml"; -1
    // (reported) without it.
    int readOverlay();
    void releaseOverlay();
    void updateOverlay() { busyAnimation_.update(); }
    void drawOverlay() const;

    // Purchase events.
    void productsUpdated() override;
    void purchaseStarted() override;
    void purchaseFailed(TAV::TC_IGP_PRODUCT* product, bool cancelled) override;
    void purchaseSucceeded(TAV::TC_IGP_PRODUCT* product) override;

    // What the gameplay scene offers: the price text, the purchase started
    // (or, without a purchase service, paid in coins and delivered at once),
    // and whether it can be bought now.
    std::optional<std::u16string> priceOf(std::string_view product) const;
    bool start(std::string_view product);
    bool canStart(std::string_view product) const;

private:
    // In the coin edition: the profile that would pay for `product` when it
    // is the second chance; null otherwise.
    GG_PLAYER* secondChanceBuyer(std::string_view product) const;
    void deliver(const std::string& productName);
    void tellScene(std::string_view action, std::string_view item);

    const gEditionSettings& edition_;
    ProfileKeeper& profiles_;
    ScreenFlow& screens_;
    TrophyAnnouncer& trophies_;
    GG_GAMEPLAY* scene_ = nullptr;
    bool busy_ = false;
    bool delivered_ = false;
    TAV::G_ANIMATION busyAnimation_;
    TAV::G_SPRITE busyBackground_;
};

}  // namespace game
