// TC_IGP_DELEGATE: the receiver of purchase events. A backend reports a
// purchase as started, then succeeded and/or failed; a failure with
// cancelled = true and no product ends a purchase that was already delivered.
#pragma once

#include "engine/player/tc_igp_product.h"

namespace TAV {

class TC_IGP_DELEGATE {
public:
    virtual ~TC_IGP_DELEGATE() = default;

    virtual void productsUpdated() = 0;
    virtual void purchaseStarted() = 0;
    virtual void purchaseFailed(TC_IGP_PRODUCT* product, bool cancelled) = 0;
    virtual void purchaseSucceeded(TC_IGP_PRODUCT* product) = 0;
};

}  // namespace TAV
