// TC_IGP_WRAPPER_TEST: the desktop's only purchase backend. It knows every
// product, prices it "TEST" and grants every purchase at once.
#pragma once

#include "engine/player/tc_igp_wrapper_i.h"

namespace TAV {

inline constexpr const char* kTestPriceText = "TEST";

class TC_IGP_WRAPPER_TEST : public TC_IGP_WRAPPER_I {
public:
    void requestProducts() override;
    void restorePurchases() override {}
    // Started, succeeded, then failed (no product, cancelled) to end it.
    void purchase(const std::string& productId) override;
    void draw() override {}
    void update() override {}
};

}  // namespace TAV
