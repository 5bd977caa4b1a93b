// The test backend: lists every product and grants every purchase at once.
#include "engine/player/tc_igp_wrapper_test.h"

#include "engine/player/tc_igp_manager.h"

namespace TAV {

void TC_IGP_WRAPPER_TEST::requestProducts() {
    if (manager_ == nullptr) {
        return;
    }
    for (TC_IGP_PRODUCT& product : manager_->products()) {
        product.available = true;
        product.price = kTestPriceText;
        product.state = 0;
    }
    if (TC_IGP_DELEGATE* delegate = manager_->delegate()) {
        delegate->productsUpdated();
    }
}

void TC_IGP_WRAPPER_TEST::purchase(const std::string& productId) {
    TC_IGP_PRODUCT* product = manager_ != nullptr ? manager_->findByProductId(productId) : nullptr;
    TC_IGP_DELEGATE* delegate = manager_ != nullptr ? manager_->delegate() : nullptr;
    if (product == nullptr || delegate == nullptr) {
        return;
    }
    delegate->purchaseStarted();
    delegate->purchaseSucceeded(product);
    // Ends the purchase; the delivery is done, so the game shows no failure.
    delegate->purchaseFailed(nullptr, true);
}

}  // namespace TAV
