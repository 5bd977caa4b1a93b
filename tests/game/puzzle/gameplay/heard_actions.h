// A control listener that writes down what the gameplay controls told it, in order.
#pragma once

#include <string>

#include "game/puzzle/controls/c_control_delegate.h"

namespace game::testing {

struct HeardActions : cControlDelegate {
    void OnStorePressed() override { heard += "store "; }
    void OnHintUsed() override { heard += "hint "; }
    void OnToolSwitched() override { heard += "tool "; }
    void OnPausePressed() override { heard += "pause "; }
    void OnSelectionReset() override { heard += "reset "; }
    std::string heard;
};

}  // namespace game::testing
