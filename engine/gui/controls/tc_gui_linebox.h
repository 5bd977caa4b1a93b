// TC_GUI_LINEBOX: one line of text entry. A press inside the typing area
// focuses it; while focused it takes typed characters (within the length,
// pixel and forbidden-character limits), backspace, delete and the arrows,
// and blinks its caret.
#pragma once

#include <array>
#include <climits>
#include <memory>
#include <string>

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_gui_object.h"
#include "engine/gui/controls/tc_hit_area.h"
#include "engine/render/tc_font.h"

namespace TAV {

inline constexpr float kDefaultCaretBlinkSeconds = 0.5f;
inline constexpr float kDefaultTypingInset = 4.0f;

class TC_GUI_LINEBOX : public TC_GUI_OBJECT {
public:
    TC_GUI_LINEBOX(int controlId, std::string boxTextureName, std::string fontDescriptionName,
                   std::string fontTextureName);

    TS_GUI_EVENT* update() override;
    TS_GUI_EVENT* onPress() override;
    void draw() override;
    float getWidth() const override;
    float getHeight() const override;
    TC_TEXTURE* getTexture() const override;
    void acquireResources() override;
    void releaseResources() override;

    // 1 applied (caret to 0); -1 refused: not built yet, too long or too wide.
    int setText(const std::u16string& newText);
    const std::u16string& getText() const { return text; }
    // Hot spot 0..8: its column picks left, centre or right alignment.
    void setAlignment(int hotSpot);
    void setInsets(float left, float top, float right, float bottom);
    void setBlinkTime(float seconds);

    std::u16string text;
    int caret = 0;
    std::u16string forbidden;
    int maxLength = INT_MAX;
    int maxPixels = INT_MAX;
    float blinkTime = kDefaultCaretBlinkSeconds;
    float blinkTimer = kDefaultCaretBlinkSeconds;
    bool caretVisible = true;
    TS_COLOR color{0xFFFFFFFFu};
    std::array<float, 4> insets{kDefaultTypingInset, kDefaultTypingInset, kDefaultTypingInset, kDefaultTypingInset};
    int alignment = kHotSpotMiddleLeft;
    std::unique_ptr<TC_MESH> boxMesh;
    std::unique_ptr<TC_FONT> font;
    TC_HIT_AREA typingArea;

private:
    TS_GUI_EVENT* handleKey(int key, char16_t typed);
    bool accepts(int key, char16_t typed) const;
    void layoutTypingArea();
    float typingWidth() const { return typingArea.firstSize; }

    std::string fontName_;
    GuiTexture boxTexture_;
    GuiTexture fontTexture_;
    TS_TRANSFORM areaFrame_;
    TS_TRANSFORM textFrame_;
};

}  // namespace TAV
