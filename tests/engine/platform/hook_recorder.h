// Test helper: puts recording callbacks into the input and window hooks for
// the lifetime of one test and puts the previous ones back afterwards.
#pragma once

#include <vector>

#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"

namespace TAV::testing {

struct HookCall {
    enum class Hook { KeyDown, KeyUp, MouseMove, Activate, Deactivate, Close };
    Hook hook;
    int code;        // the integer argument (0 when none)
    char16_t typed;  // tcINPUT's typed character while the hook ran
    bool operator==(const HookCall&) const = default;
};

class HookRecorder {
public:
    HookRecorder() : saved_{onKeyDown, onKeyUp, onMouseMove, onActivate, onDeactivate, onClose} {
        onKeyDown = &keyDown_;
        onKeyUp = &keyUp_;
        onMouseMove = &mouseMove_;
        onActivate = &activate_;
        onDeactivate = &deactivate_;
        onClose = &close_;
        current_ = this;
    }
    ~HookRecorder() {
        current_ = nullptr;
        onKeyDown = saved_[0];
        onKeyUp = saved_[1];
        onMouseMove = saved_[2];
        onActivate = saved_[3];
        onDeactivate = saved_[4];
        onClose = saved_[5];
    }
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;

    const std::vector<HookCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    static int record(void* argument, HookRecorder& recorder, HookCall::Hook hook) {
        const char16_t typed = tcINPUT != nullptr ? tcINPUT->typedCharacter() : u'\0';
        recorder.calls_.push_back({hook, callbackInteger(argument), typed});
        return 1;
    }

    // The slots' user data stays null so a null argument reads as code 0; the
    // recorder of the running test is found through current_.
    template <HookCall::Hook hook>
    static int trampoline(void* argument) {
        return record(argument, *current_, hook);
    }

    inline static HookRecorder* current_ = nullptr;
    TC_CALLBACK* saved_[6];
    TC_CALLBACK keyDown_{nullptr, "keyDown", &trampoline<HookCall::Hook::KeyDown>};
    TC_CALLBACK keyUp_{nullptr, "keyUp", &trampoline<HookCall::Hook::KeyUp>};
    TC_CALLBACK mouseMove_{nullptr, "mouseMove", &trampoline<HookCall::Hook::MouseMove>};
    TC_CALLBACK activate_{nullptr, "activate", &trampoline<HookCall::Hook::Activate>};
    TC_CALLBACK deactivate_{nullptr, "deactivate", &trampoline<HookCall::Hook::Deactivate>};
    TC_CALLBACK close_{nullptr, "close", &trampoline<HookCall::Hook::Close>};
    std::vector<HookCall> calls_;
};

}  // namespace TAV::testing
