// The world of the gameplay tests: a resources folder holding the game's
// real gameplay data and a 10 x 10 heart level, stand-in fonts, the input,
// a recording shell with a profile that may play pack 0 level 0, and the
// scene itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/render/font_catalogue.h"
#include "engine/runtime/tc_input.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace game::testing {

inline constexpr const char* kHeartLevel = "data/share/levels heart.xml";
inline constexpr int kProfileLives = 3;
inline constexpr int kProfileHints = 2;
inline constexpr int kProfileHearts = 2;

class RecordingShell : public GG_GAMEPLAY_SHELL {
public:
    RecordingShell();
    GG_PLAYER* CurrentPlayer() override { return hasPlayer ? &player : nullptr; }
    int CurrentPackId() const override { return packId; }
    int CurrentLevelId() const override { return levelId; }
    const TAV::G_SPRITE* PackBackground() const override { return nullptr; }
    bool InAppEdition() const override { return inApp; }
    bool UsesHearts() const override { return hearts; }
    bool StoreButtonSwitch() const override { return true; }
    WinRules LevelWinRules() const override { return {}; }
    TAV::G_WINDOW_MANAGER* Windows() override { return &windows; }
    const TAV::LocalisationTable* Texts() const override { return nullptr; }
    void TestTrophy(std::string_view name, int value) override;
    void TestTrophy(std::string_view name, float value) override;
    void HoldTrophyAnnouncements(float seconds) override { trophyHold = seconds; }
    void PrepareFinishWindow(const GG_LEVEL_RESULTS& results) override { finishResults = results; }
    void SubmitScore(int) override {}
    void SaveProfiles() override { ++saves; }
    std::optional<std::u16string> ProductPrice(std::string_view) const override { return std::nullopt; }
    bool StartPurchase(std::string_view product) override;
    bool CanBuy(std::string_view) const override { return purchasesStart; }
    void FadeOut(std::function<void()> whenFaded) override { whenFaded(); }
    void ShowLevelList() override { ++levelListsShown; }
    void CloseTutorial() override {}
    void StartLevelTutorial() override { ++tutorialStarts; }

    // Adds a confirm dialog of that name to the window manager.
    TAV::G_WINDOW_CONFIRM& AddConfirm(const std::string& name);

    GG_PLAYER player;
    bool hasPlayer = true;
    int packId = 0;
    int levelId = 0;
    bool inApp = false;
    bool hearts = true;
    TAV::G_WINDOW_MANAGER windows;
    std::vector<std::pair<std::string, double>> trophies;
    std::optional<GG_LEVEL_RESULTS> finishResults;
    std::vector<std::string> purchases;
    // False: every purchase is refused (too few coins, no purchase service).
    bool purchasesStart = true;
    float trophyHold = 0.0f;
    int saves = 0;
    int levelListsShown = 0;
    int tutorialStarts = 0;

private:
    std::vector<std::unique_ptr<pugi::xml_document>> descriptions_;
};

class GameplayWorld : public TAV::testing::TemporaryResources {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scene, built after the test has changed the shell or the files.
    GG_GAMEPLAY& Scene();
    // Success, or the failure with the scene's last error.
    ::testing::AssertionResult LoadHeart();
    // Runs frames of 1/60 s through the scene.
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    // The pointer onto a cell, then a press and a release with the button.
    void PointAt(int row, int col);
    void ClickCell(int row, int col, int button = 1);
    // Every filled cell opened with the fill tool, row by row, but the one
    // at (skipRow, skipCol) when given.
    void OpenEveryFilledCell(int skipRow = kNoCell, int skipCol = kNoCell);
    GG_ELEMENT& Cell(int row, int col);

    RecordingShell shell;
    GameplayFiles files;
    std::unique_ptr<TAV::TC_INPUT> input;

private:
    TAV::FontCatalogue fonts_;
    std::unique_ptr<GG_GAMEPLAY> scene_;
};

}  // namespace game::testing
