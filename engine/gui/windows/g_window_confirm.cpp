// G_WINDOW_CONFIRM: the three answers and the question's format.
#include "engine/gui/windows/g_window_confirm.h"

#include <array>

namespace TAV {

G_WINDOW_CONFIRM::G_WINDOW_CONFIRM(pugi::xml_node description)
    : G_WINDOW(description), messageLabel(dynamic_cast<TC_GUI_WLABEL*>(findById(kConfirmMessageId))) {}

int G_WINDOW_CONFIRM::onControlEvent(int id) {
    int answer = kAnswerThird;
    switch (id) {
        case kConfirmYesId:
            answer = kAnswerYes;
            break;
        case kConfirmNoId:
            answer = kAnswerNo;
            break;
        case kConfirmThirdId:
            answer = kAnswerThird;
            break;
        default:
            return 0;
    }
    callIfSet(resultCallback, answer == kAnswerYes);
    callIfSet(answerCallback, answer);
    hide(false);
    return 1;
}

void G_WINDOW_CONFIRM::formatMessageArguments(std::span<const WideFormatArgument> arguments) {
    if (messageLabel == nullptr) {
        return;
    }
    // The description's (localised) text is the format for good: a filled
    // text must never become the format of the next call.
    if (messageFormat.empty()) {
        messageFormat = messageLabel->text;
    }
    std::array<char16_t, kConfirmMessageCapacity> filled{};
    wideFormatArguments(filled.data(), filled.size(), messageFormat.c_str(), arguments);
    messageLabel->text = filled.data();
}

}  // namespace TAV
