// Creating and calling callback objects.
#include "engine/runtime/tc_callback.h"

#include <new>

namespace TAV {

TC_CALLBACK* createCallback(CallbackFunction function, const char* name, void* userData) {
    // Allocation failure returns null instead of throwing; a null name leaves the name empty.
    auto* callback = new (std::nothrow) TC_CALLBACK;
    if (callback == nullptr) {
        return nullptr;
    }
    if (name != nullptr) {
        callback->name = name;
    }
    callback->function = function;
    callback->userData = userData;
    return callback;
}

int callCallback(const TC_CALLBACK* callback, void* argument) {
    if (callback == nullptr) {
        return kNoCallback;
    }
    // A callback with no function counts as present but idle and gives 0, unlike a null callback,
    // which gives kNoCallback.
    if (callback->function == nullptr) {
        return 0;
    }
    return callback->function(argument != nullptr ? argument : callback->userData);
}

}  // namespace TAV
