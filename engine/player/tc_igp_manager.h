// TC_IGP_MANAGER: the purchase manager. Holds the in-app products of the
// edition, the delegate that receives purchase events (the game) and the
// backend that talks to the platform store. One process-wide instance,
// created on first use with the test backend.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/player/tc_igp_delegate.h"
#include "engine/player/tc_igp_product.h"
#include "engine/player/tc_igp_wrapper_i.h"

namespace TAV {

class TC_IGP_MANAGER {
public:
    // Without a backend the manager makes the test backend.
    explicit TC_IGP_MANAGER(std::unique_ptr<TC_IGP_WRAPPER_I> backend = nullptr);
    TC_IGP_MANAGER(const TC_IGP_MANAGER&) = delete;
    TC_IGP_MANAGER& operator=(const TC_IGP_MANAGER&) = delete;

    static TC_IGP_MANAGER* instance();
    // Tests and shutdown: frees the process-wide instance.
    static void destroyInstance();

    // Adds a product for each child with both "name" and "product_id", then
    // inits the backend and, when that succeeds, asks it for the products.
    // Returns the backend's init answer.
    bool init(pugi::xml_node root, void* windowHandle);

    TC_IGP_PRODUCT* findByName(std::string_view name);
    TC_IGP_PRODUCT* findByProductId(std::string_view productId);
    // False, with no event sent, unless the product exists and is available.
    bool purchase(std::string_view name);

    void draw() { backend_->draw(); }
    void update() { backend_->update(); }
    void restorePurchases() { backend_->restorePurchases(); }

    void setDelegate(TC_IGP_DELEGATE* delegate) { delegate_ = delegate; }
    TC_IGP_DELEGATE* delegate() const { return delegate_; }
    std::vector<TC_IGP_PRODUCT>& products() { return products_; }

private:
    std::vector<TC_IGP_PRODUCT> products_;
    TC_IGP_DELEGATE* delegate_ = nullptr;
    std::unique_ptr<TC_IGP_WRAPPER_I> backend_;
};

// "c"/"C..." consumable, "n"/"N..." non-consumable, anything else undefined.
int productTypeFromText(std::string_view text);

}  // namespace TAV
