// G_WINDOW_EDITBOX: asks for one line of text, such as a player's name. The
// entry (line box id 2) never takes the characters a name must not hold;
// the game's validator judges each text, which is painted in the error
// colour and keeps OK (button id 3) disabled while refused, with an optional
// hint (wide label id 5). OK or cancel (id 4) reports the outcome and closes.
#pragma once

#include <string>
#include <string_view>

#include "engine/gui/windows/g_window.h"
#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_linebox.h"
#include "engine/gui/controls/tc_gui_wlabel.h"

namespace TAV {

inline constexpr int kEditBoxEntryId = 2;
inline constexpr int kEditBoxOkId = 3;
inline constexpr int kEditBoxCancelId = 4;
inline constexpr int kEditBoxHintId = 5;

// Characters a typed name never holds: a space, a backslash and punctuation.
inline constexpr std::u16string_view kEditBoxForbiddenCharacters = u" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:";
static_assert(kEditBoxForbiddenCharacters.size() == 31);

inline constexpr TS_COLOR kEditBoxTextColor{0xFFFFFFFFu};
inline constexpr TS_COLOR kEditBoxErrorColor{0xFFFF0000u};

class G_WINDOW_EDITBOX : public G_WINDOW {
public:
    explicit G_WINDOW_EDITBOX(pugi::xml_node description);

    void onBeforeShow() override;
    void onShown() override;
    int onRelease(int key) override;
    int onControlEvent(int id) override;

    // Enables or disables OK; the hint shows while a typed text is refused.
    void setOk(bool ok);

    TC_GUI_LINEBOX* entry = nullptr;
    TC_GUI_BUTTON5* okButton = nullptr;
    TC_GUI_WLABEL* hintLabel = nullptr;
    TS_COLOR textColor = kEditBoxTextColor;
    TS_COLOR errorColor = kEditBoxErrorColor;
    // Judges a non-empty text; without one every non-empty text is accepted.
    UserCallback<bool(const std::u16string&)> validator;
    UserCallback<void(bool, const std::u16string&)> resultCallback;

private:
    void readSettings(pugi::xml_node settings);
    void judgeText();
};

}  // namespace TAV
