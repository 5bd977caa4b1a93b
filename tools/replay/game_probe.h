// GameProbe: the replay's seat in the running game. As the engine's frame
// observer it moves the virtual clock by 1/60 s a frame, plays one frame of
// the script before each update, takes the shots after drawing, and ends
// the run when the script fails or a signal asks for it. As the script's
// target it injects input and answers from the engine's window manager.
#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime/frame_observer.h"
#include "tools/replay/error_watch.h"
#include "tools/replay/replay_target.h"
#include "tools/replay/scripted_platform.h"

namespace replay {

class ScriptRunner;

class GameProbe : public ReplayTarget, public TAV::TIFrameObserver {
public:
    // `drawsPictures`: the run has a real GL device, so shots are written.
    GameProbe(ScriptedPlatform& platform, bool drawsPictures, std::filesystem::path shotsFolder);

    // The runner to play; the probe starts observing frames.
    void attach(ScriptRunner& runner);
    void detach();
    bool interrupted() const { return interrupted_; }
    uint32_t frames() const { return frames_; }

    void beforeUpdate() override;
    void afterDraw() override;

    void movePointer(TAV::TS_POINT position) override;
    void buttonDown(int button, TAV::TS_POINT position) override;
    void buttonUp(int button, TAV::TS_POINT position) override;
    void keyDown(int key, const std::u16string& text) override;
    void keyUp(int key) override;
    void typeText(const std::u16string& text) override;
    void requestClose() override;
    bool windowOpen(const std::string& name) const override;
    std::vector<std::string> openWindowNames() const override;
    std::vector<std::string> takeNewErrors() override;
    void requestShot(const std::string& file) override;
    bool shotPending() const override { return !pendingShot_.empty(); }
    std::string shotResult() const override { return shotResult_; }
    std::vector<Stroke> solutionStrokes() const override;
    std::vector<TAV::TS_POINT> wrongCells(int count) const override;
    std::optional<TAV::TS_POINT> hintButton() const override;
    int64_t measure(Figure figure) const override;
    void holdRealTime(int milliseconds) override;
    bool windowAtRest(const std::string& name) const override;
    std::optional<ControlView> control(const std::string& window, int id) const override;
    std::optional<PagedGridView> pagedGrid(const std::string& window) const override;
    std::optional<TAV::TS_POINT> itemCentre(const std::string& window, int index) const override;
    GameStateView gameState() const override;
    bool screensAtRest() const override;
    std::string startLevel(int pack, int level) override;
    bool levelStarted(int pack, int level) const override;

private:
    void keepGameTime();
    void waitForLoadingWork();
    void endRun();

    ScriptedPlatform& platform_;
    bool drawsPictures_;
    std::filesystem::path shotsFolder_;
    ScriptRunner* runner_ = nullptr;
    ErrorWatch errors_;
    uint32_t startTicks_ = 0;
    uint32_t frames_ = 0;
    bool interrupted_ = false;
    bool loadingWaitTooLong_ = false;
    std::string pendingShot_;
    std::string shotResult_;
};

}  // namespace replay
