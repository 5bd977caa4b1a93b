// The gameplay scene's questions answered by the game's objects.
#include "game/shell/app/scene_shell.h"

#include "game/puzzle/levels/pack_description.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/finish_pause/level_finish_screen.h"

namespace game {

namespace {

// The finish window is prepared only when this name finds a LevelFinishScreen.
constexpr const char* kFinishWindow = "GP_Finish";

}  // namespace

GG_PLAYER* SceneShell::CurrentPlayer() {
    return game_.profiles().current();
}

int SceneShell::CurrentPackId() const {
    // The result is -1 while no pack is current. CurrentLevelId does the same for the level.
    return game_.currentPack() != nullptr ? game_.currentPack()->id : -1;
}

int SceneShell::CurrentLevelId() const {
    return game_.currentLevel() != nullptr ? game_.currentLevel()->id : -1;
}

const TAV::G_SPRITE* SceneShell::PackBackground() const {
    // The result is null when no pack is current, or when the pack holds no background.
    return game_.currentPack() != nullptr ? game_.currentPack()->background.get() : nullptr;
}

bool SceneShell::InAppEdition() const {
    // The scene counts the edition as in-app exactly when the desk has a purchase service, that
    // is, when an in-app file is named.
    return game_.purchases().hasPurchaseService();
}

bool SceneShell::UsesHearts() const {
    return game_.edition().heart;
}

bool SceneShell::StoreButtonSwitch() const {
    return game_.edition().storeButton;
}

WinRules SceneShell::LevelWinRules() const {
    WinRules rules;
    rules.packLogicStars = game_.edition().packLogicStars;
    rules.freeEdition = game_.edition().free;
    const gGame& game = game_;
    // The lambda captures the game by reference, so the returned rules must not outlive it. An
    // unknown pack id gives nullopt instead of a star count.
    rules.starsToPass = [&game](uint32_t packId) -> std::optional<int> {
        const PackDescription* pack = game.packDescription(static_cast<int>(packId));
        return pack != nullptr ? std::optional<int>(pack->starsToPass) : std::nullopt;
    };
    return rules;
}

TAV::G_WINDOW_MANAGER* SceneShell::Windows() {
    // Windows and Texts return null before the game objects exist.
    return gameObjects != nullptr ? gameObjects->windows.get() : nullptr;
}

const TAV::LocalisationTable* SceneShell::Texts() const {
    return gameObjects != nullptr ? gameObjects->strings.get() : nullptr;
}

void SceneShell::TestTrophy(std::string_view name, int value) {
    // The announcer judges only trophies that have exactly one condition; other names are ignored.
    game_.trophies().judge(name, value);
}

void SceneShell::TestTrophy(std::string_view name, float value) {
    game_.trophies().judge(name, value);
}

void SceneShell::HoldTrophyAnnouncements(float seconds) {
    game_.trophies().holdAnnouncements(seconds);
}

void SceneShell::PrepareFinishWindow(const GG_LEVEL_RESULTS& results) {
    // If the window is missing or is another type, the results are not passed on.
    if (auto* finish = dynamic_cast<LevelFinishScreen*>(game_.screens().findWindow(kFinishWindow))) {
        finish->prepare(results);
    }
}

void SceneShell::SaveProfiles() {
    game_.profiles().saveAll();
}

std::optional<std::u16string> SceneShell::ProductPrice(std::string_view product) const {
    return game_.purchases().priceOf(product);
}

bool SceneShell::StartPurchase(std::string_view product) {
    return game_.purchases().start(product);
}

bool SceneShell::CanBuy(std::string_view product) const {
    return game_.purchases().canStart(product);
}

void SceneShell::FadeOut(std::function<void()> whenFaded) {
    // The function runs once the fade cover is up, or at once when there is no cover window.
    game_.screens().fadeThen(std::move(whenFaded));
}

void SceneShell::ShowLevelList() {
    // This reopens the level list for the current pack immediately. The pack id is -1 when none is
    // current.
    game_.screens().openLevels(CurrentPackId(), true);
}

void SceneShell::CloseTutorial() {
    game_.endTutorial();
}

void SceneShell::StartLevelTutorial() {
    game_.beginLevelTutorial();
}

}  // namespace game
