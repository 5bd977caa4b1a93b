// The script commands that find what they act on by name: a control of a
// window, an item of its paged grid (turning pages with the window's own
// buttons), a level chosen as the level screen chooses one, and the state
// line.
#include <memory>

#include "tools/replay/replay_exit.h"
#include "tools/replay/script_runner.h"

namespace replay {

namespace {

std::string windowLabel(const std::string& name) {
    return "the window \"" + name + "\"";
}

}  // namespace

ScriptRunner::Progress ScriptRunner::writeState() {
    if (stateWriter_) {
        stateWriter_(stateJson(target_.gameState()));
    }
    return Progress::Done;
}

// Plays the next input of a planned click; false when none is left.
bool ScriptRunner::playPlannedAction() {
    if (actions_.empty()) {
        return false;
    }
    actions_.front()(target_);
    actions_.pop_front();
    return true;
}

ScriptRunner::Progress ScriptRunner::waitOrFail(const ScriptCommand& command, const std::string& what) {
    if (framesLeft_-- > 0) {
        return Progress::Busy;
    }
    return fail(
        lineLabel(command.line) + ": " + what + " within " + std::to_string(command.frames) + " frames" + openList(),
        kExitExpectation);
}

// The click waits until the window has come to rest, so that the control is
// where a player would see it and the window takes the click.
ScriptRunner::Progress ScriptRunner::advanceClickControl(const ScriptCommand& command) {
    if (playPlannedAction()) {
        return Progress::Busy;
    }
    if (actionTaken_) {
        return Progress::Done;
    }
    if (!target_.windowAtRest(command.text)) {
        return waitOrFail(command, windowLabel(command.text) + " was not open and at rest");
    }
    if (clickControl(command, command.text, command.target) == Progress::Failed) {
        return Progress::Failed;
    }
    actionTaken_ = true;
    return Progress::Busy;
}

// Plans a click on the control's centre and plays its first input.
ScriptRunner::Progress ScriptRunner::clickControl(const ScriptCommand& command, const std::string& window, int id) {
    const std::optional<ControlView> control = target_.control(window, id);
    if (!control) {
        return fail(lineLabel(command.line) + ": " + windowLabel(window) + " has no control " + std::to_string(id),
                    kExitExpectation);
    }
    if (!control->shown || !control->enabled) {
        return fail(lineLabel(command.line) + ": control " + std::to_string(id) + " of " + windowLabel(window) +
                        " is " + (control->shown ? "disabled" : "hidden"),
                    kExitExpectation);
    }
    planClick(control->centre);
    playPlannedAction();
    return Progress::Busy;
}

// A click whose place is read when its move is made: the window may still
// be coming in when the click is planned.
void ScriptRunner::planControlClick(const std::string& window, int id) {
    auto place = std::make_shared<TAV::TS_POINT>();
    actions_.push_back([window, id, place](ReplayTarget& target) {
        if (const std::optional<ControlView> control = target.control(window, id)) {
            *place = control->centre;
        }
        target.movePointer(*place);
    });
    actions_.push_back([place](ReplayTarget& target) { target.buttonDown(kLeftButton, *place); });
    actions_.push_back([place](ReplayTarget& target) { target.buttonUp(kLeftButton, *place); });
}

ScriptRunner::Progress ScriptRunner::advanceClickItem(const ScriptCommand& command) {
    if (playPlannedAction()) {
        return Progress::Busy;
    }
    if (actionTaken_) {
        return Progress::Done;
    }
    if (!target_.windowAtRest(command.text)) {
        return waitOrFail(command, windowLabel(command.text) + " was not open and at rest");
    }
    const std::optional<PagedGridView> grid = target_.pagedGrid(command.text);
    if (!grid) {
        return fail(lineLabel(command.line) + ": " + windowLabel(command.text) + " shows no paged grid",
                    kExitExpectation);
    }
    if (command.target >= grid->itemCount || grid->perPage <= 0) {
        return fail(lineLabel(command.line) + ": the grid of " + windowLabel(command.text) + " has " +
                        std::to_string(grid->itemCount) + " items laid out; there is no item " +
                        std::to_string(command.target),
                    kExitExpectation);
    }
    if (grid->turning) {
        return waitOrFail(command, "the grid of " + windowLabel(command.text) + " did not stop turning");
    }
    const int page = command.target / grid->perPage;
    if (page != grid->currentPage) {
        return turnPageToward(command, *grid, page);
    }
    const std::optional<TAV::TS_POINT> centre = target_.itemCentre(command.text, command.target);
    if (!centre) {
        return fail(lineLabel(command.line) + ": item " + std::to_string(command.target) + " of " +
                        windowLabel(command.text) + " has no place",
                    kExitExpectation);
    }
    planClick(*centre);
    playPlannedAction();
    actionTaken_ = true;
    return Progress::Busy;
}

// One click on the page button toward `page`, then a pause for the slide to
// begin; the grid is looked at again once it has stopped.
ScriptRunner::Progress ScriptRunner::turnPageToward(const ScriptCommand& command, const PagedGridView& grid, int page) {
    if (++pageTurns_ > kMostPageTurns) {
        return fail(lineLabel(command.line) + ": the grid of " + windowLabel(command.text) + " is not on page " +
                        std::to_string(page) + " after " + std::to_string(kMostPageTurns) + " page turns",
                    kExitExpectation);
    }
    const int button = page > grid.currentPage ? grid.nextId : grid.previousId;
    if (clickControl(command, command.text, button) == Progress::Failed) {
        return Progress::Failed;
    }
    actions_.insert(actions_.end(), kPageTurnSettleFrames, [](ReplayTarget&) {});
    return Progress::Busy;
}

// The level is chosen once the screens have come to rest (a fade still
// running would never hand over to the level), then played once it shows.
ScriptRunner::Progress ScriptRunner::advanceStartLevel(const ScriptCommand& command) {
    if (!actionTaken_) {
        if (!target_.screensAtRest()) {
            return waitOrFail(command, "the screens did not come to rest");
        }
        if (const std::string problem = target_.startLevel(command.pack, command.target); !problem.empty()) {
            return fail(lineLabel(command.line) + ": " + problem, kExitExpectation);
        }
        actionTaken_ = true;
        return Progress::Busy;
    }
    if (target_.levelStarted(command.pack, command.target)) {
        return Progress::Done;
    }
    return waitOrFail(command, "level " + std::to_string(command.target) + " of pack " + std::to_string(command.pack) +
                                   " did not start");
}

}  // namespace replay
