// Start-up in its fixed order (lastError joined to the process's log first),
// the paced frame loop (which rests while the screen stays still), the frame
// step for hosts that drive frames themselves, and shutdown in its fixed
// order.
#include "engine/runtime/tc_game_service_one.h"

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/sound_kind_handler.h"
#include "engine/audio/tc_sound_manager.h"
#include "engine/runtime/platform.h"
#include "engine/render/tc_render.h"
#include "engine/render/texture_kind_handler.h"
#include "engine/resources/resource_release.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/frame_observer.h"
#include "engine/runtime/freed_memory.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/log_file_sink.h"
#include "engine/runtime/message_pump.h"
#include "engine/runtime/mode_listener.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_random.h"
#include "engine/runtime/tc_thread.h"
#include "engine/runtime/tc_timer.h"
#include "engine/runtime/tc_window.h"

namespace TAV {

namespace {

constexpr float kNearPlane = 0.1f;
constexpr int kStartWithoutDescriptor = -112;
constexpr int kStartWithoutWindow = -112;
constexpr int kFrameStepNotRunning = -109;
constexpr uint32_t kAudioPumpIntervalMs = 10;
// A screen whose frames came out unchanged this many times in a row, with no
// message between, is still: the loop then rests between frames.
constexpr int kUnchangedFramesBeforeRest = 12;
// The longest rest: a message ends it at once. Whatever the game keeps
// counting out of sight (a timer, a sleeping effect) is looked at again
// after this long, and its time is not lost (see tickFrameTimer).
constexpr uint32_t kRestMs = 100;
constexpr float kRestSeconds = kRestMs / 1000.0f;

// What the last message pump took, whether the loop rested since the last
// frame-timer tick, and whether it rests since the screen last changed.
PumpedMessages lastMessages;
bool restedSinceTick = false;
bool screenAtRest = false;

int frameStep(void*) {
    if (tcGAME == nullptr || !tcGAME->running) {
        return kFrameStepNotRunning;
    }
    const bool ticked = TC_GAME_SERVICE_ONE::updateStep();
    if (!tcGAME->running) {
        return kFrameStepNotRunning;
    }
    if (ticked) {
        TC_GAME_SERVICE_ONE::drawStep();
    }
    return 1;
}

// False when no window can be opened (no display): the game could neither be
// seen nor closed, so start-up stops there.
bool createWindowAndInput() {
    tcINPUT = new TC_INPUT;
    tcWINDOW = new TC_WINDOW(tcGAME->resolution);
    if (tcWINDOW->create(tcGAME->title) != 1) {
        std::fprintf(stderr, "%s\n", lastError.c_str());
        return false;
    }
    tcGAME->desktopSize = tcWINDOW->desktopSize();
    return true;
}

// The render device follows the game's switches between windowed and
// fullscreen.
class RenderModeFollower : public TIModeListener {
public:
    void modeChanged(int width, int height, bool fullscreen, bool desktopResolution) override {
        if (tcRENDER != nullptr) {
            tcRENDER->setMode(width, height, fullscreen, desktopResolution);
        }
    }
};

RenderModeFollower renderModeFollower;

// False when the device does not start: nothing could be drawn, so start-up
// stops there with the device's reason.
bool createRenderer() {
    TC_RENDER* renderer = createRenderDevice();
    if (renderer->init(tcWINDOW, kNearPlane, kFarPlaneDerived) != 1) {
        std::fprintf(stderr, "%s\n", lastError.c_str());
        return false;
    }
    renderer->setMode(tcGAME->resolution.x, tcGAME->resolution.y, tcGAME->fullscreen, tcGAME->desktopResolution);
    setModeListener(&renderModeFollower);
    return true;
}

// The sound manager outlives shutdown; it is closed at process exit so the
// device is released properly (and a recording backend finishes its file).
void closeAudioAtExit() {
    delete tcSOUND_MANAGER;
    tcSOUND_MANAGER = nullptr;
}

// What a start-up message box shows is logged as well: the player may close
// the box without reading it, and a bug report carries the log.
void showStartMessage(const std::string& caption, const std::string& text) {
    logMessage("Start-up: " + caption + ": " + text);
    platform::current().showMessageBox(caption, text);
}

void openAudio() {
    if (tcSOUND_MANAGER == nullptr) {
        tcSOUND_MANAGER = new TC_SOUND_MANAGER;
        std::atexit(&closeAudioAtExit);
    }
    if (tcSOUND_MANAGER->open() != 1) {
        showStartMessage("Warning", "No sound device has been detected. The game will continue without audio.");
    }
}

void createRepository() {
    tcREPOSITORY = new TC_REPOSITORY;
    tcREPOSITORY->setKindHandler(ResourceKind::Texture, textureKindHandler());
    tcREPOSITORY->setKindHandler(ResourceKind::Sound, soundKindHandler());
}

// The audio pump: streams are refilled every kAudioPumpIntervalMs, off the
// main thread.
TC_THREAD* startAudioPump() {
    return TC_THREAD::start([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            tcSOUND_MANAGER->pump();
            // Real time, not the platform's clock: a virtual clock must not
            // be moved by another thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(kAudioPumpIntervalMs));
        }
        return 0;
    });
}

// A game that does not start says why on stderr and in the log; the reason
// is lastError when onStart wrote it.
int startGameHook() {
    const std::uint64_t writesBefore = lastError.writeCount();
    const int started = callCallback(onStart);
    if (started < 0) {
        std::string message = "Start-up: the game did not start (result " + std::to_string(started) + ")";
        if (lastError.writeCount() != writesBefore) {
            message += ": " + lastError.str();
        }
        logFatalMessage(message);
    }
    return started;
}

template <typename T>
void destroy(T*& service) {
    delete service;
    service = nullptr;
}

// Whole milliseconds still to wait before the next update is due, or 0.
uint32_t updateWaitMs(const TC_GAME& game) {
    if (game.updateRateLimit == 0) {
        return 0;
    }
    const float due = static_cast<float>(game.updateCount + 1) * (1.0f / game.updateRateLimit);
    if (due <= game.updateTime) {
        return 0;
    }
    // At least one millisecond, so a wait shorter than that still yields.
    const auto wait = static_cast<uint32_t>((due - game.updateTime) * 1000.0f);
    return wait == 0 ? 1 : wait;
}

bool drawIsDue(const TC_GAME& game) {
    if (game.drawRateLimit == 0) {
        return true;
    }
    const float due = static_cast<float>(game.drawCount + 1) * (1.0f / game.drawRateLimit);
    return due <= game.drawTime;
}

// The frame after a rest steps the game by the whole rest: a rest is no stall,
// so the frame timer's largest step grows by the rest for that one tick and
// game time (the heart countdown, a level's clock) keeps pace with the clock.
void tickFrameTimer() {
    const float largestStep = tcFRAME_TIMER->maximumStep();
    if (!restedSinceTick || largestStep <= 0.0f) {
        tcFRAME_TIMER->tick();
        restedSinceTick = false;
        return;
    }
    tcFRAME_TIMER->setMaximumStep(largestStep + kRestSeconds);
    tcFRAME_TIMER->tick();
    tcFRAME_TIMER->setMaximumStep(largestStep);
    restedSinceTick = false;
}

// A tool that drives the game frame by frame (scripted replays) keeps its
// own clock of one frame per 1/60 s, so the loop never rests under it.
bool screenIsStill() {
    return frameObserver() == nullptr && lastMessages.count == 0 &&
           tcRENDER->unchangedFrames() >= kUnchangedFramesBeforeRest;
}

// Waits for the next message or the end of the rest, then starts the pacing
// afresh: the rest is not a debt of updates and draws to catch up on.
void restWhileStill() {
    if (!screenIsStill()) {
        screenAtRest = false;
        return;
    }
    if (!screenAtRest) {
        // What the busy time freed (decoded pictures, loading buffers) goes
        // back to the system once per still spell.
        platform::returnFreedMemory();
        screenAtRest = true;
    }
    platform::current().waitEvent(kRestMs);
    restedSinceTick = true;
    TC_GAME& game = *tcGAME;
    game.updateTime = 0.0f;
    game.updateCount = 0;
    game.drawTime = 0.0f;
    game.drawCount = 0;
}

}  // namespace

int TC_GAME_SERVICE_ONE::start(const std::string& title) {
    lastError.setWriteSink(&logMessage);
    if (tcGAME == nullptr) {
        showStartMessage("SERVICE\\TC_GAME_SERVICE_ONE",
                         "TC_GAME not exist. Need do some tcGAME = TC_GAME::fGetGame();");
        return kStartWithoutDescriptor;
    }
    tcGAME->title = title;
    if (!createWindowAndInput()) {
        return kStartWithoutWindow;
    }
    if (!createRenderer()) {
        return kStartWithoutWindow;
    }
    tcFRAME_TIMER = new TC_TIMER(platformClock(), &frameDelta);
    tcRANDOM = new TC_RANDOM(0);
    openAudio();
    createRepository();
    onResourceRelease = createCallback(&releaseResourceObject);
    onFrameStep = createCallback(&frameStep);
    return startGameHook();
}

void TC_GAME_SERVICE_ONE::run() {
    if (tcINPUT == nullptr || tcRENDER == nullptr || tcRANDOM == nullptr) {
        return;
    }
    if (tcSOUND_MANAGER != nullptr) {
        tcGAME->audioThread = startAudioPump();
    }
    tcGAME->running = true;
    callCallback(onLoopBegin);
    while (tcGAME->running) {
        const bool ticked = updateStep();
        if (!tcGAME->running) {
            break;
        }
        if (ticked) {
            drawStep();
            restWhileStill();
        }
    }
    callCallback(onLoopEnd);
}

bool TC_GAME_SERVICE_ONE::updateStep() {
    TC_GAME& game = *tcGAME;
    game.updateTime += game.loopTimer.tick();
    if (const uint32_t wait = updateWaitMs(game); wait != 0) {
        platform::current().sleep(wait);
        return false;
    }
    game.updateCount += 1;
    if (game.updateTime >= 1.0f) {
        game.updatesPerSecond = game.updateCount;
        game.updateTime = 0.0f;
        game.updateCount = 0;
    }
    if (TIFrameObserver* observer = frameObserver()) {
        observer->beforeUpdate();
    }
    tickFrameTimer();
    callCallback(onUpdate);
    tcINPUT->endUpdate();
    lastMessages = pumpWindowMessages();
    if (lastMessages.repaint && tcRENDER != nullptr) {
        tcRENDER->forceNextPresent();
    }
    return true;
}

void TC_GAME_SERVICE_ONE::drawStep() {
    TC_GAME& game = *tcGAME;
    game.drawTime += frameDelta;
    if (!drawIsDue(game)) {
        return;
    }
    if (tcRENDER->beginFrame() != 1) {
        return;
    }
    game.drawCount += 1;
    if (game.drawTime >= 1.0f) {
        game.drawsPerSecond = game.drawCount;
        game.drawTime = 0.0f;
        game.drawCount = 0;
    }
    callCallback(onDraw);
    if (TIFrameObserver* observer = frameObserver()) {
        observer->afterDraw();
    }
    tcRENDER->endFrame();
}

int fShutdown() {
    if (tcGAME != nullptr && tcGAME->audioThread != nullptr) {
        TC_THREAD::terminate(tcGAME->audioThread);
        tcGAME->audioThread = nullptr;
    }
    destroy(tcINPUT);
    setModeListener(nullptr);
    destroy(tcRENDER);
    destroy(tcWINDOW);
    destroy(tcFRAME_TIMER);
    destroy(tcRANDOM);
    if (tcREPOSITORY != nullptr) {
        tcREPOSITORY->clear();
    }
    destroy(tcREPOSITORY);
    destroy(onResourceRelease);
    destroy(onFrameStep);
    return 1;
}

}  // namespace TAV
