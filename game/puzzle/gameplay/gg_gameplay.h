// GG_GAMEPLAY: the screen on which a level is played. Created once and reused
// for every level: it loads a level, owns the play process, the board's
// surroundings, the controls and the effects, routes input to them and runs
// the win and loss sequences.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/render/g_animation.h"
#include "engine/render/g_sprite.h"
#include "engine/scene/g_effect_list.h"
#include "engine/scene/g_gameplay.h"
#include "engine/scene/tc_bot_list.h"
#include "game/puzzle/controls/gg_control_host.h"
#include "game/puzzle/controls/gg_gameplay_controls.h"
#include "game/puzzle/effects/gg_ambient.h"
#include "game/puzzle/effects/gg_bonus_flights.h"
#include "game/puzzle/effects/gg_hint_flight.h"
#include "game/puzzle/gameplay/gameplay_files.h"
#include "game/puzzle/gameplay/gg_gameplay_shell.h"
#include "game/puzzle/process/gg_process.h"

namespace game {

inline constexpr float kDefaultSweepSpeed = 1.5f;

class GG_GAMEPLAY : public TAV::G_GAMEPLAY, public GG_PROCESS_HOST, public GG_CONTROL_HOST {
public:
    // Reads the settings, effects and controls files named in `files`.
    GG_GAMEPLAY(GG_GAMEPLAY_SHELL& shell, const GameplayFiles& files = {});
    ~GG_GAMEPLAY() override;

    bool Load(std::string_view levelName) override;
    bool Unload() override;
    int Update() override;
    void Draw() override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    int OnMouseMove() override;
    void Pause() override;
    void Resume() override;
    void Restart() override;
    void LoadResources() override;
    void ReleaseResources() override;
    virtual void OnPurchase(std::string_view action, std::string_view item);

    // After "second_chance" was bought: the same board, errors forgiven.
    void ContinueLevel();
    // Offers the second chance after a loss; true when its dialog opened.
    bool OfferSecondChance();
    // Restart, or fade out to the level list (and the shop).
    enum class Leave { Restart, LevelList, Shop };
    void LeaveLevel(Leave where);
    // Blocks what the tutorial's step blocks (every cell, the controls).
    void BlockControls(bool cells, bool hint, bool tool, bool store, bool reset);

    // GG_CONTROL_HOST
    void UseHint() override;
    void CancelSelection() override;
    void OpenWindow(std::string_view name) override;

    // GG_PROCESS_HOST
    void WinLevel() override;
    void LoseLevel() override;
    void StartBonusFlight(const GG_ELEMENT& cell) override;
    void AddErrorMark() override;
    void ShowHighlight(bool on, TAV::TS_VECTOR2 centre) override;
    int ToolSwitchState() const override;
    bool PointerOverResetSelection() const override;
    void SetResetSelectionReady(bool ready) override;
    void ShowHints(int hints) override;
    void SetStoreCallToAction(bool on) override;
    void StartHintFlight(const GG_ELEMENT& cell) override;
    void HintUsed() override;
    void PlaySound(std::string_view name) override;

    bool active = false;
    int paused = 0;
    std::string levelPath;
    GG_PLAYER* player = nullptr;
    PackProgress* packProgress = nullptr;
    LevelProgress* levelProgress = nullptr;
    int packId = 0;
    int levelId = 0;
    GG_PLAY_COUNTERS counters;
    GG_LEVEL_SETTINGS settings;
    GG_PROCESS process;
    GG_AMBIENT ambient;
    GG_GAMEPLAY_CONTROLS controls;
    std::unique_ptr<TAV::G_SPRITE> backgroundSprite;
    GG_HINT_FLIGHT hintFly;
    TAV::G_ANIMATION finaleTemplate;
    float sweepSpeed = kDefaultSweepSpeed;
    GG_BONUS_FLIGHTS bonusEffects;
    std::unique_ptr<TAV::G_EFFECT_LIST> effects;
    TAV::TC_BOT_LIST bots;
    TAV::TC_CALLBACK finishCallback;
    TAV::TC_CALLBACK musicCallback;
    bool resourcesLoaded = false;

private:
    void ReadGameProcessSettings(const char* resourceName);
    void ReadEffects(const char* resourceName);
    bool LoadLevel(std::string_view levelName);
    // The level's root element, from the repository or an own puzzle.
    bool LoadLevelFrom(pugi::xml_node level, std::string_view levelName);
    bool FindProgress();
    void StartPlay();
    void UpdatePlay();
    bool InputOpen(bool pressOrRelease) const;
    static bool IsPointerButton(int key);
    int OnBoardKeyDown(int key);
    int OnBoardKeyUp(int key);
    int EscapeKey();
    // A modal window (a trophy, a question) takes the clicks; the board under it must not.
    bool ModalWindowOpen() const;

    void TestWinTrophies();
    void DuckMusic();
    static int RestoreMusic(void* scene);
    static int TryOpenFinish(void* scene);
    void OfferRestart();
    TAV::G_WINDOW_CONFIRM* OpenConfirm(std::string_view name, TAV::UserCallback<void(int)> answer);
    // The buy question's price line, and its buy button only when it can be paid.
    void ShowSecondChancePrice(TAV::G_WINDOW_CONFIRM& buy);
    static void SecondChanceAnswer(void* scene, int answer);
    static void SecondChanceBuyAnswer(void* scene, int answer);
    static void RestartNoHealthAnswer(void* scene, int answer);
    static void RestartFinishAnswer(void* scene, int answer);
    static void HintFlightArrived(void* scene, GG_ELEMENT* cell);
    bool NoHeartLeft() const;

    GG_GAMEPLAY_SHELL& shell_;
    GameplayFiles files_;
    GG_BOARD_LOOKS looks_;
    TAV::G_ANIMATION fillLook_;
    TAV::G_ANIMATION crossLook_;
    TAV::G_SPRITE lockLook_;
};

}  // namespace game
