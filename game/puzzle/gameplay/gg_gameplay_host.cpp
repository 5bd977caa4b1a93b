// The gameplay scene as the play process's and the controls' host: what
// they ask of the effects, the controls and the sounds around the board.
#include "game/puzzle/gameplay/gg_gameplay.h"

#include "game/puzzle/gameplay/scene_sounds.h"

namespace game {

using namespace TAV;

void GG_GAMEPLAY::UseHint() {
    if (active) {
        process.UseHint();
    }
}

void GG_GAMEPLAY::CancelSelection() {
    process.CancelSelection();
    controls.resetSelection.Disarm();
}

void GG_GAMEPLAY::OpenWindow(std::string_view name) {
    if (G_WINDOW_MANAGER* windows = shell_.Windows()) {
        windows->open(name, false);
    }
}

void GG_GAMEPLAY::StartBonusFlight(const GG_ELEMENT& cell) {
    bonusEffects.Start(cell.Centre(), *effects, counters.sunimeBonus, counters.sunimeShown, shell_.Texts());
}

void GG_GAMEPLAY::AddErrorMark() {
    ambient.errorPanel.AddMark();
}

void GG_GAMEPLAY::ShowHighlight(bool on, TS_VECTOR2 centre) {
    ambient.highlight.Show(on, centre);
}

int GG_GAMEPLAY::ToolSwitchState() const {
    if (controls.toolSwitch == nullptr) {
        return kToolSwitchAbsent;
    }
    return controls.FillToolSelected() ? kToolSwitchOn : kToolSwitchOff;
}

bool GG_GAMEPLAY::PointerOverResetSelection() const {
    const GG_RESET_SELECTION& reset = controls.resetSelection;
    return reset.disabled == 0 && reset.sprite && reset.sprite->hitTest();
}

void GG_GAMEPLAY::SetResetSelectionReady(bool ready) {
    if (ready) {
        controls.resetSelection.Arm();
    } else {
        controls.resetSelection.Disarm();
    }
}

void GG_GAMEPLAY::ShowHints(int hints) {
    controls.SetHintCount(hints);
}

void GG_GAMEPLAY::SetStoreCallToAction(bool on) {
    // The store button follows the hint count it was given; a call to
    // action without hints is exactly that count being 0.
    controls.storeButton.SetHintCount(on ? 0 : counters.hints);
}

void GG_GAMEPLAY::StartHintFlight(const GG_ELEMENT& cell) {
    // The process hands the cell it will open on arrival; the flight keeps it.
    hintFly.Start(const_cast<GG_ELEMENT&>(cell), *effects, {this, &GG_GAMEPLAY::HintFlightArrived});
}

void GG_GAMEPLAY::HintFlightArrived(void* scene, GG_ELEMENT* cell) {
    auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    self.hintFly.Arrive();
    self.process.HintArrived(*cell);
}

void GG_GAMEPLAY::HintUsed() {
    if (player != nullptr) {
        player->statistics.recordHint();
        shell_.TestTrophy("pc_tr_hint_use", static_cast<int>(player->statistics.hintUse));
    }
    for (cControlDelegate* listener : controls.listeners) {
        listener->OnHintUsed();
    }
}

void GG_GAMEPLAY::PlaySound(std::string_view name) {
    playAudible(kSoundsGroup, name);
}

}  // namespace game
