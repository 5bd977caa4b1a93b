// Placeholder device: counts frames, draws nothing.
#include "engine/render/tc_render.h"

namespace TAV {

TC_RENDER* tcRENDER = nullptr;

namespace {

class PlaceholderDevice final : public TC_RENDER {
public:
    int init(TC_WINDOW*, float, float) override { return 1; }
    void setMode(int, int, bool, bool) override {}
    int beginFrame() override {
        if (inFrame_) {
            return -1;
        }
        inFrame_ = true;
        return 1;
    }
    int endFrame() override {
        if (!inFrame_) {
            return -1;
        }
        inFrame_ = false;
        return 0;
    }

private:
    bool inFrame_ = false;
};

}  // namespace

TC_RENDER* createRenderDevice() {
    auto* device = new PlaceholderDevice;
    tcRENDER = device;
    return device;
}

}  // namespace TAV
