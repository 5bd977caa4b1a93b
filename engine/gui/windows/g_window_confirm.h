// G_WINDOW_CONFIRM: a question with up to three answers ("yes" id 3, "no"
// id 4, a third id 5). It reports the answer (1, -1, 0) and whether it was
// "yes" to the game's callbacks, then closes itself. The question text
// (wide label id 2) is a printf-style format filled by formatMessage; the
// label's first text stays the format for every later call.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/gui/windows/g_window.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/runtime/wide_format.h"

namespace TAV {

inline constexpr int kConfirmMessageId = 2;
inline constexpr int kConfirmYesId = 3;
inline constexpr int kConfirmNoId = 4;
inline constexpr int kConfirmThirdId = 5;

inline constexpr int kAnswerYes = 1;
inline constexpr int kAnswerNo = -1;
inline constexpr int kAnswerThird = 0;

// Wide characters a filled question may hold, terminator included.
inline constexpr size_t kConfirmMessageCapacity = 512;

class G_WINDOW_CONFIRM : public G_WINDOW {
public:
    explicit G_WINDOW_CONFIRM(pugi::xml_node description);

    int onControlEvent(int id) override;

    template <typename... Arguments>
    void formatMessage(const Arguments&... arguments) {
        const std::array<WideFormatArgument, sizeof...(Arguments)> list{WideFormatArgument(arguments)...};
        formatMessageArguments(list);
    }
    void formatMessageArguments(std::span<const WideFormatArgument> arguments);

    UserCallback<void(bool)> resultCallback;
    UserCallback<void(int)> answerCallback;
    TC_GUI_WLABEL* messageLabel = nullptr;
    std::u16string messageFormat;
};

}  // namespace TAV
