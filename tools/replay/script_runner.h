// ScriptRunner: plays a parsed script against a ReplayTarget, one frame at a
// time. Input commands spread over frames so that the game sees every press
// and release in an update of its own; waits and expectations hold the
// script until they are met or run out.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/replay/replay_script.h"
#include "tools/replay/replay_target.h"

namespace replay {

// Frames a quit may take before the game counts as not stopping.
inline constexpr int kQuitGraceFrames = 5 * kFramesPerSecond;
// Pointer moves between the press and the release of a drag.
inline constexpr int kDragSteps = 6;
// Frames between two wrong fills, so each error shows before the next.
inline constexpr int kMistakeGapFrames = kFramesPerSecond / 3;
// "dismiss": how long a window must stay away before the script goes on,
// how long it shows before and after a click on its button, and how many
// clicks it may take.
inline constexpr int kDismissQuietFrames = kFramesPerSecond;
inline constexpr int kDismissSettleFrames = kFramesPerSecond;
inline constexpr int kMostDismissals = 50;
// How often "settle" looks at the live sources while it holds the game.
inline constexpr int kSettlePollMilliseconds = 10;
// "click-item": frames after a click on a page button before the grid is
// looked at again (the slide starts in the next update), and how many page
// turns it may take.
inline constexpr int kPageTurnSettleFrames = 10;
inline constexpr int kMostPageTurns = 100;

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, ReplayTarget& target);

    // Plays one frame of the script; Failed and Finished are final.
    State frame();

    State state() const { return state_; }
    // "line N: ..." once Failed; the exit status that failure stands for.
    const std::string& failure() const { return failure_; }
    int failureStatus() const { return failureStatus_; }
    // The line of the command in progress; 0 for the end of the script.
    int currentLine() const;
    bool closeRequested() const { return closeRequested_; }
    // Where "measure" writes its line ("line N: memory 1234 kB"); silent without one.
    void setReporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }
    // Where "state" writes its JSON line; silent without one.
    void setStateWriter(std::function<void(const std::string&)> writer) { stateWriter_ = std::move(writer); }

private:
    using FrameAction = std::function<void(ReplayTarget&)>;
    enum class Progress { Done, Busy, Failed };

    Progress begin(const ScriptCommand& command);
    Progress advance(const ScriptCommand& command);
    Progress advanceCountdown(const ScriptCommand& command);
    Progress checkWindow(const ScriptCommand& command);
    Progress checkErrors();
    std::string openList() const;
    Progress finishShot();
    Progress planSolve(const ScriptCommand& command);
    Progress planMistakes(const ScriptCommand& command);
    Progress planHint(const ScriptCommand& command);
    Progress advanceDismiss(const ScriptCommand& command);
    void planClick(TAV::TS_POINT at);
    Progress takeMeasure(const ScriptCommand& command);
    Progress checkFigure(const ScriptCommand& command);
    Progress settle(const ScriptCommand& command);
    // The commands that find things by name (script_runner_names.cpp).
    Progress writeState();
    Progress advanceClickControl(const ScriptCommand& command);
    Progress advanceClickItem(const ScriptCommand& command);
    Progress turnPageToward(const ScriptCommand& command, const PagedGridView& grid, int page);
    Progress clickControl(const ScriptCommand& command, const std::string& window, int id);
    Progress advanceStartLevel(const ScriptCommand& command);
    Progress waitOrFail(const ScriptCommand& command, const std::string& what);
    bool playPlannedAction();
    void planControlClick(const std::string& window, int id);
    void planPointer(const ScriptCommand& command);
    void planDrag(TAV::TS_POINT from, TAV::TS_POINT to, int button);
    void planKeyCommand(const ScriptCommand& command);
    void planKey(int key, const std::u16string& text);
    void planType(const std::string& utf8);
    Progress fail(const std::string& message, int status);

    std::vector<ScriptCommand> commands_;
    ReplayTarget& target_;
    size_t index_ = 0;
    bool begun_ = false;
    std::deque<FrameAction> actions_;
    int framesLeft_ = 0;
    bool closeRequested_ = false;
    State state_ = State::Running;
    std::string failure_;
    int failureStatus_ = 0;
    std::map<std::string, int64_t> measured_;
    std::function<void(const std::string&)> reporter_;
    std::function<void(const std::string&)> stateWriter_;
    int dismissals_ = 0;
    // The click or the choice of a named command has been made.
    bool actionTaken_ = false;
    int pageTurns_ = 0;
};

}  // namespace replay
