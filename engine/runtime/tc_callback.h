// TC_CALLBACK: the one way control passes from the engine to the game: a
// function taking one opaque pointer and returning an int, with user data
// that stands in when the caller passes no argument.
#pragma once

#include <string>

namespace TAV {

using CallbackFunction = int (*)(void* argument);

// Result of calling a slot that holds no callback at all.
inline constexpr int kNoCallback = -108;

struct TC_CALLBACK {
    void* userData = nullptr;
    std::string name;
    CallbackFunction function = nullptr;
};

// A new callback on the heap; the caller owns it (delete when unregistered).
TC_CALLBACK* createCallback(CallbackFunction function, const char* name = nullptr, void* userData = nullptr);

// Null callback: -108. Empty slot (no function): 0. Otherwise the function's
// result, given `argument`, or the user data when `argument` is null.
int callCallback(const TC_CALLBACK* callback, void* argument = nullptr);

// Integer arguments (key codes) travel as the pointer value itself.
inline void* callbackArgument(int value) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}
inline int callbackInteger(void* argument) {
    return static_cast<int>(reinterpret_cast<intptr_t>(argument));
}

}  // namespace TAV
