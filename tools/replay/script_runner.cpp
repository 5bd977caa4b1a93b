// Playing a replay script frame by frame.
#include "tools/replay/script_runner.h"

#include <optional>

#include "engine/runtime/utf.h"
#include "tools/replay/replay_exit.h"

namespace replay {

namespace {

constexpr int64_t kWholeInPercent = 100;
constexpr int kMillisecondsPerSecond = 1000;

// UTF-16 code units in this range open a surrogate pair, so planType keeps such a unit together
// with the one after it as one character.
bool isHighSurrogate(char16_t character) {
    return character >= 0xD800 && character <= 0xDBFF;
}

// Quotes each item and puts the separator only between items: {"a", "b"} with ", " gives "a", "b"
// with each name in quotes. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& texts, const char* separator) {
    std::string text;
    for (const std::string& item : texts) {
        text += (text.empty() ? "\"" : separator + std::string("\"")) + item + "\"";
    }
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ReplayTarget& target)
    : commands_(std::move(commands)), target_(target) {}

// Reports the line of the command being played. Once every command has been played it gives 0,
// which lineLabel shows as the end of the script.
int ScriptRunner::currentLine() const {
    return index_ < commands_.size() ? commands_[index_].line : 0;
}

// Plays commands until one needs another frame, so commands that finish at once chain within a
// single frame. begun_ makes begin run only once per command, even when advance keeps it busy over
// many frames. Once Failed or Finished, the loop no longer runs and the same state is returned on
// every later call.
ScriptRunner::State ScriptRunner::frame() {
    while (state_ == State::Running && index_ < commands_.size()) {
        const ScriptCommand& command = commands_[index_];
        if (!begun_) {
            begun_ = true;
            if (begin(command) == Progress::Failed) {
                state_ = State::Failed;
                return state_;
            }
        }
        const Progress progress = advance(command);
        if (progress == Progress::Busy) {
            return state_;
        }
        if (progress == Progress::Failed) {
            state_ = State::Failed;
            return state_;
        }
        ++index_;
        begun_ = false;
    }
    if (state_ == State::Running) {
        state_ = State::Finished;
    }
    return state_;
}

// Resets the per-command plan and sets framesLeft_ to the command's own timeout; some kinds
// overwrite it below. Queued actions are replayed one per frame by advance. Busy here only means
// no failure, because frame calls advance in this same frame, so the first action runs at once.
ScriptRunner::Progress ScriptRunner::begin(const ScriptCommand& command) {
    actions_.clear();
    framesLeft_ = command.frames;
    switch (command.kind) {
        case CommandKind::Wait:
            // One empty action per frame. A wait of 3 runs three actions over three frames, then
            // reports Done in the fourth frame, and the next command starts in that same frame.
            actions_.resize(static_cast<size_t>(command.frames), [](ReplayTarget&) {});
            break;
        case CommandKind::Move:
        case CommandKind::Click:
        case CommandKind::Press:
        case CommandKind::Release:
            planPointer(command);
            break;
        case CommandKind::Drag:
            planDrag(command.from, command.to, command.button);
            break;
        case CommandKind::Solve:
            return planSolve(command);
        case CommandKind::Mistakes:
            return planMistakes(command);
        case CommandKind::Hint:
            return planHint(command);
        case CommandKind::Dismiss:
            // Dismiss counts quiet frames from here, and its click count starts afresh for each
            // dismiss command.
            framesLeft_ = kDismissQuietFrames;
            dismissals_ = 0;
            break;
        case CommandKind::ClickControl:
        case CommandKind::ClickItem:
        case CommandKind::StartLevel:
            // These flags are read by their advance handlers; they are reset here so a repeated
            // command does not carry over the previous one's progress.
            actionTaken_ = false;
            pageTurns_ = 0;
            break;
        case CommandKind::Key:
            planKeyCommand(command);
            break;
        case CommandKind::Type:
            planType(command.text);
            break;
        case CommandKind::Shot:
            // The request is made once; advance then waits while shotPending is true.
            target_.requestShot(command.text);
            break;
        case CommandKind::Quit:
            target_.requestClose();
            // The close is asked for only once; advanceCountdown then gives the game
            // kQuitGraceFrames frames to stop.
            closeRequested_ = true;
            framesLeft_ = kQuitGraceFrames;
            break;
        default:
            break;
    }
    return Progress::Busy;
}

// Kinds with their own handler decide their progress each frame. Every other kind drains actions_,
// one action per frame. A kind that queued nothing, or a zero-frame wait, is Done at once.
ScriptRunner::Progress ScriptRunner::advance(const ScriptCommand& command) {
    switch (command.kind) {
        case CommandKind::UntilWindow:
        case CommandKind::ExpectWindow:
            return checkWindow(command);
        case CommandKind::ExpectNoError:
            return checkErrors();
        case CommandKind::Shot:
            return target_.shotPending() ? Progress::Busy : finishShot();
        case CommandKind::Quit:
            return advanceCountdown(command);
        case CommandKind::Dismiss:
            return advanceDismiss(command);
        case CommandKind::Measure:
            return takeMeasure(command);
        case CommandKind::ExpectFigure:
            return checkFigure(command);
        case CommandKind::Settle:
            return settle(command);
        case CommandKind::State:
            return writeState();
        case CommandKind::ClickControl:
            return advanceClickControl(command);
        case CommandKind::ClickItem:
            return advanceClickItem(command);
        case CommandKind::StartLevel:
            return advanceStartLevel(command);
        default:
            break;
    }
    if (actions_.empty()) {
        return Progress::Done;
    }
    actions_.front()(target_);
    actions_.pop_front();
    return Progress::Busy;
}

// The quit's grace period: the game normally stops within it, and this
// runner is then never asked for another frame.
ScriptRunner::Progress ScriptRunner::advanceCountdown(const ScriptCommand& command) {
    // Post-decrement: with a grace of N frames this is Busy N times, then fails on the frame after
    // that.
    if (framesLeft_-- > 0) {
        return Progress::Busy;
    }
    return fail(lineLabel(command.line) + ": the game did not stop after the close request", kExitExpectation);
}

// UntilWindow keeps polling until the window reaches the wanted state or the timeout runs out.
// ExpectWindow checks once, in the frame it is reached.
ScriptRunner::Progress ScriptRunner::checkWindow(const ScriptCommand& command) {
    const bool open = target_.windowOpen(command.text);
    if (command.kind == CommandKind::UntilWindow) {
        if (open == command.open) {
            return Progress::Done;
        }
        // With a timeout of F frames the window gets F more checks after the first one, then the
        // command fails.
        if (framesLeft_-- > 0) {
            return Progress::Busy;
        }
        return fail(lineLabel(command.line) + ": the window \"" + command.text + "\" did not " +
                        (command.open ? "open" : "close") + " within " + std::to_string(command.frames) + " frames" +
                        openList(),
                    kExitExpectation);
    }
    if (open == command.open) {
        return Progress::Done;
    }
    return fail(lineLabel(command.line) + ": expected the window \"" + command.text + "\" " +
                    (command.open ? "open" : "closed") + ", but it is " + (open ? "open" : "closed") + openList(),
                kExitExpectation);
}

// What was open instead, for the failure message.
std::string ScriptRunner::openList() const {
    const std::vector<std::string> names = target_.openWindowNames();
    return names.empty() ? std::string(" (no window is open)") : " (open: " + joined(names, ", ") + ")";
}

// takeNewErrors only gives errors reported since its previous call, so an expect-no-error covers
// the time since the last one.
ScriptRunner::Progress ScriptRunner::checkErrors() {
    const std::vector<std::string> errors = target_.takeNewErrors();
    if (errors.empty()) {
        return Progress::Done;
    }
    return fail(lineLabel(currentLine()) + ": expected no engine error, got " + joined(errors, "; "), kExitExpectation);
}

// A picture that could not be written is reported under kExitFailed, apart from the
// kExitExpectation that a failed script check uses.
ScriptRunner::Progress ScriptRunner::finishShot() {
    const std::string problem = target_.shotResult();
    if (problem.empty()) {
        return Progress::Done;
    }
    return fail(lineLabel(currentLine()) + ": " + problem, kExitFailed);
}

// A click is a move, a press and a release in three frames: the pointer is
// over the control before the button goes down, and the game sees the
// button down in one update and up in the next.
void ScriptRunner::planPointer(const ScriptCommand& command) {
    // Move queues one action, Press and Release two, and Click three. Each action takes a frame of
    // its own.
    const TAV::TS_POINT to = command.to;
    const int button = command.button;
    actions_.push_back([to](ReplayTarget& target) { target.movePointer(to); });
    if (command.kind == CommandKind::Click || command.kind == CommandKind::Press) {
        actions_.push_back([to, button](ReplayTarget& target) { target.buttonDown(button, to); });
    }
    if (command.kind == CommandKind::Click || command.kind == CommandKind::Release) {
        actions_.push_back([to, button](ReplayTarget& target) { target.buttonUp(button, to); });
    }
}

// Moves to the start and presses there, then moves in kDragSteps equal steps and releases at `to`.
// The last step always lands on `to` exactly. With four steps from x 0 to x 10, integer division
// gives 2, 5, 7 and 10.
void ScriptRunner::planDrag(TAV::TS_POINT from, TAV::TS_POINT to, int button) {
    actions_.push_back([from](ReplayTarget& target) { target.movePointer(from); });
    actions_.push_back([from, button](ReplayTarget& target) { target.buttonDown(button, from); });
    for (int step = 1; step <= kDragSteps; ++step) {
        const TAV::TS_POINT along{from.x + (to.x - from.x) * step / kDragSteps,
                                  from.y + (to.y - from.y) * step / kDragSteps};
        actions_.push_back([along](ReplayTarget& target) { target.movePointer(along); });
    }
    actions_.push_back([to, button](ReplayTarget& target) { target.buttonUp(button, to); });
}

// A default ScriptCommand carries kLeftButton, so these clicks always use the left button.
void ScriptRunner::planClick(TAV::TS_POINT at) {
    ScriptCommand click;
    click.kind = CommandKind::Click;
    click.to = at;
    planPointer(click);
}

// Every stroke is queued before the first one plays. An empty list fails the command at once,
// before any input is sent.
ScriptRunner::Progress ScriptRunner::planSolve(const ScriptCommand& command) {
    const std::vector<Stroke> strokes = target_.solutionStrokes();
    if (strokes.empty()) {
        return fail(lineLabel(command.line) + ": no level with a closed filled cell is being played", kExitExpectation);
    }
    for (const Stroke& stroke : strokes) {
        planDrag(stroke.from, stroke.to, kLeftButton);
    }
    return Progress::Busy;
}

// Each wrong fill is a click of its own, a moment after the one before.
ScriptRunner::Progress ScriptRunner::planMistakes(const ScriptCommand& command) {
    // Asks for exactly `amount` cells; if the board returns fewer, the command fails before any
    // click.
    const std::vector<TAV::TS_POINT> cells = target_.wrongCells(static_cast<int>(command.amount));
    if (static_cast<int64_t>(cells.size()) < command.amount) {
        return fail(lineLabel(command.line) + ": the board has " + std::to_string(cells.size()) +
                        " closed empty cells, not " + std::to_string(command.amount),
                    kExitExpectation);
    }
    for (const TAV::TS_POINT cell : cells) {
        planClick(cell);
        // Empty frames after each click, so the game sees each wrong fill separately and not in
        // quick succession.
        actions_.insert(actions_.end(), kMistakeGapFrames, [](ReplayTarget&) {});
    }
    return Progress::Busy;
}

ScriptRunner::Progress ScriptRunner::planHint(const ScriptCommand& command) {
    const std::optional<TAV::TS_POINT> button = target_.hintButton();
    if (!button) {
        return fail(lineLabel(command.line) + ": no level is being played, so there is no hint button",
                    kExitExpectation);
    }
    planClick(*button);
    return Progress::Busy;
}

// Clicks the window's button each time it shows (after it has settled) and
// goes on once it has stayed away for a moment. Announcements queue: the
// next may open in the very frame the last one closed, so a window still
// open a moment after the click is simply clicked again.
ScriptRunner::Progress ScriptRunner::advanceDismiss(const ScriptCommand& command) {
    // Queued settle frames and clicks play out before the window is looked at again.
    if (!actions_.empty()) {
        actions_.front()(target_);
        actions_.pop_front();
        return Progress::Busy;
    }
    if (!target_.windowOpen(command.text)) {
        return framesLeft_-- > 0 ? Progress::Busy : Progress::Done;
    }
    // Caps the number of clicks, so a window that keeps coming back fails the command and does not
    // hold the script forever.
    if (++dismissals_ > kMostDismissals) {
        return fail(lineLabel(command.line) + ": the window \"" + command.text + "\" is still open after " +
                        std::to_string(kMostDismissals) + " clicks on its button" + openList(),
                    kExitExpectation);
    }
    // The control is checked before it is clicked, so a wrong id fails with its own message.
    if (command.byControl && !target_.control(command.text, command.target)) {
        return fail(lineLabel(command.line) + ": the window \"" + command.text + "\" has no control " +
                        std::to_string(command.target),
                    kExitExpectation);
    }
    actions_.insert(actions_.end(), kDismissSettleFrames, [](ReplayTarget&) {});
    if (command.byControl) {
        planControlClick(command.text, command.target);
    } else {
        planClick(command.to);
    }
    actions_.insert(actions_.end(), kDismissSettleFrames, [](ReplayTarget&) {});
    framesLeft_ = kDismissQuietFrames;
    return Progress::Busy;
}

// A later measure under the same name overwrites the earlier value, so relative checks compare
// with the most recent one. The figure's name is printed only once when the kept name equals it.
ScriptRunner::Progress ScriptRunner::takeMeasure(const ScriptCommand& command) {
    const int64_t value = target_.measure(command.figure);
    measured_[command.text] = value;
    if (reporter_) {
        const std::string name(figureName(command.figure));
        reporter_(lineLabel(command.line) + ": " + name + (command.text == name ? "" : " " + command.text) + " " +
                  std::to_string(value) + " " + std::string(figureUnit(command.figure)));
    }
    return Progress::Done;
}

// Sounds end in real time, on the sound thread, while game time here runs
// far faster: the game is held within this one frame until they have ended.
ScriptRunner::Progress ScriptRunner::settle(const ScriptCommand& command) {
    // Converts the frame timeout into a count of real-time polls. The default 600 frames give
    // 10000 ms, which is then divided by kSettlePollMilliseconds and rounded down.
    const int polls = command.frames * kMillisecondsPerSecond / kFramesPerSecond / kSettlePollMilliseconds;
    for (int poll = 0;; ++poll) {
        const int64_t live = target_.measure(Figure::Sources);
        // Done as soon as at most `amount` sources are live. Asking for 0 waits until every sound
        // has ended.
        if (live <= command.amount) {
            return Progress::Done;
        }
        if (poll >= polls) {
            return fail(lineLabel(command.line) + ": " + std::to_string(live) + " sound sources are still live, not " +
                            std::to_string(command.amount),
                        kExitExpectation);
        }
        target_.holdRealTime(kSettlePollMilliseconds);
    }
}

ScriptRunner::Progress ScriptRunner::checkFigure(const ScriptCommand& command) {
    const int64_t value = target_.measure(command.figure);
    const std::string name(figureName(command.figure));
    const std::string unit(figureUnit(command.figure));
    const std::string found = lineLabel(command.line) + ": " + name + " is " + std::to_string(value) + " " + unit;
    // An absolute check is an upper bound only; any value up to `amount` passes.
    if (!command.relative) {
        return value <= command.amount
                   ? Progress::Done
                   : fail(found + ", more than " + std::to_string(command.amount), kExitExpectation);
    }
    const auto reference = measured_.find(command.text);
    if (reference == measured_.end()) {
        return fail(lineLabel(command.line) + ": nothing was measured as \"" + command.text + "\"", kExitExpectation);
    }
    // Integer arithmetic that rounds toward zero: a reference of 2000 with 5% allows 100, so
    // values from 1900 to 2100 pass.
    const int64_t allowed = reference->second * command.amount / kWholeInPercent;
    if (value >= reference->second - allowed && value <= reference->second + allowed) {
        return Progress::Done;
    }
    return fail(found + ", more than " + std::to_string(command.amount) + "% away from " + command.text + " (" +
                    std::to_string(reference->second) + " " + unit + ")",
                kExitExpectation);
}

// A key held across other commands (Shift while arrows move) goes down and
// up in commands of its own.
void ScriptRunner::planKeyCommand(const ScriptCommand& command) {
    const int key = command.key;
    // The text "down" or "up" sends only half of a key stroke. Any other text sends a full press
    // and release over two frames, with no typed text.
    if (command.text == "down") {
        actions_.push_back([key](ReplayTarget& target) { target.keyDown(key, {}); });
    } else if (command.text == "up") {
        actions_.push_back([key](ReplayTarget& target) { target.keyUp(key); });
    } else {
        planKey(key, {});
    }
}

void ScriptRunner::planKey(int key, const std::u16string& text) {
    actions_.push_back([key, text](ReplayTarget& target) { target.keyDown(key, text); });
    actions_.push_back([key](ReplayTarget& target) { target.keyUp(key); });
}

// Letters, digits and blanks are typed with their keys, as a player would;
// every other character arrives as text alone, as from an input method.
void ScriptRunner::planType(const std::string& utf8) {
    // Advances by whole characters, not code units. A high surrogate as the last unit is taken
    // alone.
    const std::u16string text = TAV::utf8ToUtf16(utf8);
    for (size_t index = 0; index < text.size(); ++index) {
        const size_t length = isHighSurrogate(text[index]) && index + 1 < text.size() ? 2 : 1;
        const std::u16string character = text.substr(index, length);
        index += length - 1;
        // Only a single-unit character that has a key code is typed with its key. Surrogate pairs
        // such as emoji, and characters with no key, are sent as text. "a€" types 'a' by key, and
        // '€' by text unless it has a key code.
        if (const auto key = keyCodeForCharacter(character[0]); key && length == 1) {
            planKey(*key, character);
        } else {
            actions_.push_back([character](ReplayTarget& target) { target.typeText(character); });
        }
    }
}

// Keeps the message and exit status and returns Failed, so a caller can return its result
// directly; frame then makes the Failed state permanent.
ScriptRunner::Progress ScriptRunner::fail(const std::string& message, int status) {
    failure_ = message;
    failureStatus_ = status;
    return Progress::Failed;
}

}  // namespace replay
