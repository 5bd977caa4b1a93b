// Shared fixture of the window, grid and dialog tests: the headless
// platform, a recording render device, the input service, a virtual frame
// timer stepping 1/60 s a frame, and a repository over a fresh temporary
// "Resources" folder. Also a window that journals its hooks and a control
// that answers the passes with a chosen event.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/windows/g_window.h"
#include "engine/render/tc_render_recording.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_timer.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {

inline constexpr float kFrameStep = 1.0f / 60.0f;
inline constexpr uint32_t kFrameMilliseconds = 16;
inline constexpr int kLeftButton = kMouseLeft;

class WindowWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Resources/<relativePath>, creating its folders.
    void writeFile(const std::string& relativePath, const std::string& text) const;
    // A PNG of one colour at Resources/<relativePath>.
    void writePng(const std::string& relativePath, int width, int height) const;
    void loadMainRepository();

    // Advances the virtual clock by one frame (the frame timer's total follows).
    void tickClock(uint32_t milliseconds = kFrameMilliseconds);
    // Ages the input's key states, as the end of an update does.
    void endInputFrame() const { input->endUpdate(); }

    TC_REPOSITORY repository;
    TC_RENDER_RECORDING* device = nullptr;
    TC_INPUT* input = nullptr;
    uint32_t clockMilliseconds = 0;

private:
    std::unique_ptr<TAV::testing::TemporaryFolder> folder_;
    TC_TIMER* frameTimer_ = nullptr;
};

// Parses a description text; the document must outlive what is built from it.
pugi::xml_node parseDescription(pugi::xml_document& document, const std::string& text);

// A window that writes each hook it receives into a journal, as
// "<name>:<hook>", and counts its control events.
class JournalWindow : public G_WINDOW {
public:
    JournalWindow(pugi::xml_node description, std::vector<std::string>& journal);

    int onControlEvent(int id) override;
    void onBeforeShow() override { note("beforeShow"); }
    void onShowStarted() override { note("showStarted"); }
    void onShown() override { note("shown"); }
    void onBeforeHide() override { note("beforeHide"); }
    int onHideStarted() override;
    void onHidden() override { note("hidden"); }
    void onActivated() override { note("activated"); }
    void onDeactivated() override { note("deactivated"); }
    void onResourcesLoaded() override { note("loaded"); }
    void onResourcesReleased() override { note("released"); }
    void onSecond() override { note("second"); }

    std::vector<int> controlEvents;

private:
    void note(const std::string& hook);

    std::vector<std::string>& journal_;
};

// A control answering every press and release with fixed event codes
// (0: no answer) and remembering how often each pass reached it.
class ScriptedControl : public TC_GUI_OBJECT {
public:
    ScriptedControl(int controlId, int pressEvent, int releaseEvent);

    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPointerMove() override;

    int pressEvent;
    int releaseEvent;
    int presses = 0;
    int releases = 0;
    int moves = 0;
};

// Adds a scripted control to the window's form (the window owns it).
ScriptedControl& addScriptedControl(G_WINDOW& window, int controlId, int pressEvent, int releaseEvent);

}  // namespace TAV::testing
