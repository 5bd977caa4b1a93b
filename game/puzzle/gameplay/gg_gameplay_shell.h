// GG_GAMEPLAY_SHELL: what the gameplay scene needs from the game around it:
// the profile and the level being played, the edition's switches, windows,
// the fade out, trophies and saving. The shell answers it through a small
// adapter (SceneShell); tests use a recording fake.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/render/g_sprite.h"
#include "engine/resources/localisation_table.h"
#include "game/puzzle/records/gg_player.h"
#include "game/puzzle/records/level_win.h"

namespace game {

// What the finish window is given when a level is won.
struct GG_LEVEL_RESULTS {
    int packId = 0;
    int levelId = 0;
    float elapsed = 0.0f;
    int errors = 0;
    int hintsUsed = 0;
    int reward = 0;
};

class GG_GAMEPLAY_SHELL {
public:
    virtual ~GG_GAMEPLAY_SHELL() = default;

    // The level being started; null or -1 when there is none.
    virtual GG_PLAYER* CurrentPlayer() = 0;
    virtual int CurrentPackId() const = 0;
    virtual int CurrentLevelId() const = 0;
    // The current pack's background picture; null when it has none.
    virtual const TAV::G_SPRITE* PackBackground() const = 0;

    // Edition switches.
    virtual bool InAppEdition() const = 0;
    virtual bool UsesHearts() const = 0;
    virtual bool StoreButtonSwitch() const = 0;
    virtual WinRules LevelWinRules() const = 0;

    // May be null (tests): windows are then skipped.
    virtual TAV::G_WINDOW_MANAGER* Windows() = 0;
    // May be null: keys are then shown as they are.
    virtual const TAV::LocalisationTable* Texts() const = 0;

    // Trophies: tests one trophy with a value and awards it when met.
    virtual void TestTrophy(std::string_view name, int value) = 0;
    virtual void TestTrophy(std::string_view name, float value) = 0;
    // Trophy pop-ups wait this long (the end sweep plays meanwhile).
    virtual void HoldTrophyAnnouncements(float seconds) = 0;
    // Gives "GP_Finish" its owner and the results without opening it.
    virtual void PrepareFinishWindow(const GG_LEVEL_RESULTS& results) = 0;
    virtual void SubmitScore(int score) = 0;
    virtual void SaveProfiles() = 0;

    // The in-app product's price text; nullopt when the product is unknown.
    virtual std::optional<std::u16string> ProductPrice(std::string_view product) const = 0;
    // False when the purchase cannot start.
    virtual bool StartPurchase(std::string_view product) = 0;
    // False when buying the product now cannot start: too few coins, or the
    // purchase service does not offer it.
    virtual bool CanBuy(std::string_view product) const = 0;

    // Fades the screen out and runs `whenFaded` under the fade.
    virtual void FadeOut(std::function<void()> whenFaded) = 0;
    virtual void ShowLevelList() = 0;
    virtual void CloseTutorial() = 0;
    virtual void StartLevelTutorial() = 0;
};

}  // namespace game
