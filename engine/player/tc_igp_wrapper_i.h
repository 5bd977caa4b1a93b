// TC_IGP_WRAPPER_I: the interface of a purchase backend (a platform store).
// The manager inits it with the game's store key and then asks it for the
// products; the backend reports back through the manager's delegate.
#pragma once

#include <string>

namespace TAV {

class TC_IGP_MANAGER;

class TC_IGP_WRAPPER_I {
public:
    virtual ~TC_IGP_WRAPPER_I() = default;

    // Keeps the key and the manager; a real backend may connect here too.
    virtual bool init(const std::string& storeKey, void* windowHandle, TC_IGP_MANAGER* manager);
    virtual void requestProducts() = 0;
    // The shop's restore request; backends without purchases to restore do
    // nothing.
    virtual void restorePurchases() = 0;
    virtual void purchase(const std::string& productId) = 0;
    // Each frame while a purchase runs.
    virtual void draw() = 0;
    // Each frame while a profile is selected.
    virtual void update() = 0;

protected:
    TC_IGP_MANAGER* manager_ = nullptr;
    std::string storeKey_;
};

}  // namespace TAV
