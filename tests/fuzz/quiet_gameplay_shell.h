// QuietGameplayShell: the game around the gameplay scene, as little of it as
// a fuzz target needs: one profile that may play level 0 of pack 0 from a
// given file, and no windows, trophies, purchases or fades worth the name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/windows/g_window_manager.h"
#include "game/puzzle/gameplay/gg_gameplay_shell.h"

namespace fuzz {

// Every override returns a fixed value or does nothing, except CurrentPlayer and Windows, which
// hand out pointers to the shell's own members, and FadeOut, which runs its callback at once.
class QuietGameplayShell : public game::GG_GAMEPLAY_SHELL {
public:
    // Builds the only progress the player has: pack 0 holding level 0 with lock 0 read from
    // levelFile, which matches the 0 that CurrentPackId and CurrentLevelId always return.
    explicit QuietGameplayShell(const std::string& levelFile) {
        game::PackProgress pack;
        pack.id = 0;
        game::LevelProgress level;
        level.id = 0;
        level.lock = 0;
        level.file = levelFile;
        pack.levels.push_back(level);
        player_.packs.push_back(pack);
    }

    // The pointer stays valid only as long as the shell itself.
    game::GG_PLAYER* CurrentPlayer() override { return &player_; }
    int CurrentPackId() const override { return 0; }
    int CurrentLevelId() const override { return 0; }
    const TAV::G_SPRITE* PackBackground() const override { return nullptr; }
    bool InAppEdition() const override { return false; }
    bool UsesHearts() const override { return true; }
    bool StoreButtonSwitch() const override { return true; }
    game::WinRules LevelWinRules() const override { return {}; }
    TAV::G_WINDOW_MANAGER* Windows() override { return &windows_; }
    // Callers get no localisation table, so any text lookup through the shell sees nullptr.
    const TAV::LocalisationTable* Texts() const override { return nullptr; }
    void TestTrophy(std::string_view, int) override {}
    void TestTrophy(std::string_view, float) override {}
    void HoldTrophyAnnouncements(float) override {}
    void PrepareFinishWindow(const game::GG_LEVEL_RESULTS&) override {}
    void SubmitScore(int) override {}
    void SaveProfiles() override {}
    std::optional<std::u16string> ProductPrice(std::string_view) const override { return std::nullopt; }
    bool StartPurchase(std::string_view) override { return false; }
    bool CanBuy(std::string_view) const override { return false; }
    // The callback runs synchronously, inside this call, so code waiting for the fade to end
    // carries on before FadeOut returns; whenFaded must be non-empty, since calling an empty
    // std::function throws std::bad_function_call.
    void FadeOut(std::function<void()> whenFaded) override { whenFaded(); }
    void ShowLevelList() override {}
    void CloseTutorial() override {}
    void StartLevelTutorial() override {}

private:
    game::GG_PLAYER player_;
    // A real window manager owned by the shell, handed out by Windows.
    TAV::G_WINDOW_MANAGER windows_;
};

}  // namespace fuzz
