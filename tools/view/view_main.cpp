// picture-cross-view: renders a sprite, an animation frame, a nine-slice, a
// text, particles or a window through the real OpenGL device into a
// 1024 x 768 PNG.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_gl.h"
#include "engine/render/texture_kind_handler.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "tools/view/view_level.h"
#include "tools/view/view_options.h"
#include "tools/view/view_resources.h"
#include "tools/view/view_scene.h"
#include "tools/view/view_window.h"

namespace {

using namespace TAV;

constexpr int kExitWritten = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitDefaultTexture = 3;
constexpr float kNearPlane = 0.1f;

int fail(const std::string& complaint) {
    std::fprintf(stderr, "picture-cross-view: %s\n", complaint.c_str());
    return kExitFailed;
}

// The window, the GL device and the repository for one drawing; torn down
// in reverse order.
class ViewSession {
public:
    ~ViewSession() {
        repository_.clear();
        repository_.setKindHandler(ResourceKind::Texture, nullptr);
        tcREPOSITORY = nullptr;
        delete device_;
        platform::install(nullptr);
    }

    std::string open(const view::ViewOptions& options) {
        platform::install(platform::createSdlPlatform());
        platform::WindowMode mode;
        mode.width = view::kScreenWidth;
        mode.height = view::kScreenHeight;
        if (!platform::current().createWindow("picture-cross-view", mode)) {
            return "no window (is a display or SDL's offscreen driver available?)";
        }
        device_ = createRenderDevice();
        if (dynamic_cast<TC_RENDER_GL*>(device_) == nullptr || device_->init(nullptr, kNearPlane, kFarPlaneDerived) != 1) {
            return "no OpenGL device";
        }
        device_->setMode(view::kScreenWidth, view::kScreenHeight, false, false);
        tcREPOSITORY = &repository_;
        repository_.setKindHandler(ResourceKind::Texture, textureKindHandler());
        const std::string password = options.password.empty() ? PC_DEFAULT_ARCHIVE_PASSWORD : options.password;
        view::loadEveryRepository(repository_, password);
        return {};
    }

private:
    TC_RENDER* device_ = nullptr;
    TC_REPOSITORY repository_;
};

int run(view::ViewOptions options) {
    // The file system changes into the resources folder: fix the output first.
    options.out = std::filesystem::absolute(options.out).string();
    view::prepareDisplayEnvironment();
    view::ResourceRoot root;
    if (std::string complaint = root.open(options.resources); !complaint.empty()) {
        return fail(complaint);
    }
    ViewSession session;
    if (std::string complaint = session.open(options); !complaint.empty()) {
        return fail(complaint);
    }
    // Warnings below are about the picture, not about loading the folders.
    lastError.clear();
    std::vector<std::string> defaultTextured;
    const std::string complaint = options.mode == view::ViewMode::Window  ? view::drawWindow(options, defaultTextured)
                                  : options.mode == view::ViewMode::Level ? view::drawLevel(options)
                                                                          : view::drawView(options);
    if (!lastError.empty()) {
        std::fprintf(stderr, "picture-cross-view: warning: %s\n", lastError.c_str());
    }
    if (!complaint.empty()) {
        return fail(complaint);
    }
    for (const std::string& control : defaultTextured) {
        std::fprintf(stderr, "picture-cross-view: default texture: %s\n", control.c_str());
    }
    return defaultTextured.empty() ? kExitWritten : kExitDefaultTexture;
}

}  // namespace

int main(int argc, char** argv) {
    view::ViewOptions options;
    const std::string complaint = view::parseViewOptions(argc, argv, options);
    if (!complaint.empty()) {
        std::fprintf(stderr, "picture-cross-view: %s\n\n%s", complaint.c_str(), view::kUsage);
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(view::kUsage, stdout);
        return kExitWritten;
    }
    return run(std::move(options));
}
