// G_WINDOW_EDITBOX: the entry's limits, judging the text and the outcome.
#include "engine/gui/windows/g_window_editbox.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

// Each control is looked up by id in the built form and cast to its kind. A missing control, or
// one of another kind, leaves the pointer null, and every method below checks it before use.
G_WINDOW_EDITBOX::G_WINDOW_EDITBOX(pugi::xml_node description)
    : G_WINDOW(description),
      entry(dynamic_cast<TC_GUI_LINEBOX*>(findById(kEditBoxEntryId))),
      okButton(dynamic_cast<TC_GUI_BUTTON5*>(findById(kEditBoxOkId))),
      hintLabel(dynamic_cast<TC_GUI_WLABEL*>(findById(kEditBoxHintId))) {
    if (entry != nullptr) {
        // Forbidden characters never reach the text, so the validator and the result callback only
        // ever see text without them.
        entry->forbidden = kEditBoxForbiddenCharacters;
    }
    readSettings(childByName(description, "SETTINGS"));
}

void G_WINDOW_EDITBOX::readSettings(pugi::xml_node settings) {
    parseColorHex(readText(settings.attribute("text_color")), textColor);
    parseColorHex(readText(settings.attribute("text_color_error")), errorColor);
}

// Each opening starts from an empty entry in the normal colour with the caret at its start, so red
// text refused last time does not carry over. setOk(false) then disables OK, and with nothing
// typed the hint stays hidden.
void G_WINDOW_EDITBOX::onBeforeShow() {
    if (entry != nullptr) {
        entry->color = textColor;
        entry->text.clear();
        entry->caret = 0;
    }
    setOk(false);
}

void G_WINDOW_EDITBOX::onShown() {
    // Typing goes to the entry at once, without a click into it.
    if (entry != nullptr) {
        entry->setActive(true);
    }
}

// The base class handles the key first, so the text is judged after the released key has changed
// it. Every key release triggers a new judgement, not only typing keys.
int G_WINDOW_EDITBOX::onRelease(int key) {
    const int result = G_WINDOW::onRelease(key);
    judgeText();
    return result;
}

// Empty text disables OK without calling the validator. For example, if the validator refuses
// "ab", OK is disabled, the text turns to the error colour and the hint appears.
void G_WINDOW_EDITBOX::judgeText() {
    if (entry == nullptr || entry->text.empty()) {
        setOk(false);
        return;
    }
    if (!validator.isSet()) {
        setOk(true);
        return;
    }
    const bool accepted = validator(entry->text);
    setOk(accepted);
    entry->color = accepted ? textColor : errorColor;
}

// The hint is hidden first and shown again only for typed, refused text. Without an OK button the
// hint is left untouched as well.
void G_WINDOW_EDITBOX::setOk(bool ok) {
    if (okButton == nullptr) {
        return;
    }
    if (hintLabel != nullptr) {
        hintLabel->setVisible(false);
    }
    // A disabled-looking button never becomes hovered, so it cannot be clicked.
    okButton->setState(ok ? kButtonNormal : kButtonDisabled);
    const bool typed = entry != nullptr && !entry->text.empty();
    if (hintLabel != nullptr && typed && !ok) {
        hintLabel->setVisible(true);
    }
}

// Ids other than OK and cancel return 0 and change nothing. Either button reports once, closes
// with the normal way out and returns 1.
int G_WINDOW_EDITBOX::onControlEvent(int id) {
    bool ok = false;
    switch (id) {
        case kEditBoxOkId:
            ok = true;
            break;
        case kEditBoxCancelId:
            ok = false;
            break;
        default:
            return 0;
    }
    if (resultCallback.isSet()) {
        // Cancel still passes the typed text along. Without an entry the callback receives an
        // empty text.
        resultCallback(ok, entry != nullptr ? entry->text : std::u16string());
    }
    hide(false);
    return 1;
}

}  // namespace TAV
