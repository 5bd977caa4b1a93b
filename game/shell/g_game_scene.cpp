// gGame as the gameplay scene's shell: the level being played, the
// edition's switches, trophies, purchases and the way back to the levels.
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_condition.h"
#include "engine/player/g_trophy_list.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "game/shell/g_game.h"
#include "game/shell/game_objects.h"
#include "game/shell/second_chance_coins.h"
#include "game/shell/screens/finish_pause/level_finish_screen.h"

namespace game {

namespace {

constexpr const char* kFinishWindow = "GP_Finish";
constexpr std::string_view kSecondChanceProduct = "second_chance";

// The trophy of that name when it can be judged by one measured value.
TAV::gTrophy* singleConditionTrophy(std::string_view name) {
    TAV::gTrophy* trophy = gameObjects != nullptr ? gameObjects->trophies->find(name) : nullptr;
    return trophy != nullptr && trophy->conditions.size() == 1 ? trophy : nullptr;
}

// In the coin edition: the profile that would pay for `product` when it is
// the second chance; null otherwise.
GG_PLAYER* secondChanceBuyer(const gGame& game, std::string_view product) {
    // Null for any other product, without game objects, or with no current profile.
    return product == kSecondChanceProduct && gameObjects != nullptr ? game.currentPlayer() : nullptr;
}

// `action` is the address of whenFadedOut_, set by FadeOut.
void runFadedAction(void* action) {
    (*static_cast<std::function<void()>*>(action))();
}

}  // namespace

// -1 when no pack (or level, below) has been started.
int gGame::CurrentPackId() const {
    return currentPack_ != nullptr ? currentPack_->id : -1;
}

int gGame::CurrentLevelId() const {
    return currentLevel_ != nullptr ? currentLevel_->id : -1;
}

const TAV::G_SPRITE* gGame::PackBackground() const {
    return currentPack_ != nullptr ? currentPack_->background.get() : nullptr;
}

// starsToPass captures this gGame, so the rules must not outlive it. It gives nullopt for an
// unknown pack.
WinRules gGame::LevelWinRules() const {
    WinRules rules;
    rules.packLogicStars = edition().packLogicStars;
    rules.freeEdition = edition().free;
    rules.starsToPass = [this](uint32_t packId) -> std::optional<int> {
        const PackDescription* pack = findPackDescription(static_cast<int>(packId));
        return pack != nullptr ? std::optional<int>(pack->starsToPass) : std::nullopt;
    };
    return rules;
}

TAV::G_WINDOW_MANAGER* gGame::Windows() {
    return gameObjects != nullptr ? gameObjects->windows.get() : nullptr;
}

const TAV::LocalisationTable* gGame::Texts() const {
    return gameObjects != nullptr ? gameObjects->strings.get() : nullptr;
}

void gGame::awardIfMet(TAV::gTrophy* trophy, const TAV::gCondition& measured) {
    if (trophy->evaluate(measured)) {
        ShowTrophy(trophy);
    }
}

// The measured value is named after the trophy's single condition, so callers give only the trophy
// name and a number.
void gGame::TestTrophy(std::string_view name, int value) {
    if (TAV::gTrophy* trophy = singleConditionTrophy(name)) {
        awardIfMet(trophy, TAV::gCondition::measuredInt(trophy->conditions.front().name, value));
    }
}

void gGame::TestTrophy(std::string_view name, float value) {
    if (TAV::gTrophy* trophy = singleConditionTrophy(name)) {
        awardIfMet(trophy, TAV::gCondition::measuredFloat(trophy->conditions.front().name, value));
    }
}

void gGame::PrepareFinishWindow(const GG_LEVEL_RESULTS& results) {
    if (auto* finish = dynamic_cast<LevelFinishScreen*>(findWindow(kFinishWindow))) {
        finish->prepare(results);
    }
}

// Without in-app purchases, only the second chance has a price, shown as coin text. Otherwise the
// purchase service's UTF-8 price is converted, or nullopt when it has no such product.
std::optional<std::u16string> gGame::ProductPrice(std::string_view product) const {
    if (!InAppEdition()) {
        GG_PLAYER* buyer = secondChanceBuyer(*this, product);
        return buyer != nullptr
                   ? std::optional(secondChancePriceText(secondChanceOffer(*buyer, *gameObjects->storeItems), Texts()))
                   : std::nullopt;
    }
    const TAV::TC_IGP_PRODUCT* found = TAV::TC_IGP_MANAGER::instance()->findByName(product);
    return found != nullptr ? std::optional(TAV::utf8ToUtf16(found->price)) : std::nullopt;
}

// In the in-app edition only the request's result is returned. Delivery waits for
// purchaseSucceeded.
bool gGame::StartPurchase(std::string_view product) {
    if (InAppEdition()) {
        return TAV::TC_IGP_MANAGER::instance()->purchase(product);
    }
    // Without a purchase service only the second chance is bought here, paid
    // in coins (or from one bought earlier in the shop) and delivered at once.
    GG_PLAYER* buyer = secondChanceBuyer(*this, product);
    if (buyer == nullptr || !payForSecondChance(*buyer, *gameObjects->storeItems)) {
        return false;
    }
    deliverProduct(std::string(product));
    gameObjects->windows->refreshAll();
    SaveAll();
    return true;
}

// In-app products must be known and marked available. Otherwise it is only the second chance, when
// its coin offer can be paid.
bool gGame::CanBuy(std::string_view product) const {
    if (InAppEdition()) {
        const TAV::TC_IGP_PRODUCT* found = TAV::TC_IGP_MANAGER::instance()->findByName(product);
        return found != nullptr && found->available;
    }
    GG_PLAYER* buyer = secondChanceBuyer(*this, product);
    return buyer != nullptr && canPay(secondChanceOffer(*buyer, *gameObjects->storeItems));
}

// The function is kept in a member so the pointer handed to FadeTransition stays valid until the
// cover shows. A second FadeOut before then replaces it.
void gGame::FadeOut(std::function<void()> whenFaded) {
    whenFadedOut_ = std::move(whenFaded);
    FadeTransition(&runFadedAction, &whenFadedOut_);
}

// With no pack started this passes -1.
void gGame::ShowLevelList() {
    OpenLevels(CurrentPackId(), true);
}

void gGame::CloseTutorial() {
    if (tutorial_ != nullptr) {
        tutorial_->Close();
    }
}

// No tutorial without a profile or once the profile has passed it.
void gGame::StartLevelTutorial() {
    if (tutorial_ != nullptr && currentPlayer_ != nullptr && !currentPlayer_->passed_tutorial) {
        tutorial_->Start(CurrentLevelId());
    }
}

bool gGame::tutorialRunning() const {
    return tutorial_ != nullptr && tutorial_->running;
}

// The tutorial is built after the scene it refers to. A missing "tutorial" element gives pugixml's
// empty node to Load. The result is always 1.
int gGame::createScene() {
    gameplay_ = std::make_unique<GG_GAMEPLAY>(*this);
    tutorial_ = std::make_unique<GG_TUTORIAL>(*gameplay_, *this);
    tutorial_->Load(tutorialDescription_.child("tutorial"));
    return 1;
}

// The tutorial goes first, since it holds a reference to the scene.
void gGame::destroyScene() {
    tutorial_.reset();
    gameplay_.reset();
}

}  // namespace game
