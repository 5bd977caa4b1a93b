// The purchase manager: reading the in-app products and starting purchases.
#include "engine/player/tc_igp_manager.h"

#include "engine/player/tc_igp_wrapper_test.h"
#include "engine/resources/xml_values.h"

namespace TAV {

namespace {

// Handed to the backend's init; a build setting (PC_STORE_KEY), since a real
// backend's key must not live in the code. The test backend never uses it.
constexpr const char* kStoreKey = PC_STORE_KEY;

// A function-local static, so the pointer exists from the first call, instance() fills it lazily
// and destroyInstance() can reset it.
std::unique_ptr<TC_IGP_MANAGER>& processManager() {
    static std::unique_ptr<TC_IGP_MANAGER> manager;
    return manager;
}

}  // namespace

// Only the first character counts: "Consumable", "cons" and "c" are all consumable; empty text is
// undefined.
int productTypeFromText(std::string_view text) {
    if (text.empty()) {
        return kProductUndefined;
    }
    switch (text.front()) {
        case 'c':
        case 'C':
            return kProductConsumable;
        case 'n':
        case 'N':
            return kProductNonConsumable;
        default:
            return kProductUndefined;
    }
}

// A null backend is replaced here, so backend_ is never null afterwards and draw, update and
// purchase call it unchecked.
TC_IGP_MANAGER::TC_IGP_MANAGER(std::unique_ptr<TC_IGP_WRAPPER_I> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<TC_IGP_WRAPPER_TEST>()) {}

TC_IGP_MANAGER* TC_IGP_MANAGER::instance() {
    auto& manager = processManager();
    // Created with no backend, so the process-wide instance always runs on the test backend.
    if (!manager) {
        manager = std::make_unique<TC_IGP_MANAGER>();
    }
    return manager.get();
}

void TC_IGP_MANAGER::destroyInstance() {
    processManager().reset();
}

bool TC_IGP_MANAGER::init(pugi::xml_node root, void* windowHandle) {
    // Products are appended to those already held; an entry lacking name or product_id is skipped
    // without notice, and its type is mapped by the first letter of its text.
    for (pugi::xml_node entry = root.first_child(); entry; entry = entry.next_sibling()) {
        if (entry.type() != pugi::node_element) {
            continue;
        }
        const pugi::xml_attribute name = entry.attribute("name");
        const pugi::xml_attribute productId = entry.attribute("product_id");
        if (!name || !productId) {
            continue;
        }
        TC_IGP_PRODUCT product;
        product.name = readText(name);
        product.product_id = readText(productId);
        product.type = productTypeFromText(readText(entry.attribute("type")));
        products_.push_back(std::move(product));
    }
    // The manager passes itself so the backend can reach it; products are requested only after a
    // successful init, while the products read above stay even when init fails.
    if (!backend_->init(kStoreKey, windowHandle, this)) {
        return false;
    }
    backend_->requestProducts();
    return true;
}

// Linear search with the first match winning; the pointer points into products_ and is invalidated
// when that vector reallocates.
TC_IGP_PRODUCT* TC_IGP_MANAGER::findByName(std::string_view name) {
    for (TC_IGP_PRODUCT& product : products_) {
        if (product.name == name) {
            return &product;
        }
    }
    return nullptr;
}

TC_IGP_PRODUCT* TC_IGP_MANAGER::findByProductId(std::string_view productId) {
    for (TC_IGP_PRODUCT& product : products_) {
        if (product.product_id == productId) {
            return &product;
        }
    }
    return nullptr;
}

bool TC_IGP_MANAGER::purchase(std::string_view name) {
    const TC_IGP_PRODUCT* product = findByName(name);
    if (product == nullptr || !product->available) {
        return false;
    }
    // Copied: a backend may rebuild the product list while it purchases.
    const std::string productId = product->product_id;
    backend_->purchase(productId);
    return true;
}

}  // namespace TAV
