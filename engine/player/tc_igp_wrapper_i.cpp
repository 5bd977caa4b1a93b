// The part of the backend interface every backend shares.
#include "engine/player/tc_igp_wrapper_i.h"

namespace TAV {

bool TC_IGP_WRAPPER_I::init(const std::string& storeKey, void* /*windowHandle*/, TC_IGP_MANAGER* manager) {
    storeKey_ = storeKey;
    manager_ = manager;
    return true;
}

}  // namespace TAV
