// G_GAMEPLAY: the shape of the screen on which a level is played, as the
// engine's frame loop and input hooks see it. The game fills it in.
#pragma once

#include <string_view>

namespace TAV {

class G_GAMEPLAY {
public:
    virtual ~G_GAMEPLAY() = default;
    // False leaves the scene without a level.
    virtual bool Load(std::string_view levelName) = 0;
    virtual bool Unload() = 0;
    // -1 when it did nothing.
    virtual int Update() = 0;
    virtual void Draw() = 0;
    // Key codes: 1 left mouse button, 2 right; -109 when taken.
    virtual int OnKeyUp(int key) = 0;
    virtual int OnKeyDown(int key) = 0;
    virtual int OnMouseMove() = 0;
    virtual int OnWheel(int) { return 0; }
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Restart() = 0;
    virtual void LoadResources() = 0;
    virtual void ReleaseResources() = 0;
};

}  // namespace TAV
