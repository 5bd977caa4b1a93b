// Start-up creates the services in order and reports onStart's result;
// shutdown releases them; the 1024x768 switch leaves a matching state alone.
#include <gtest/gtest.h>

#include "engine/render/tc_render.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_random.h"
#include "engine/runtime/tc_window.h"
#include "tests/engine/runtime/engine_fixture.h"

namespace TAV::testing {
namespace {

class StartUp : public EngineFixture {};

TEST_F(StartUp, WithoutDescriptorShowsWhyAndFails) {
    // With no descriptor, start-up stops before creating any service.
    tcGAME = nullptr;
    EXPECT_LT(startEngine(), 0);
    ASSERT_EQ(platform_->messageBoxes().size(), 1u);
    // The caption contains a single backslash; it is doubled only because this is a C++ literal.
    EXPECT_EQ(platform_->messageBoxes()[0].caption, "SERVICE\\TC_GAME_SERVICE_ONE");
    EXPECT_EQ(tcINPUT, nullptr) << "nothing is created without the descriptor";
}

TEST_F(StartUp, ReturnsOnStartResultOrNoCallback) {
    onStart->function = [](void*) { return -7; };
    EXPECT_EQ(startEngine(), -7);
    // Shutting down releases the services from the first start. Deleting onStart and setting it to
    // null then makes the next start return kNoCallback.
    fShutdown();
    delete onStart;
    onStart = nullptr;
    EXPECT_EQ(startEngine(), kNoCallback);
}

TEST_F(StartUp, CreatesEveryServiceAndShutdownReleasesThem) {
    // The desktop size is set before start-up, which records it in tcGAME->desktopSize.
    platform_->setDesktopSize({1600, 900});
    ASSERT_EQ(startEngine(), 1);
    EXPECT_NE(tcINPUT, nullptr);
    EXPECT_NE(tcRENDER, nullptr);
    EXPECT_NE(tcFRAME_TIMER, nullptr);
    EXPECT_NE(tcRANDOM, nullptr);
    EXPECT_NE(tcREPOSITORY, nullptr);
    EXPECT_NE(onFrameStep, nullptr);
    EXPECT_NE(onResourceRelease, nullptr);
    ASSERT_NE(tcWINDOW, nullptr);
    EXPECT_TRUE(platform_->windowCreated());
    // The window is 1024 wide even though the desktop is 1600 by 900.
    EXPECT_EQ(platform_->windowMode().width, 1024);
    EXPECT_EQ(tcGAME->title, "Test");
    EXPECT_EQ(tcGAME->desktopSize, (TS_POINT{1600, 900}));
    // The random state is 0 right after start-up, meaning the generator starts from a fixed state.
    EXPECT_EQ(tcRANDOM->state(), 0u) << "every run draws the same random sequence";

    // fShutdown returns 1 and sets every service pointer back to null.
    EXPECT_EQ(fShutdown(), 1);
    EXPECT_EQ(tcINPUT, nullptr);
    EXPECT_EQ(tcWINDOW, nullptr);
    EXPECT_EQ(tcRENDER, nullptr);
    EXPECT_EQ(tcREPOSITORY, nullptr);
    EXPECT_EQ(onFrameStep, nullptr);
}

TEST_F(StartUp, SwitchTo1024x768LeavesAMatchingStateAlone) {
    ASSERT_EQ(startEngine(), 1);
    tcGAME->setWindowedOrFullscreen1024x768(true);
    ASSERT_TRUE(platform_->windowMode().fullscreen);

    platform_->applyWindowMode({800, 600, false, std::nullopt});  // a change the switch must not undo
    // Fullscreen was already requested, so asking for it again changes nothing, even though the
    // platform's mode has since become 800 by 600 windowed.
    tcGAME->setWindowedOrFullscreen1024x768(true);
    EXPECT_EQ(platform_->windowMode().width, 800);

    // Asking for windowed does apply 1024 windowed and sets desktopResolution.
    tcGAME->setWindowedOrFullscreen1024x768(false);
    EXPECT_EQ(platform_->windowMode().width, 1024);
    EXPECT_FALSE(platform_->windowMode().fullscreen);
    EXPECT_TRUE(tcGAME->desktopResolution);
}

}  // namespace
}  // namespace TAV::testing
