// The gameplay scene: construction, loading a level, the frame and input.
#include "game/puzzle/gameplay/gg_gameplay.h"

#include <algorithm>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"
#include "game/puzzle/levels/own_level_documents.h"

namespace game {

using namespace TAV;

namespace {

// Returned from Update when there is no unpaused level, and on every mouse move, so the event is
// not treated as consumed.
constexpr int kNotHandled = -1;

}  // namespace

// The settings and effects files are read once, at construction, before any level. `process`
// shares `counters` with this scene.
GG_GAMEPLAY::GG_GAMEPLAY(GG_GAMEPLAY_SHELL& shell, const GameplayFiles& files)
    : process(counters, *this), effects(std::make_unique<G_EFFECT_LIST>()), shell_(shell), files_(files) {
    // Stored as a 0/1 flag, which later decides whether a level start grants the player's start
    // hints.
    counters.inAppEdition = shell_.InAppEdition() ? 1 : 0;
    finishCallback = {this, "gameplay_finish", &GG_GAMEPLAY::TryOpenFinish};
    musicCallback = {this, "gameplay_music", &GG_GAMEPLAY::RestoreMusic};
    ReadGameProcessSettings(files_.settings);
    ReadEffects(files_.effects);
    controls.Load(*this, files_.controls, shell_.StoreButtonSwitch());
}

GG_GAMEPLAY::~GG_GAMEPLAY() = default;

bool GG_GAMEPLAY::Load(std::string_view levelName) {
    // A loaded level is recognised by a non-empty `levelPath`, which only a complete LoadLevelFrom
    // sets.
    if (!levelPath.empty()) {
        Unload();
    }
    // The new level brings new pictures: the old ones go, and the caller's
    // LoadResources binds the new ones instead of finding them "loaded".
    ReleaseResources();
    // What the last level released (its pictures, the documents it was read
    // from) is freed now: levels played one after another through "next"
    // pass no window unload that would collect it, and it piled up.
    if (tcREPOSITORY != nullptr) {
        tcREPOSITORY->collect();
    }
    counters.inputBlocked = 0;
    counters.finished = 0;
    // The progress lookup runs first and short-circuits, so no level is read without a profile and
    // its level progress. On failure, every progress pointer is cleared and the error is already
    // reported. After a true result the caller must still call LoadResources, as Restart does.
    if (!FindProgress() || !LoadLevel(levelName)) {
        player = nullptr;
        packProgress = nullptr;
        levelProgress = nullptr;
        return false;
    }
    StartPlay();
    return true;
}

bool GG_GAMEPLAY::FindProgress() {
    // Player, then pack by id, then level by id; the first one missing reports an error and
    // returns false.
    player = shell_.CurrentPlayer();
    if (player == nullptr) {
        reportError("Gameplay: no profile is chosen");
        return false;
    }
    packProgress = player->findPack(static_cast<uint32_t>(shell_.CurrentPackId()));
    levelProgress = packProgress != nullptr ? packProgress->findLevel(shell_.CurrentLevelId()) : nullptr;
    if (levelProgress == nullptr) {
        reportError("Gameplay: the profile has no progress for pack " + std::to_string(shell_.CurrentPackId()) +
                    ", level " + std::to_string(shell_.CurrentLevelId()));
        return false;
    }
    return true;
}

bool GG_GAMEPLAY::LoadLevel(std::string_view levelName) {
    // A level document held by the game takes precedence over one of the same name in the
    // repository.
    if (const pugi::xml_document* own = findOwnLevelDocument(levelName)) {
        return LoadLevelFrom(own->document_element(), levelName);
    }
    const RepositoryDocument level(levelName);
    if (!level.loaded()) {
        reportError("Gameplay: the level \"" + std::string(levelName) + "\" cannot be read");
        return false;
    }
    return LoadLevelFrom(level.root(), levelName);
}

bool GG_GAMEPLAY::LoadLevelFrom(pugi::xml_node level, std::string_view levelName) {
    // The numbers file supplies the looks of the left and top clue numbers, which go to
    // process.Load in `looks_`.
    const RepositoryDocument numbers(files_.numbers);
    looks_.numbersLeft = childByName(numbers.root(), "numbersLeft");
    looks_.numbersUp = childByName(numbers.root(), "numbersUp");
    if (!ReadLevelSettings(childByName(level, "settings"), levelName, settings)) {
        return false;
    }
    if (!process.Load(childByName(level, "gElements"), settings, looks_, levelName)) {
        return false;
    }
    // A failed ambient set-up unloads the process loaded just before it. `levelPath` is set only
    // when all three steps succeed.
    if (!ambient.SetUp(files_.controls.ambient, settings)) {
        process.Unload();
        return false;
    }
    // The clue bands shrink to the deepest clue column and row the process reports.
    ambient.FitBands(process.RowClueDepth(), process.ColumnClueDepth());
    levelPath = std::string(levelName);
    return true;
}

void GG_GAMEPLAY::StartPlay() {
    const G_SPRITE* background = shell_.PackBackground();
    backgroundSprite = background != nullptr ? std::make_unique<G_SPRITE>(*background) : nullptr;
    packId = static_cast<int>(packProgress->id);
    levelId = levelProgress->id;
    // The player's "errors" count becomes both the lives and the error panel's maximum, so lock
    // slots start right after it.
    counters.lives = player->count("errors");
    ambient.errorPanel.maximum = counters.lives;
    if (counters.inAppEdition == 0) {
        // Start hints are added to whatever `counters.hints` already holds, and only outside the
        // in-app edition.
        counters.hints += player->count("start_hint");
    }
    controls.SelectFillTool();
    // Every control starts unlocked, and the store call to action shows only when no hints are
    // left.
    BlockControls(false, false, false, false, false);
    ShowHints(counters.hints);
    SetStoreCallToAction(counters.hints == 0);
    active = true;
    paused = 0;
    process.SetFinaleTemplate(finaleTemplate);
}

bool GG_GAMEPLAY::Unload() {
    // Returns false with no active level, so a second Unload does nothing.
    if (!active) {
        return false;
    }
    active = false;
    levelPath.clear();
    packId = 0;
    levelId = 0;
    counters.ResetLevelCounters();
    CancelSelection();
    // Running flights point at cells and flights that go now.
    effects = std::make_unique<G_EFFECT_LIST>();
    bonusEffects.Clear();
    bots.clear();
    process.Unload();
    ambient.errorPanel.Clear();
    ambient.highlight.Show(false, {});
    player = nullptr;
    packProgress = nullptr;
    levelProgress = nullptr;
    return true;
}

void GG_GAMEPLAY::Restart() {
    // The path is copied because Unload clears it. Resources are bound again only if the reload
    // succeeded.
    const std::string level = levelPath;
    Unload();
    ReleaseResources();
    if (Load(level)) {
        LoadResources();
    }
}

int GG_GAMEPLAY::Update() {
    // Bots run even while paused or without a level; the rest of the frame only runs during
    // active, unpaused play.
    bots.update();
    if (!active || paused != 0) {
        return kNotHandled;
    }
    UpdatePlay();
    return 0;
}

void GG_GAMEPLAY::UpdatePlay() {
    // The play time counts only unpaused frames, as UpdatePlay runs only then.
    counters.elapsed += frameDelta;
    ambient.errorPanel.Update();
    controls.Update();
    process.Update();
    effects->update();
    hintFly.Update();
    bonusEffects.Update();
}

void GG_GAMEPLAY::Draw() {
    if (!active) {
        return;
    }
    // Drawn back to front: background, board and bands, selection counts in the highlight's font,
    // buttons, frame and panels, then the flights on top.
    if (backgroundSprite) {
        backgroundSprite->draw();
    }
    ambient.DrawBlocks();
    ambient.DrawBands();
    process.Draw();
    process.DrawSelectionMarks(ambient.highlight.font, ambient.highlight.fontColor, ambient.highlight.shift);
    process.DrawCursor();
    controls.DrawHintAndStore();
    ambient.DrawFrame();
    ambient.errorPanel.Draw();
    ambient.DrawRewardCounter(counters.sunimeShown);
    controls.DrawResetToolAndPause();
    hintFly.Draw();
    bonusEffects.Draw();
}

bool GG_GAMEPLAY::InputOpen(bool pressOrRelease) const {
    // A block from `inputBlocked` stops presses and releases but not pointer movement. Any open
    // modal window closes all input. Inactive or paused play does too.
    return active && paused == 0 && !(pressOrRelease && counters.inputBlocked != 0) && !ModalWindowOpen();
}

bool GG_GAMEPLAY::ModalWindowOpen() const {
    const G_WINDOW_MANAGER* windows = shell_.Windows();
    if (windows == nullptr) {
        return false;
    }
    const auto& open = windows->openWindows();
    return std::any_of(open.begin(), open.end(), [](const G_WINDOW* window) { return window->modal; });
}

// A button goes to the controls first, then to the board: the controls'
// answer does not stop the board. Keys have their own table.
int GG_GAMEPLAY::OnKeyDown(int key) {
    // Closed input returns 0 rather than kNotHandled.
    if (!InputOpen(true)) {
        return 0;
    }
    if (!IsPointerButton(key)) {
        return OnBoardKeyDown(key);
    }
    controls.OnKeyDown(key);
    return process.OnKeyDown(key);
}

int GG_GAMEPLAY::OnKeyUp(int key) {
    if (!InputOpen(true)) {
        return 0;
    }
    if (!IsPointerButton(key)) {
        return OnBoardKeyUp(key);
    }
    controls.OnKeyUp(key);
    return process.OnKeyUp(key);
}

int GG_GAMEPLAY::OnMouseMove() {
    if (InputOpen(false)) {
        controls.OnMouseMove();
        // Without a known mouse position, the board is given (-1, -1).
        const TS_POINT pointer = tcMOUSE_POSITION != nullptr ? *tcMOUSE_POSITION : TS_POINT{-1, -1};
        process.OnMouseMove({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
    }
    return kNotHandled;
}

void GG_GAMEPLAY::Pause() {
    // Pause always applies, while Resume applies only to an active level. StartPlay also clears
    // the pause.
    paused = 1;
}

void GG_GAMEPLAY::Resume() {
    if (active) {
        paused = 0;
    }
}

void GG_GAMEPLAY::OnPurchase(std::string_view action, std::string_view item) {
    // Only a "buy" reaches here, during active play with a chosen player.
    if (!active || action != "buy" || player == nullptr) {
        return;
    }
    if (item == "start_hint" && counters.inAppEdition == 0) {
        // Hints grow by the player's current start-hint count, and the hint display is refreshed.
        counters.hints += player->count("start_hint");
        ShowHints(counters.hints);
    } else if (item == "errors") {
        // Lives are replaced, not added to, and the panel's maximum follows, which moves the lock
        // slots.
        counters.lives = player->count("errors");
        ambient.errorPanel.maximum = counters.lives;
    }
}

// Each true flag blocks its part: every cell gets the locked flag 1, the hint, store and reset
// buttons are disabled, and switching tools is blocked.
void GG_GAMEPLAY::BlockControls(bool cells, bool hint, bool tool, bool store, bool reset) {
    for (const auto& cell : process.cells()) {
        cell->locked = cells ? 1 : 0;
    }
    controls.hintButton.SetDisabled(hint ? 1 : 0);
    controls.toolSwitchBlocked = tool;
    controls.storeButton.SetDisabled(store ? 1 : 0);
    controls.resetSelection.SetDisabled(reset ? 1 : 0);
}

}  // namespace game
