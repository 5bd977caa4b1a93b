// picture-cross-view: renders a sprite, an animation frame, a nine-slice, a
// text, particles or a window through the real OpenGL device into a
// 1024 x 768 PNG.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/tc_render_gl.h"
#include "engine/render/texture_kind_handler.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"
#include "tools/view/view_level.h"
#include "tools/view/view_options.h"
#include "tools/view/view_resources.h"
#include "tools/view/view_scene.h"
#include "tools/view/view_window.h"

namespace {

using namespace TAV;

// Prefixes every message printed to stderr and is the title of the window the session creates.
constexpr const char* kToolName = "picture-cross-view";
constexpr float kNearPlane = 0.1f;

// Prints the complaint after the tool's name on stderr and hands back the failure status, so a
// caller can return it directly.
int fail(const std::string& complaint) {
    std::fprintf(stderr, "%s: %s\n", kToolName, complaint.c_str());
    return tool::kExitFailed;
}

// The window, the GL device and the repository for one drawing; torn down
// in reverse order.
class ViewSession {
public:
    // Empties the repository and drops its texture handler while the device still exists, then
    // resets the global so it no longer points at this member, and only then deletes the device
    // and uninstalls the platform that open installed first. delete on a null device_ does
    // nothing, so this also copes with an open that failed before the device was made.
    ~ViewSession() {
        repository_.clear();
        repository_.setKindHandler(ResourceKind::Texture, nullptr);
        tcREPOSITORY = nullptr;
        delete device_;
        platform::install(nullptr);
    }

    // An empty result is success. The steps run in dependency order: platform, then window, then
    // device, then repository. The texture handler is in place before any repository is loaded.
    std::string open(const view::ViewOptions& options) {
        platform::install(platform::createSdlPlatform());
        platform::WindowMode mode;
        mode.width = view::kScreenWidth;
        mode.height = view::kScreenHeight;
        if (!platform::current().createWindow(kToolName, mode)) {
            return "no window (is a display or SDL's offscreen driver available?)";
        }
        device_ = createRenderDevice();
        // Only an OpenGL device is accepted, and its init must return 1.
        if (dynamic_cast<TC_RENDER_GL*>(device_) == nullptr ||
            device_->init(nullptr, kNearPlane, kFarPlaneDerived) != 1) {
            return "no OpenGL device";
        }
        device_->setMode(view::kScreenWidth, view::kScreenHeight, false, false);
        tcREPOSITORY = &repository_;
        repository_.setKindHandler(ResourceKind::Texture, textureKindHandler());
        // An empty --password falls back to the build's archive password.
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
    // SDL reads these variables when the window is created, so they must be set before
    // session.open.
    view::prepareDisplayEnvironment();
    // Declared before the session, so it is destroyed after it and the temporary link outlives the
    // repository's teardown.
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
    // Only drawWindow receives this list; its entries are reported only when the drawing
    // succeeded.
    std::vector<std::string> defaultTextured;
    const std::string complaint = options.mode == view::ViewMode::Window  ? view::drawWindow(options, defaultTextured)
                                  : options.mode == view::ViewMode::Level ? view::drawLevel(options)
                                                                          : view::drawView(options);
    // Warnings are printed even when the drawing failed.
    if (!lastError.empty()) {
        std::fprintf(stderr, "%s: warning: %s\n", kToolName, lastError.c_str());
    }
    if (!complaint.empty()) {
        return fail(complaint);
    }
    for (const std::string& control : defaultTextured) {
        std::fprintf(stderr, "%s: default texture: %s\n", kToolName, control.c_str());
    }
    // A PNG that was written while some controls drew the default texture still exits with
    // kExitDefaultTexture (3) instead of success.
    return defaultTextured.empty() ? tool::kExitDone : view::kExitDefaultTexture;
}

int runView(int argc, char** argv) {
    view::ViewOptions options;
    const tool::ArgumentReader reader = view::makeViewReader(options);
    std::vector<std::string> positional;
    // A non-negative status means reading already settled the outcome, and the tool ends with it
    // before any check or drawing.
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0) {
        return status;
    }
    if (!positional.empty()) {
        return reader.usageError("unexpected argument \"" + positional.front() + "\"");
    }
    // Rules that involve several flags are checked only after every flag has been read, because
    // flags may come in any order, for example --font before --text.
    if (const std::string complaint = view::checkViewOptions(options); !complaint.empty()) {
        return reader.usageError(complaint);
    }
    return run(std::move(options));
}

}  // namespace

int main(int argc, char** argv) {
    return tool::runTool(kToolName, [argc, argv] { return runView(argc, argv); });
}
