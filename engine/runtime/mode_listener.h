// TIModeListener: lets a service above the runtime (the render device) follow
// a switch between windowed and fullscreen without the runtime knowing it.
#pragma once

namespace TAV {

class TIModeListener {
public:
    virtual ~TIModeListener() = default;
    virtual void modeChanged(int width, int height, bool fullscreen, bool desktopResolution) = 0;
};

// At most one listener, set by start-up; null removes it. Not owned.
void setModeListener(TIModeListener* listener);
TIModeListener* modeListener();

}  // namespace TAV
