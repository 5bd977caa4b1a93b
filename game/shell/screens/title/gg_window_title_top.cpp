// The greeting bar: greeting, change-player text, its highlight and click.
#include "game/shell/screens/title/gg_window_title_top.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/text_parse.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/title/profile_name_entry.h"

namespace game {

namespace {

// The hit rectangle's centre sits this share of the text's half height
// below the origin, where the glyphs' bodies lie.
constexpr float kHitCentreShare = 0.7f;

// Zero when the reference has no font, so offsets and hit boxes shrink instead of failing.
int lineHeightOf(const TAV::FontReference& reference) {
    return reference.font != nullptr ? reference.font->lineHeight() : 0;
}

// Opens the profile list; it is called at once or as the continuation after a first profile is
// made.
void openPlayers() {
    gGAME->screens().openWindow(kPlayersWindow, false);
}

}  // namespace

// The anchor control fixes where the texts start. Without it, textOrigin starts from (0, 0).
GG_WINDOW_TITLE_TOP::GG_WINDOW_TITLE_TOP(pugi::xml_node description) : G_WINDOW(description) {
    anchor = findById(kTitleTopAnchorId);
    readSettings(TAV::childByName(description, "SETTINGS"));
}

// A missing "shift" leaves the offset as it was. normalColor is taken from the medium font's
// colour, so it must follow the font load, and changeColor starts unlit.
void GG_WINDOW_TITLE_TOP::readSettings(pugi::xml_node settings) {
    TAV::parseColorHex(TAV::readText(settings.attribute("text_color_highlight")), highlightColor);
    const std::string_view shiftText = TAV::readText(settings.attribute("shift"));
    if (!shiftText.empty()) {
        TAV::parseVector2(shiftText, shift);
    }
    if (TAV::fontCatalogue != nullptr) {
        TAV::loadFontReference(TAV::childByName(settings, "font_med"), *TAV::fontCatalogue, fontMedium);
        TAV::loadFontReference(TAV::childByName(settings, "font_big"), *TAV::fontCatalogue, fontBig);
    }
    normalColor = fontMedium.color;
    changeColor = normalColor;
}

// The anchor's world position plus the shift. For example, an anchor at (100, 40) with shift (10,
// -5) gives (110, 35).
TAV::TS_VECTOR2 GG_WINDOW_TITLE_TOP::textOrigin() const {
    TAV::TS_VECTOR2 origin = anchor != nullptr ? anchor->transform.world().getPosition() : TAV::TS_VECTOR2{};
    return {origin.x + shift.x, origin.y + shift.y};
}

// Picks the greeting that carries the name when a profile is current, otherwise the plain greeting
// with the name cleared.
void GG_WINDOW_TITLE_TOP::onRefresh() {
    const GG_PLAYER* profile = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (gGAME == nullptr) {
        return;
    }
    greetingFormat = gGAME->text(profile != nullptr ? "label_hello_player_with_name" : "label_hello_player");
    playerName = profile != nullptr ? profile->nameWide() : std::u16string();
}

// Measures the change text once resources are loaded. Its half width is what the hit test uses.
void GG_WINDOW_TITLE_TOP::onResourcesLoaded() {
    if (gGAME == nullptr) {
        return;
    }
    changeText = gGAME->text("label_change_player");
    if (fontMedium.font != nullptr) {
        changeHalfWidth = fontMedium.font->lineWidth(changeText) / 2;
        changeHalfHeight = fontMedium.font->lineHeight() / 2;
    }
}

// The greeting is drawn at the origin with the name as its format argument. The change text goes
// one big-font line lower, in changeColor.
void GG_WINDOW_TITLE_TOP::draw() {
    G_WINDOW::draw();
    const TAV::TS_VECTOR2 origin = textOrigin();
    TAV::TS_TRANSFORM at;
    at.setPosition(origin.x, origin.y);
    if (fontBig.font != nullptr) {
        fontBig.font->setColor(fontBig.color);
        fontBig.font->drawWideText(at, fontBig.hotSpot, greetingFormat.c_str(), playerName);
    }
    if (fontMedium.font != nullptr) {
        at.offsetPosition(0.0f, static_cast<float>(lineHeightOf(fontBig)));
        fontMedium.font->setColor(changeColor);
        fontMedium.font->drawWideText(at, fontMedium.hotSpot, changeText.c_str());
    }
}

bool GG_WINDOW_TITLE_TOP::pointerOverChangeText() const {
    if (TAV::tcMOUSE_POSITION == nullptr) {
        return false;
    }
    const TAV::TS_VECTOR2 origin = textOrigin();
    const int w = changeHalfWidth;
    const int h = lineHeightOf(fontMedium) / 2;
    const float centre = origin.y + kHitCentreShare * static_cast<float>(h);
    const int left = static_cast<int>(origin.x - static_cast<float>(w));
    const int right = static_cast<int>(origin.x + static_cast<float>(w));
    const int top = static_cast<int>(centre - static_cast<float>(h));
    const int bottom = static_cast<int>(centre + static_cast<float>(h + lineHeightOf(fontBig)));
    const TAV::TS_POINT mouse = *TAV::tcMOUSE_POSITION;
    return mouse.x > left && mouse.x < right && mouse.y > top && mouse.y < bottom;
}

// The base handling runs first, then the colour follows the pointer. highlighted() compares
// changeColor with highlightColor, so this colour is the hover state.
int GG_WINDOW_TITLE_TOP::onPointerMove() {
    const int result = G_WINDOW::onPointerMove();
    changeColor = pointerOverChangeText() ? highlightColor : normalColor;
    return result;
}

// Dropping the highlight on deactivation keeps a later release from counting as a click.
void GG_WINDOW_TITLE_TOP::onDeactivated() {
    changeColor = normalColor;
}

// A left release while the text is lit is taken as a click on change-player. Any other release
// goes to the base window.
int GG_WINDOW_TITLE_TOP::onRelease(int key) {
    if (key == TAV::kMouseLeft && highlighted()) {
        onControlEvent(kTitleTopChangePlayerEvent);
        return TAV::kWindowInputTaken;
    }
    return G_WINDOW::onRelease(key);
}

// Accepts the event only while the text is lit. Without a current profile it first asks for one
// and opens the list once it is created.
int GG_WINDOW_TITLE_TOP::onControlEvent(int id) {
    if (id != kTitleTopChangePlayerEvent || !highlighted()) {
        return 0;
    }
    if (gGAME->profiles().current() != nullptr) {
        openPlayers();
    } else {
        askForFirstProfile(&openPlayers);
    }
    return 1;
}

}  // namespace game
