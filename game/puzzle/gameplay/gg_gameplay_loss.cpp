// The loss sequence: statistics, a heart, the second chance and the restart
// dialogs (shown once the last error mark has appeared), continuing after a
// bought second chance, and leaving the level.
#include "game/puzzle/gameplay/gg_gameplay.h"

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "game/puzzle/gameplay/scene_sounds.h"

namespace game {

using namespace TAV;

namespace {

constexpr std::string_view kLossSound = "levelloose";
// These names are looked up through the shell's window manager, and OpenConfirm uses a window only
// when it is a G_WINDOW_CONFIRM.
constexpr const char* kSecondChanceWindow = "Confirm_SecondChance";
constexpr const char* kSecondChanceBuyWindow = "Confirm_SecondChanceBuy";
constexpr const char* kRestartNoHealthWindow = "Confirm_Restart_NoHealth";
constexpr const char* kRestartFinishWindow = "Confirm_Restart_Finish";
constexpr const char* kSecondChanceProduct = "second_chance";
// The label of a confirm window that shows the price.
constexpr int kPriceLabelId = 1;

}  // namespace

// The loss sound plays and the loss is recorded first. The heart is taken before any dialog is
// offered, so NoHeartLeft already counts this loss. The restart question appears only when the
// second chance dialog cannot open.
void GG_GAMEPLAY::LoseLevel() {
    playAudible(kSoundsGroup, kLossSound);
    if (player != nullptr) {
        player->statistics.recordLoss();
        if (shell_.UsesHearts()) {
            player->TakeHeart();
        }
    }
    if (!OfferSecondChance()) {
        OfferRestart();
    }
}

// This is false when the edition has no hearts or there is no player, so those cases always get
// the ordinary restart question.
bool GG_GAMEPLAY::NoHeartLeft() const {
    return shell_.UsesHearts() && player != nullptr && player->hearts.count <= 0;
}

// With no window manager, or with a named window that is missing or not a confirm window, this
// returns null and changes nothing, including the input block.
G_WINDOW_CONFIRM* GG_GAMEPLAY::OpenConfirm(std::string_view name, UserCallback<void(int)> answer) {
    G_WINDOW_MANAGER* windows = shell_.Windows();
    auto* confirm = windows != nullptr ? dynamic_cast<G_WINDOW_CONFIRM*>(windows->find(name)) : nullptr;
    if (confirm == nullptr) {
        return nullptr;
    }
    confirm->answerCallback = answer;
    // The dialog waits out the error panel's pending delay, so it shows only after the last error
    // mark has appeared.
    confirm->delayShow = ambient.errorPanel.PendingDelay();
    counters.inputBlocked = 1;
    windows->open(name, false);
    return confirm;
}

void GG_GAMEPLAY::OfferRestart() {
    // Input is blocked even when neither restart window exists, so the lost board takes no further
    // moves.
    counters.inputBlocked = 1;
    if (NoHeartLeft()) {
        OpenConfirm(kRestartNoHealthWindow, {&GG_GAMEPLAY::RestartNoHealthAnswer, this});
    } else {
        OpenConfirm(kRestartFinishWindow, {&GG_GAMEPLAY::RestartFinishAnswer, this});
    }
}

// Without level progress there is no second chance, and the caller falls back to the restart
// question.
bool GG_GAMEPLAY::OfferSecondChance() {
    if (levelProgress == nullptr) {
        return false;
    }
    return OpenConfirm(kSecondChanceWindow, {&GG_GAMEPLAY::SecondChanceAnswer, this}) != nullptr;
}

// Yes leads to a restart, or to the restart question when no heart is left. No leads to the buy
// question. Any other answer leaves for the level list.
void GG_GAMEPLAY::SecondChanceAnswer(void* scene, int answer) {
    auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    if (answer == kAnswerYes) {
        if (self.NoHeartLeft()) {
            self.OfferRestart();
        } else {
            self.LeaveLevel(Leave::Restart);
        }
    } else if (answer == kAnswerNo) {
        G_WINDOW_CONFIRM* buy = self.OpenConfirm(kSecondChanceBuyWindow, {&GG_GAMEPLAY::SecondChanceBuyAnswer, scene});
        if (buy != nullptr) {
            self.ShowSecondChancePrice(*buy);
        } else {
            // If the buy window cannot open, the second chance question opens again.
            self.OfferSecondChance();
        }
    } else {
        self.LeaveLevel(Leave::LevelList);
    }
}

void GG_GAMEPLAY::ShowSecondChancePrice(G_WINDOW_CONFIRM& buy) {
    const std::optional<std::u16string> price = shell_.ProductPrice(kSecondChanceProduct);
    // The label keeps its text unless both the label and a price exist.
    if (auto* label = dynamic_cast<TC_GUI_WLABEL*>(buy.form.findById(kPriceLabelId)); label != nullptr && price) {
        label->text = *price;
    }
    // A player who cannot pay sees the price with the buy button disabled.
    if (TC_GUI_OBJECT* buyButton = buy.form.findById(kConfirmYesId)) {
        buyButton->setEnabled(shell_.CanBuy(kSecondChanceProduct));
    }
}

void GG_GAMEPLAY::SecondChanceBuyAnswer(void* scene, int answer) {
    auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    // Any answer but Yes, or a purchase that cannot start, brings back the second chance question.
    // The player therefore stays in this loop until they leave or a purchase starts.
    if (answer != kAnswerYes || !self.shell_.StartPurchase(kSecondChanceProduct)) {
        self.OfferSecondChance();
    }
}

void GG_GAMEPLAY::RestartNoHealthAnswer(void* scene, int answer) {
    auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    // The shop opens only for Yes in the in-app edition; every other case goes to the level list.
    self.LeaveLevel(answer == kAnswerYes && self.counters.inAppEdition != 0 ? Leave::Shop : Leave::LevelList);
}

void GG_GAMEPLAY::RestartFinishAnswer(void* scene, int answer) {
    auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    self.LeaveLevel(answer == kAnswerYes ? Leave::Restart : Leave::LevelList);
}

// The errors are reset to 0 before TestWin runs, so the win test sees the forgiven state.
void GG_GAMEPLAY::ContinueLevel() {
    counters.inputBlocked = 0;
    counters.finished = 0;
    ambient.errorPanel.Clear();
    Resume();
    counters.errors = 0;
    process.TestWin();
}

// A restart stays on this screen and starts the level's tutorial. The other choices fade out and
// then, under the fade, unload and release the scene before showing the level list. The lambda
// captures this, so the scene must outlive the fade.
void GG_GAMEPLAY::LeaveLevel(Leave where) {
    if (where == Leave::Restart) {
        Restart();
        shell_.StartLevelTutorial();
        return;
    }
    shell_.FadeOut([this, where] {
        Unload();
        ReleaseResources();
        shell_.CloseTutorial();
        shell_.ShowLevelList();
        if (where == Leave::Shop) {
            OpenWindow(kShopWindow);
        }
    });
}

}  // namespace game
