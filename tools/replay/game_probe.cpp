// The replay's frame observer and script target over the running game.
#include "tools/replay/game_probe.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/render/tc_render.h"
#include "engine/resources/tc_loader.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_window.h"
#include "game/puzzle/board/gg_element.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/shell/app/g_game.h"
#include "tools/replay/client_position.h"
#include "tools/replay/game_lookup.h"
#include "tools/replay/interruption.h"
#include "tools/replay/process_figures.h"
#include "tools/replay/replay_script.h"
#include "tools/replay/script_runner.h"

namespace replay {

namespace {

using TAV::TS_POINT;

constexpr uint64_t kMillisecondsPerSecond = 1000;
// The calendar date every replay starts on (2026-01-01, 00:00 UTC): a run
// must not depend on the day it runs, and dates in profiles should look real.
constexpr int64_t kReplayEpoch = 1767225600;
// Real time a frame waits for loading work before the run goes on without
// it (a work that waits for the main thread would otherwise never end).
constexpr auto kLongestLoadingWait = std::chrono::seconds(60);
constexpr auto kLoadingPoll = std::chrono::milliseconds(1);

TS_POINT pixelOf(TAV::TS_VECTOR2 position) {
    return {static_cast<int>(position.x + 0.5f), static_cast<int>(position.y + 0.5f)};
}

// Inert cells (outside a shaped board) are no cells to the player.
std::vector<BoardCell> boardCells(const game::GG_PROCESS& process) {
    std::vector<BoardCell> cells;
    for (const auto& element : process.cells()) {
        if (element->type == game::EL_INERT) {
            continue;
        }
        cells.push_back({element->row, element->col, element->IsFilled(), element->state == game::EL_CLOSED,
                         element->locked != 0, pixelOf(element->Centre())});
    }
    return cells;
}

}  // namespace

GameProbe::GameProbe(ScriptedPlatform& platform, bool drawsPictures, std::filesystem::path shotsFolder)
    : platform_(platform), drawsPictures_(drawsPictures), shotsFolder_(std::move(shotsFolder)) {}

void GameProbe::attach(ScriptRunner& runner) {
    runner_ = &runner;
    startTicks_ = platform_.ticks();
    platform_.setWallClock(kReplayEpoch);
    TAV::setFrameObserver(this);
}

void GameProbe::detach() {
    TAV::setFrameObserver(nullptr);
    runner_ = nullptr;
}

void GameProbe::beforeUpdate() {
    waitForLoadingWork();
    keepGameTime();
    errors_.poll();
    if (interruptionRequested()) {
        interrupted_ = true;
        endRun();
        return;
    }
    if (runner_ != nullptr && runner_->state() == ScriptRunner::State::Running &&
        runner_->frame() != ScriptRunner::State::Running) {
        endRun();
    }
}

// Every frame is at least 1/60 s of game time, also when the game sets no
// pacing of its own; the pacing's sleeps move the same virtual clock. The
// calendar follows it in whole seconds.
void GameProbe::keepGameTime() {
    frames_ += 1;
    const auto due = static_cast<uint32_t>(frames_ * kMillisecondsPerSecond / kFramesPerSecond);
    const uint32_t elapsed = platform_.ticks() - startTicks_;
    if (elapsed < due) {
        platform_.advanceClock(due - elapsed);
    }
    const uint32_t since = platform_.ticks() - startTicks_;
    platform_.setWallClock(kReplayEpoch + static_cast<int64_t>(since / kMillisecondsPerSecond));
}

// Loading work runs on a worker thread at the machine's speed, while frames
// on virtual time cost almost nothing: without this wait, the frame in
// which loading ends would change from run to run.
void GameProbe::waitForLoadingWork() {
    const auto giveUp = std::chrono::steady_clock::now() + kLongestLoadingWait;
    while (!loadingWaitTooLong_ && TAV::TC_LOADER::worksRunning() > 0 && !interruptionRequested()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            loadingWaitTooLong_ = true;
            std::fprintf(stderr, "picture-cross-replay: loading work still runs after a minute; frames go on\n");
            return;
        }
        std::this_thread::sleep_for(kLoadingPoll);
    }
}

void GameProbe::afterDraw() {
    if (pendingShot_.empty()) {
        return;
    }
    const std::filesystem::path file = shotsFolder_ / pendingShot_;
    pendingShot_.clear();
    if (!drawsPictures_) {
        std::fprintf(stderr, "picture-cross-replay: no pictures without --gl; %s not written\n", file.c_str());
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (TAV::tcRENDER == nullptr || TAV::tcRENDER->saveScreenshot(file.string()) != 1) {
        shotResult_ = "cannot write the shot \"" + file.string() + "\"";
    }
}

void GameProbe::endRun() {
    if (TAV::tcGAME != nullptr) {
        TAV::tcGAME->running = false;
    }
}

void GameProbe::movePointer(TS_POINT position) {
    platform_.injectMouseMove(gameToClient(TAV::tcWINDOW, position));
}

// The pointer moves to the button first: the message pump updates the
// position only on moves.
void GameProbe::buttonDown(int button, TS_POINT position) {
    platform_.injectMouseMove(gameToClient(TAV::tcWINDOW, position));
    platform_.injectButtonDown(button, gameToClient(TAV::tcWINDOW, position));
}

void GameProbe::buttonUp(int button, TS_POINT position) {
    platform_.injectMouseMove(gameToClient(TAV::tcWINDOW, position));
    platform_.injectButtonUp(button, gameToClient(TAV::tcWINDOW, position));
}

void GameProbe::keyDown(int key, const std::u16string& text) {
    platform_.injectKeyDown(key, text);
}

void GameProbe::keyUp(int key) {
    platform_.injectKeyUp(key);
}

void GameProbe::typeText(const std::u16string& text) {
    platform_.injectText(text);
}

void GameProbe::requestClose() {
    platform_.injectCloseRequest();
}

bool GameProbe::windowOpen(const std::string& name) const {
    const TAV::G_WINDOW_MANAGER* windows = TAV::G_WINDOW_MANAGER::latest();
    return windows != nullptr && windows->findOpen(name) != nullptr;
}

std::vector<std::string> GameProbe::openWindowNames() const {
    std::vector<std::string> names;
    if (const TAV::G_WINDOW_MANAGER* windows = TAV::G_WINDOW_MANAGER::latest()) {
        for (const TAV::G_WINDOW* window : windows->openWindows()) {
            names.push_back(window->name);
        }
    }
    return names;
}

std::vector<std::string> GameProbe::takeNewErrors() {
    errors_.poll();
    return errors_.take();
}

void GameProbe::requestShot(const std::string& file) {
    pendingShot_ = file;
    shotResult_.clear();
}

std::vector<Stroke> GameProbe::solutionStrokes() const {
    const game::GG_GAMEPLAY* scene = playedLevel();
    return scene != nullptr ? replay::solutionStrokes(boardCells(scene->process)) : std::vector<Stroke>{};
}

std::vector<TS_POINT> GameProbe::wrongCells(int count) const {
    const game::GG_GAMEPLAY* scene = playedLevel();
    return scene != nullptr ? replay::wrongCells(boardCells(scene->process), count) : std::vector<TS_POINT>{};
}

std::optional<TS_POINT> GameProbe::hintButton() const {
    const game::GG_GAMEPLAY* scene = playedLevel();
    if (scene == nullptr) {
        return std::nullopt;
    }
    const game::GG_HINT_BUTTON& button = scene->controls.hintButton;
    if (!button.counter) {
        return std::nullopt;
    }
    return pixelOf(button.counter->transform()->world().getPosition());
}

int64_t GameProbe::measure(Figure figure) const {
    return measureFigure(figure);
}

void GameProbe::holdRealTime(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool GameProbe::windowAtRest(const std::string& name) const {
    return replay::windowAtRest(name);
}

std::optional<ControlView> GameProbe::control(const std::string& window, int id) const {
    return findControl(window, id);
}

std::optional<PagedGridView> GameProbe::pagedGrid(const std::string& window) const {
    return findPagedGrid(window);
}

std::optional<TS_POINT> GameProbe::itemCentre(const std::string& window, int index) const {
    return findItemCentre(window, index);
}

GameStateView GameProbe::gameState() const {
    return readGameState();
}

bool GameProbe::screensAtRest() const {
    return replay::screensAtRest();
}

std::string GameProbe::startLevel(int pack, int level) {
    return chooseLevel(pack, level);
}

bool GameProbe::levelStarted(int pack, int level) const {
    return levelBeingPlayed(pack, level);
}

}  // namespace replay
