// UserCallback: a plain function with the user data it is called with, the
// shape of every callback the game hangs on a window (shown, hidden, a
// control clicked, a dialog's answer). Empty until the game assigns one.
#pragma once

namespace TAV {

template <typename Signature>
struct UserCallback;

template <typename Result, typename... Arguments>
struct UserCallback<Result(Arguments...)> {
    using Function = Result (*)(void* userData, Arguments... arguments);

    Function function = nullptr;
    void* userData = nullptr;

    bool isSet() const { return function != nullptr; }
    // Callers check isSet first when an unassigned callback must be skipped.
    Result operator()(Arguments... arguments) const { return function(userData, arguments...); }
};

// Calls the callback when one is assigned; an empty one is skipped.
template <typename... Arguments>
void callIfSet(const UserCallback<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback.isSet()) {
        callback(arguments...);
    }
}

}  // namespace TAV
