// GG_TUTORIAL: the script of steps that teaches the first levels. Each step
// blocks what it does not teach, points at cells or controls, explains
// itself in a panel and waits for its action; the controls tell it what the
// player did with them.
#pragma once

#include <memory>
#include <vector>
#include <pugixml.hpp>

#include "game/puzzle/controls/c_control_delegate.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/tutorial/gg_tutorial_step.h"

namespace game {

inline constexpr const char* kTutorialSkipWindow = "Confirm_Skip_Tutorial";

class GG_TUTORIAL : public cControlDelegate {
public:
    GG_TUTORIAL(GG_GAMEPLAY& scene, GG_GAMEPLAY_SHELL& shell);

    // Appends the steps of every "level" child of the "tutorial" element.
    void Load(pugi::xml_node tutorial);
    // Begins the first step of the level; false when it has none.
    bool Start(int level);
    // Stops without touching the profile (the level is left).
    void Close();

    // The key before the scene sees it.
    int OnKeyDown(int key);
    // The key after the scene has seen it.
    int OnKeyUp(int key);
    int OnMouseMove();
    void Update();
    void Draw();
    void LoadResources();
    void ReleaseResources();

    void OnStorePressed() override;
    void OnHintUsed() override;
    void OnToolSwitched() override;
    void OnPausePressed() override {}
    void OnSelectionReset() override;

    bool resourcesLoaded = false;
    bool running = false;
    int current = 0;
    std::vector<std::unique_ptr<GG_TUTORIAL_STEP>> steps;
    int levelId = 0;

private:
    // The step that saw the last press: a release ends an "any click" step
    // only when its press came during that step, so the release that ended
    // one step (a drop on the reset tray) does not end the next one unseen.
    int pressedStep_ = -1;

    GG_TUTORIAL_STEP* CurrentStep() const;
    void Begin(GG_TUTORIAL_STEP& step);
    void Advance();
    void AdvanceWhenKind(int kind);
    void FreeBlocks();
    void Pass();
    bool ListedCellsResolved(const GG_TUTORIAL_STEP& step) const;
    void SetListedCellsLocked(const GG_TUTORIAL_STEP& step, bool locked);
    bool PressOnListedCell(int key, const GG_TUTORIAL_STEP& step) const;
    bool KeyOnListedCell(int key, const GG_TUTORIAL_STEP& step) const;
    static void SkipAnswer(void* tutorial, int answer);

    GG_GAMEPLAY& scene_;
    GG_GAMEPLAY_SHELL& shell_;
};

}  // namespace game
