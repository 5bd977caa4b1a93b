// ScriptRunner: plays a parsed script against a ReplayTarget, one frame at a
// time. Input commands spread over frames so that the game sees every press
// and release in an update of its own; waits and expectations hold the
// script until they are met or run out.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tools/replay/replay_script.h"
#include "tools/replay/replay_target.h"

namespace replay {

// Frames a quit may take before the game counts as not stopping.
inline constexpr int kQuitGraceFrames = 5 * kFramesPerSecond;
// Pointer moves between the press and the release of a drag.
inline constexpr int kDragSteps = 6;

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

private:
    using FrameAction = std::function<void(ReplayTarget&)>;
    enum class Progress { Done, Busy, Failed };

    void begin(const ScriptCommand& command);
    Progress advance(const ScriptCommand& command);
    Progress advanceCountdown(const ScriptCommand& command);
    Progress checkWindow(const ScriptCommand& command);
    Progress checkErrors();
    std::string openList() const;
    Progress finishShot();
    void planPointer(const ScriptCommand& command);
    void planDrag(const ScriptCommand& command);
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
};

}  // namespace replay
