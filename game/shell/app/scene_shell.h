// SceneShell: the game as the gameplay scene and its tutorial see it: a small
// adapter that answers the scene's questions from the objects that serve them
// (profiles, screens, purchases, trophies, the level being played).
#pragma once

#include "game/puzzle/gameplay/gg_gameplay_shell.h"

namespace game {

class gGame;

class SceneShell final : public GG_GAMEPLAY_SHELL {
public:
    explicit SceneShell(gGame& game) : game_(game) {}
    SceneShell(const SceneShell&) = delete;
    SceneShell& operator=(const SceneShell&) = delete;

    GG_PLAYER* CurrentPlayer() override;
    int CurrentPackId() const override;
    int CurrentLevelId() const override;
    const TAV::G_SPRITE* PackBackground() const override;
    bool InAppEdition() const override;
    bool UsesHearts() const override;
    bool StoreButtonSwitch() const override;
    WinRules LevelWinRules() const override;
    TAV::G_WINDOW_MANAGER* Windows() override;
    const TAV::LocalisationTable* Texts() const override;
    void TestTrophy(std::string_view name, int value) override;
    void TestTrophy(std::string_view name, float value) override;
    void HoldTrophyAnnouncements(float seconds) override;
    void PrepareFinishWindow(const GG_LEVEL_RESULTS& results) override;
    // No leaderboard service exists here: nothing is sent.
    void SubmitScore(int) override {}
    void SaveProfiles() override;
    std::optional<std::u16string> ProductPrice(std::string_view product) const override;
    bool StartPurchase(std::string_view product) override;
    bool CanBuy(std::string_view product) const override;
    void FadeOut(std::function<void()> whenFaded) override;
    void ShowLevelList() override;
    void CloseTutorial() override;
    void StartLevelTutorial() override;

private:
    gGame& game_;
};

}  // namespace game
