// GG_CONTROL_HOST: what the gameplay controls ask of the scene around them
// (a hint, dropping the selection, pausing, a window by name). The scene
// implements it; tests use a recording fake.
#pragma once

#include <string_view>

namespace game {

class GG_CONTROL_HOST {
public:
    virtual ~GG_CONTROL_HOST() = default;
    virtual void UseHint() = 0;
    virtual void CancelSelection() = 0;
    virtual void Pause() = 0;
    virtual void OpenWindow(std::string_view name) = 0;
};

}  // namespace game
