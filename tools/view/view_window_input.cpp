// Input for picture-cross-view's window mode: a click on the first line box
// and typed keys, fed to the input service and routed through the window's
// passes as the game's message pump would.
#include <cmath>

#include "engine/gui/windows/g_window_manager.h"
#include "engine/gui/controls/tc_gui_linebox.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/utf.h"
#include "tools/view/view_window.h"

namespace view {

namespace {

using namespace TAV;

// A key with no meaning of its own, for characters that have no letter,
// digit or space key.
constexpr int kKeyOtherCharacter = 0xDF;

TC_GUI_LINEBOX* firstLineBox(const TC_GUI_OBJECT& control) {
    for (const std::unique_ptr<TC_GUI_OBJECT>& child : control.children) {
        if (auto* box = dynamic_cast<TC_GUI_LINEBOX*>(child.get())) {
            return box;
        }
        if (TC_GUI_LINEBOX* box = firstLineBox(*child)) {
            return box;
        }
    }
    return nullptr;
}

// The engine's key code (upper-case letters, digits) for a typed character.
int keyFor(char16_t character) {
    if (character >= u'a' && character <= u'z') {
        return character - u'a' + 'A';
    }
    if ((character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9') || character == u' ') {
        return character == u' ' ? kKeySpace : character;
    }
    return kKeyOtherCharacter;
}

// One key down and up, each in a frame of its own.
void strike(G_WINDOW_MANAGER& manager, int key, const std::u16string& typed) {
    tcINPUT->endUpdate();
    tcINPUT->keyDown(key, typed);
    manager.press(key);
    tcINPUT->endUpdate();
    tcINPUT->keyUp(key);
    manager.release(key);
}

}  // namespace

bool typeIntoFirstLineBox(G_WINDOW_MANAGER& manager, const G_WINDOW& window, const std::string& text) {
    TC_GUI_LINEBOX* box = firstLineBox(*window.form.root);
    if (box == nullptr) {
        return false;
    }
    const TS_TRANSFORM world = box->transform.world();
    tcINPUT->endUpdate();
    tcINPUT->mouseMove(static_cast<int>(std::lround(world.position.x)),
                       static_cast<int>(std::lround(world.position.y)));
    manager.pointerMove();
    strike(manager, kMouseLeft, {});
    for (const char16_t character : utf8ToUtf16(text)) {
        strike(manager, keyFor(character), std::u16string(1, character));
    }
    return true;
}

}  // namespace view
