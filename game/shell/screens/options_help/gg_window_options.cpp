// GG_WINDOW_OPTIONS: showing, applying, keeping and restoring the options.
#include "game/shell/screens/options_help/gg_window_options.h"

#include "engine/gui/controls/tc_gui_checkbox_interface.h"
#include "engine/gui/controls/tc_gui_simple_slider.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/runtime/tc_window.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/options_help/language_options.h"
#include "game/shell/screens/options_help/options_values.h"

namespace game {

namespace {

// The starting slider position before any profile's volumes are shown.
constexpr float kSliderMiddle = 0.5f;

// The credits window's click handler: only its close id hides the window, and other clicks do
// nothing.
void hideCredits(void* creditsWindow, int id) {
    if (id == kCreditsCloseId) {
        static_cast<TAV::G_WINDOW*>(creditsWindow)->hide(false);
    }
}

void openCredits() {
    if (TAV::G_WINDOW* credits = gGAME->screens().openWindow("Credits", false)) {
        credits->controlClicked = {&hideCredits, credits};
    }
}

// A reference into the startup configuration, so apply and cancel write the flag there directly.
bool& fullscreenFlag() {
    return gGAME->configuration.startup.fullscreen;
}

// The player's own choice, else the language the game runs in.
std::string chosenLanguage() {
    const StartupSettings& startup = gGAME->configuration.startup;
    // An empty playerLanguage means the player never chose one; then the running language is
    // shown.
    return startup.playerLanguage.empty() ? startup.language : startup.playerLanguage;
}

}  // namespace

// Defaults for before any profile: sliders in the middle, fullscreen unchecked, cursor checked.
// onBeforeShow replaces them with the profile's values.
GG_WINDOW_OPTIONS::GG_WINDOW_OPTIONS(pugi::xml_node description) : G_WINDOW(description) {
    for (int id : {kOptionsSoundId, kOptionsMusicId}) {
        if (TAV::TC_GUI_SIMPLE_SLIDER* found = slider(id)) {
            found->setValue(kSliderMiddle);
        }
    }
    if (TAV::TC_GUI_CHECKBOX_INTERFACE* fullscreen = checkBox(kOptionsFullscreenId)) {
        fullscreen->setChecked(false, true);
    }
    if (TAV::TC_GUI_CHECKBOX_INTERFACE* cursor = checkBox(kOptionsCursorId)) {
        cursor->setChecked(true, true);
    }
}

TAV::TC_GUI_SIMPLE_SLIDER* GG_WINDOW_OPTIONS::slider(int id) const {
    return dynamic_cast<TAV::TC_GUI_SIMPLE_SLIDER*>(findById(id));
}

TAV::TC_GUI_CHECKBOX_INTERFACE* GG_WINDOW_OPTIONS::checkBox(int id) const {
    return dynamic_cast<TAV::TC_GUI_CHECKBOX_INTERFACE*>(findById(id));
}

void GG_WINDOW_OPTIONS::onBeforeShow() {
    // Without a current profile nothing is backed up; apply then does nothing, and cancel only
    // hides.
    profile = gGAME->profiles().current();
    if (profile == nullptr) {
        return;
    }
    // A full copy of the profile is taken on each showing, but cancel restores only the cursor and
    // the volumes from it.
    backup = std::make_unique<GG_PLAYER>(*profile);
    fullscreenBefore = fullscreenFlag();
    if (TAV::TC_GUI_SIMPLE_SLIDER* music = slider(kOptionsMusicId)) {
        // Volumes are stored as floats but pass through int for the slider mapping.
        music->setValue(sliderFromVolume(static_cast<int>(profile->music_volume)));
    }
    if (TAV::TC_GUI_SIMPLE_SLIDER* sound = slider(kOptionsSoundId)) {
        sound->setValue(sliderFromVolume(static_cast<int>(profile->sound_volume)));
    }
    if (TAV::TC_GUI_CHECKBOX_INTERFACE* cursor = checkBox(kOptionsCursorId)) {
        cursor->setChecked(profile->game_cursor, true);
    }
    const TAV::TS_POINT desktop = TAV::tcWINDOW != nullptr ? TAV::tcWINDOW->desktopSize() : TAV::TS_POINT{};
    // With no TC window the desktop size is 0x0. When fullscreen is not offered, both the checkbox
    // and its caption are hidden and disabled.
    const bool offered = fullscreenChoiceOffered(desktop.x, desktop.y);
    for (int id : {kOptionsFullscreenId, kOptionsFullscreenCaptionId}) {
        if (TAV::TC_GUI_OBJECT* control = findById(id)) {
            control->setEnabled(offered);
            control->setVisible(offered);
        }
    }
    // The checkbox takes the configured flag only when it is offered; apply skips it while it is
    // hidden.
    if (TAV::TC_GUI_CHECKBOX_INTERFACE* fullscreen = checkBox(kOptionsFullscreenId); fullscreen != nullptr && offered) {
        fullscreen->setChecked(fullscreenBefore, true);
    }
    languageChoice = chosenLanguage();
    showLanguage();
}

// The language takes effect at the next start: the running game keeps the
// strings, fonts and pictures it loaded, and the note says so.
void GG_WINDOW_OPTIONS::showLanguage() {
    if (auto* label = dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(kOptionsLanguageNameId))) {
        label->text = languageOwnName(languageChoice);
    }
    if (TAV::TC_GUI_OBJECT* note = findById(kOptionsLanguageNoteId)) {
        // The note shows whenever the chosen language differs from the running one, e.g. "de"
        // chosen while "en" runs.
        note->setVisible(languageChoice != gGAME->configuration.startup.language);
    }
}

// Writes only on a change. An unchanged choice leaves an empty playerLanguage empty, so the game
// keeps following the running language.
void GG_WINDOW_OPTIONS::keepLanguage() {
    if (languageChoice != chosenLanguage()) {
        gGAME->configuration.startup.playerLanguage = languageChoice;
    }
}

// Runs on every control change and slider drag while the window is open, then hands the profile to
// selectPlayer again.
void GG_WINDOW_OPTIONS::apply() {
    if (profile == nullptr) {
        return;
    }
    if (const TAV::TC_GUI_CHECKBOX_INTERFACE* cursor = checkBox(kOptionsCursorId)) {
        profile->game_cursor = cursor->isChecked();
    }
    // A hidden fullscreen checkbox is not read, so the configured flag stays as it was.
    if (const TAV::TC_GUI_CHECKBOX_INTERFACE* fullscreen = checkBox(kOptionsFullscreenId);
        fullscreen != nullptr && fullscreen->visible) {
        fullscreenFlag() = fullscreen->isChecked();
    }
    if (const TAV::TC_GUI_SIMPLE_SLIDER* music = slider(kOptionsMusicId)) {
        // The slider value is mapped back to an integer volume and stored as a float.
        profile->music_volume = static_cast<float>(volumeFromSlider(music->value));
    }
    if (const TAV::TC_GUI_SIMPLE_SLIDER* sound = slider(kOptionsSoundId)) {
        profile->sound_volume = static_cast<float>(volumeFromSlider(sound->value));
    }
    gGAME->selectPlayer(profile);
}

void GG_WINDOW_OPTIONS::cancel() {
    // Restores the values from before this showing and passes the profile to selectPlayer again.
    // The language choice is not reset here, but only OK keeps it.
    if (profile != nullptr && backup != nullptr) {
        profile->game_cursor = backup->game_cursor;
        profile->music_volume = backup->music_volume;
        profile->sound_volume = backup->sound_volume;
        fullscreenFlag() = fullscreenBefore;
        gGAME->selectPlayer(profile);
    }
    hide(false);
}

int GG_WINDOW_OPTIONS::onPointerMove() {
    // The base handling runs first; afterwards the window's last event decides whether a volume
    // slider was dragged.
    const int result = G_WINDOW::onPointerMove();
    const bool sliderDragged = lastEvent != nullptr && lastEvent->event == TAV::kGuiEventDragged &&
                               (lastEvent->id == kOptionsSoundId || lastEvent->id == kOptionsMusicId);
    // A dragged volume slider applies on each move rather than waiting for its control event.
    if (sliderDragged) {
        apply();
    }
    return result;
}

int GG_WINDOW_OPTIONS::onControlEvent(int id) {
    switch (id) {
        case kOptionsOkId:
            // The values were already applied on each change; OK keeps the language for the next
            // start and saves all profiles.
            keepLanguage();
            gGAME->profiles().saveAll();
            hide(false);
            return 1;
        case kOptionsCancelId:
            cancel();
            return 1;
        case kOptionsHelpId:
            gGAME->screens().openWindow("Help", false);
            return 1;
        case kOptionsCreditsId:
            openCredits();
            return 1;
        case kOptionsLanguageId:
            // Cycles through the list: with {"de","en","fr"} and "fr" chosen the next is "de", and
            // a choice not in the list also goes to the first.
            languageChoice = nextLanguage(shippedLanguages(), languageChoice);
            showLanguage();
            return 1;
        case kOptionsFullscreenId:
        case kOptionsCursorId:
        case kOptionsSoundId:
        case kOptionsMusicId:
            // Each of these applies every control's current value, not only the clicked one.
            apply();
            return 1;
        default:
            return 0;
    }
}

}  // namespace game
