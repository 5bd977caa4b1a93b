// TC_GUI_LINEBOX: focus, editing keys, caret blink and drawing.
#include "engine/gui/controls/tc_gui_linebox.h"

#include "engine/gui/reader/gui_font_loader.h"
#include "engine/render/text_layout.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"

namespace TAV {

namespace {

// Tab is rejected by accepts, so it never enters the text.
constexpr char16_t kTab = u'\t';
constexpr char16_t kCaretGlyph[] = u"|";
// The caret glyph is shifted left by this many pixels to sit between characters.
constexpr float kCaretOffset = 2.0f;
enum Inset : int { kLeft, kTop, kRight, kBottom };

}  // namespace

TC_GUI_LINEBOX::TC_GUI_LINEBOX(int controlId, std::string boxTextureName, std::string fontDescriptionName,
                               std::string fontTextureName)
    : TC_GUI_OBJECT(controlId),
      fontName_(std::move(fontDescriptionName)),
      boxTexture_(std::move(boxTextureName)),
      fontTexture_(std::move(fontTextureName)) {
    kind = kGuiKindLineBox;
}

TS_GUI_EVENT* TC_GUI_LINEBOX::onPress() {
    if (boxMesh == nullptr || tcINPUT == nullptr) {
        return nullptr;
    }
    if (leftButtonPressed()) {
        // Every left press decides focus again: a press inside the typing area focuses the box and
        // a press outside drops the focus.
        active = typingArea.contains(pointerX, pointerY);
        return active ? emit(kGuiEventPressed) : nullptr;
    }
    if (!active) {
        return nullptr;
    }
    return handleKey(tcINPUT->lastKey(), tcINPUT->typedCharacter());
}

TS_GUI_EVENT* TC_GUI_LINEBOX::handleKey(int key, char16_t typed) {
    if (key != 0) {
        // Any key restarts the blink with the caret shown, so the caret stays visible while
        // typing.
        blinkTimer = blinkTime;
        caretVisible = true;
    }
    const int length = static_cast<int>(text.size());
    if (key == kKeyBackspace) {
        if (caret > 0) {
            // Removes the character before the caret and moves the caret back onto the gap.
            text.erase(static_cast<size_t>(--caret), 1);
        }
    } else if (key == kKeyArrowLeft) {
        caret = caret > 0 ? caret - 1 : 0;
    } else if (key == kKeyArrowRight) {
        caret = caret < length ? caret + 1 : length;
    } else if (key == kKeyDelete) {
        if (caret < length) {
            text.erase(static_cast<size_t>(caret), 1);
        }
    } else if (accepts(key, typed)) {
        // The character is inserted at the caret and the caret moves past it; only insertion emits
        // a change event, while deletions and caret moves return nullptr.
        text.insert(static_cast<size_t>(caret++), 1, typed);
        return emit(kGuiEventChanged);
    }
    return nullptr;
}

bool TC_GUI_LINEBOX::accepts(int key, char16_t typed) const {
    // Rejects when there is no typed character, a tab, or a control key.
    if (typed == 0 || typed == kTab || TC_INPUT::isControlKey(key)) {
        return false;
    }
    if (static_cast<int>(text.size()) >= maxLength || forbidden.find(typed) != std::u16string::npos) {
        return false;
    }
    const int width = font->lineWidth(text);
    if (width >= maxPixels) {
        return false;
    }
    const FontGlyph* glyph = font->findGlyph(typed);
    const int advance = glyph != nullptr ? glyph->xadvance : 0;
    // Needs room for twice the glyph's advance plus letter spacing; with a text width of 100, an
    // advance of 8 and spacing of 1, the typing width must exceed 118.
    return typingWidth() > static_cast<float>(width + 2 * (advance + font->letterSpacing()));
}

TS_GUI_EVENT* TC_GUI_LINEBOX::update() {
    if (!active) {
        // An unfocused box hides its caret.
        caretVisible = false;
        return nullptr;
    }
    // Counts down by the frame time and flips the caret each time blinkTime runs out.
    blinkTimer -= frameDelta;
    if (blinkTimer <= 0.0f) {
        blinkTimer = blinkTime;
        caretVisible = !caretVisible;
    }
    return nullptr;
}

void TC_GUI_LINEBOX::draw() {
    if (boxMesh == nullptr) {
        return;
    }
    boxMesh->drawMesh();
    font->setColor(color);
    const TS_TRANSFORM world = textFrame_.world();
    TS_TRANSFORM pen = world;
    // Shifts the pen by an offset that depends on the alignment and the current text width.
    pen.position.x += static_cast<float>(wideLineOffsetX(alignment, font->lineWidth(text)));
    font->drawWideText(pen, kHotSpotMiddleLeft, u"%s", text);
    if (caretVisible) {
        // The caret goes after the text before it, so with the caret at 3 it moves by the width of
        // the first three characters minus kCaretOffset.
        pen.position.x +=
            static_cast<float>(font->lineWidth(std::u16string_view(text).substr(0, caret))) - kCaretOffset;
        font->drawWideText(pen, kHotSpotMiddleLeft, kCaretGlyph);
    }
}

int TC_GUI_LINEBOX::setText(const std::u16string& newText) {
    // Refused before the font and mesh are built; the length is counted in UTF-16 units, as
    // maxLength is.
    if (font == nullptr || boxMesh == nullptr || static_cast<int>(newText.size()) > maxLength) {
        return -1;
    }
    const int width = font->lineWidth(newText);
    if (static_cast<float>(width) > typingWidth() || width > maxPixels) {
        return -1;
    }
    text = newText;
    caret = 0;
    return 1;
}

void TC_GUI_LINEBOX::setAlignment(int hotSpot) {
    if (font == nullptr || !isValidHotSpot(hotSpot)) {
        return;
    }
    // The text frame sits at the left or right edge of the typing area, offset by half the letter
    // spacing; with a typing width of 200 and a spacing of 2, left gives -99 and right gives 101.
    const float indent = static_cast<float>(font->letterSpacing());
    const int column = hotSpotColumn(hotSpot);
    if (column == 0) {
        textFrame_.position.x = indent / 2.0f - typingWidth() / 2.0f;
        alignment = kHotSpotMiddleLeft;
    } else if (column == 2) {
        textFrame_.position.x = indent / 2.0f + typingWidth() / 2.0f;
        alignment = kHotSpotMiddleRight;
    } else {
        textFrame_.position.x = 0.0f;
        alignment = kHotSpotCenter;
    }
}

void TC_GUI_LINEBOX::setInsets(float left, float top, float right, float bottom) {
    insets = {left, top, right, bottom};
    // Before the box is built the insets are only stored; acquireResources lays out the typing
    // area with them.
    if (boxMesh != nullptr) {
        layoutTypingArea();
        // Alignment is applied again because the typing width may have changed.
        setAlignment(alignment);
    }
}

void TC_GUI_LINEBOX::setBlinkTime(float seconds) {
    blinkTime = seconds;
    blinkTimer = seconds;
    caretVisible = true;
}

void TC_GUI_LINEBOX::layoutTypingArea() {
    // A 120×40 box with insets of 4 on every side gives a typing area of 112×32.
    const float width = boxMesh->quadWidth() - insets[kLeft] - insets[kRight];
    const float height = boxMesh->quadHeight() - insets[kTop] - insets[kBottom];
    areaFrame_.parent = boxMesh->transform();
    // Unequal insets shift the area's centre by half their difference; equal insets keep it
    // centred.
    areaFrame_.setPosition((insets[kLeft] - insets[kRight]) / 2.0f, (insets[kTop] - insets[kBottom]) / 2.0f);
    areaFrame_.pivot = {width / 2.0f, height / 2.0f, 0.0f};
    typingArea = TC_HIT_AREA(kHitRectangle, width, height, &areaFrame_);
    textFrame_.parent = &areaFrame_;
}

float TC_GUI_LINEBOX::getWidth() const {
    return builtWidth(boxMesh.get());
}

float TC_GUI_LINEBOX::getHeight() const {
    return builtHeight(boxMesh.get());
}

TC_TEXTURE* TC_GUI_LINEBOX::getTexture() const {
    return builtTexture(boxMesh.get());
}

void TC_GUI_LINEBOX::acquireResources() {
    TC_TEXTURE* box = boxTexture_.acquire();
    TC_TEXTURE* page = fontTexture_.acquire();
    // A later acquire only rebinds the textures onto the existing mesh and font.
    if (boxMesh != nullptr) {
        boxMesh->setMeshTexture(box);
        font->setTexture(page);
        return;
    }
    // The first acquire builds the font, the box mesh and the typing area, and starts with left
    // alignment.
    font = loadControlFont(fontName_, page, kFontBufferCapacity);
    font->setColor(color);
    const TS_POINT size = boxTexture_.size();
    boxMesh =
        makeQuadMesh(boxTexture_, static_cast<float>(size.x), static_cast<float>(size.y), &transform, kHotSpotCenter);
    layoutTypingArea();
    setAlignment(kHotSpotMiddleLeft);
}

void TC_GUI_LINEBOX::releaseResources() {
    boxTexture_.release();
    fontTexture_.release();
    if (boxMesh != nullptr) {
        // The mesh and font are kept and moved to the default texture, so draw can still run after
        // a release.
        boxMesh->setMeshTexture(rendererDefaultTexture());
        font->setTexture(rendererDefaultTexture());
    }
}

}  // namespace TAV
