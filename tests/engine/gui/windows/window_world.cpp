// The fixture, the journalling window and the scripted control.
#include "tests/engine/gui/windows/window_world.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <memory>

#include "engine/gui/windows/g_window_placement.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/platform.h"
#include "engine/render/texture_kind_handler.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"

namespace TAV::testing {

namespace fs = std::filesystem;

namespace {

// Near clipping plane handed to the recording device's init, together with kFarPlaneDerived.
constexpr float kNearPlane = 0.1f;

}  // namespace

// Builds the world in dependency order: platform, temporary folder with its Resources subfolder,
// file system rooted there, global repository, render device, input, then frame timer. TearDown
// takes these down in reverse.
void WindowWorld::SetUp() {
    platform::install(std::make_unique<platform::HeadlessPlatform>());
    folder_ = std::make_unique<TAV::testing::TemporaryFolder>("pc_gui_windows_");
    ASSERT_FALSE(folder_->path().empty());
    const fs::path start = folder_->path();
    // Created up front so writeFile and the repository start from an existing, empty folder.
    fs::create_directories(start / "Resources");
    TC_FILE_SYSTEM::createAt(start.string());
    tcREPOSITORY = &repository;
    device = new TC_RENDER_RECORDING;
    // init must report 1; a failing device stops the test here.
    ASSERT_EQ(device->init(nullptr, kNearPlane, kFarPlaneDerived), 1);
    repository.setKindHandler(ResourceKind::Texture, textureKindHandler());
    input = new TC_INPUT;
    // The timer reads clockMilliseconds instead of a real clock, so time only moves when tickClock
    // adds to it.
    frameTimer_ = new TC_TIMER([this] { return clockMilliseconds; });
    tcFRAME_TIMER = frameTimer_;
    // Every update advances by exactly 1/60 s, which the frame counts in the window tests rely on.
    frameDelta = kFrameStep;
    windowScreenSize = kDefaultWindowScreenSize;
    // Cleared so an error left by an earlier test is not seen by this one.
    lastError.clear();
}

// The global timer pointer is nulled before the timer is deleted. The texture handler is removed
// after the repository is cleared. The platform is uninstalled last, as it was installed first.
void WindowWorld::TearDown() {
    tcFRAME_TIMER = nullptr;
    delete frameTimer_;
    frameDelta = 0.0f;
    delete input;
    repository.clear();
    repository.setKindHandler(ResourceKind::Texture, nullptr);
    delete device;
    tcREPOSITORY = nullptr;
    TC_FILE_SYSTEM::destroy();
    folder_.reset();
    platform::install(nullptr);
}

void WindowWorld::writeFile(const std::string& relativePath, const std::string& text) const {
    const fs::path file = folder_->path() / "Resources" / relativePath;
    fs::create_directories(file.parent_path());
    // Binary mode writes the text byte for byte, with no line-ending conversion.
    std::ofstream(file, std::ios::binary) << text;
}

void WindowWorld::writePng(const std::string& relativePath, int width, int height) const {
    // Four bytes per pixel, all 0xFF, give opaque white RGBA; the row stride passed below is width
    // x 4.
    const std::vector<uint8_t> white(static_cast<size_t>(width * height * 4), 0xFF);
    const fs::path file = folder_->path() / "Resources" / relativePath;
    fs::create_directories(file.parent_path());
    ASSERT_NE(stbi_write_png(file.c_str(), width, height, 4, white.data(), width * 4), 0);
}

void WindowWorld::loadMainRepository() {
    // 0 for a folder that lists nothing yet, which some tests want.
    ASSERT_NE(repository.loadRepository(""), -1);
}

void WindowWorld::tickClock(uint32_t milliseconds) {
    clockMilliseconds += milliseconds;
    frameTimer_->tick();
}

pugi::xml_node parseDescription(pugi::xml_document& document, const std::string& text) {
    // EXPECT rather than ASSERT: a text that fails to parse marks the test failed, but the
    // document element is still returned to the caller.
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    return document.document_element();
}

JournalWindow::JournalWindow(pugi::xml_node description, std::vector<std::string>& journal)
    : G_WINDOW(description), journal_(journal) {}

// Returns 1 for every id after recording it.
int JournalWindow::onControlEvent(int id) {
    controlEvents.push_back(id);
    note("control " + std::to_string(id));
    return 1;
}

int JournalWindow::onHideStarted() {
    note("hideStarted");
    return 0;
}

void JournalWindow::note(const std::string& hook) {
    // Uses the window's current name, so a window without _name journals under its default name.
    journal_.push_back(name + ":" + hook);
}

ScriptedControl::ScriptedControl(int controlId, int pressEventCode, int releaseEventCode)
    : TC_GUI_OBJECT(controlId), pressEvent(pressEventCode), releaseEvent(releaseEventCode) {}

TS_GUI_EVENT* ScriptedControl::onPress() {
    ++presses;
    // Every press is counted, even when the control answers nothing and returns null.
    return pressEvent != kGuiEventNone ? emit(pressEvent) : nullptr;
}

TS_GUI_EVENT* ScriptedControl::onRelease() {
    ++releases;
    return releaseEvent != kGuiEventNone ? emit(releaseEvent) : nullptr;
}

TS_GUI_EVENT* ScriptedControl::onPointerMove() {
    ++moves;
    return nullptr;
}

ScriptedControl& addScriptedControl(G_WINDOW& window, int controlId, int pressEvent, int releaseEvent) {
    // The reference taken before the move stays valid, because the form receives the pointer and
    // owns that same object.
    auto control = std::make_unique<ScriptedControl>(controlId, pressEvent, releaseEvent);
    ScriptedControl& added = *control;
    window.form.attach(*window.form.root, std::move(control));
    // Draw levels are rebuilt after the attach so the new control is part of them.
    window.form.rebuildDrawLevels();
    return added;
}

}  // namespace TAV::testing
