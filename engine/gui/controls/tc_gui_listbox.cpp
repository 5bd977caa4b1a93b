// TC_GUI_LISTBOX: selection by pointer and arrows, and the row drawing.
#include "engine/gui/controls/tc_gui_listbox.h"

#include <algorithm>

#include "engine/gui/reader/gui_font_loader.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/utf.h"

namespace TAV {

namespace {

constexpr int kPanelId = 1;

}  // namespace

// Linked to the panel by hand, parent and transform, without joining children, so setVisible,
// setActive and setEnabled do not reach it; draw below draws it.
TC_GUI_LISTBOX::TC_GUI_LISTBOX(int controlId, const Textures& textures)
    : TC_GUI_OBJECT(controlId),
      panel(std::make_unique<TC_GUI_PANEL>(kPanelId, textures.panel)),
      sliderTextureName(textures.slider),
      highlightTexture_(textures.highlight),
      fontTexture_(textures.fontPage),
      fontName_(textures.fontDescription) {
    kind = kGuiKindListBox;
    panel->movable = false;
    panel->parent = this;
    panel->transform.parent = &transform;
}

TS_GUI_EVENT* TC_GUI_LISTBOX::onPointerMove() {
    if (font != nullptr) {
        // Being over the list is what lets onRelease move the selection with the arrow keys.
        active = hitArea.contains(pointerX, pointerY);
    }
    return nullptr;
}

TS_GUI_EVENT* TC_GUI_LISTBOX::onPress() {
    // rowHeight is 0 when setSize's visibleCount exceeds the height; the check keeps the division
    // below off zero.
    if (font == nullptr || !active || !leftButtonPressed() || !hitArea.contains(pointerX, pointerY) || rowHeight <= 0) {
        return nullptr;
    }
    // Pointer distance from the panel's top, y growing downward: panel 90 high, pointer 20 below
    // centre gives 65, and 65 / 30 selects row 2.
    const float offset = panel->getHeight() * 0.5f + (pointerY - transform.world().position.y);
    // A press below the last item selects the last one, and an empty list selects row 0.
    selected = std::min(static_cast<int>(offset / static_cast<float>(rowHeight)), std::max(lastRow(), 0));
    return emit(kGuiEventPressed);
}

TS_GUI_EVENT* TC_GUI_LISTBOX::onRelease() {
    if (font == nullptr || !active || tcINPUT == nullptr) {
        return nullptr;
    }
    if (tcINPUT->released(kKeyArrowDown)) {
        // Down stops at the last row and pulls back a selection past it; on an empty list both
        // keys give 0. No event is emitted.
        selected = selected >= lastRow() ? std::max(lastRow(), 0) : selected + 1;
    } else if (tcINPUT->released(kKeyArrowUp)) {
        selected = std::max(selected - 1, 0);
    }
    return nullptr;
}

void TC_GUI_LISTBOX::draw() {
    if (font == nullptr) {
        return;
    }
    panel->draw();
    const TS_TRANSFORM panelWorld = panel->transform.world();
    const float panelWidth = panel->getWidth();
    const float panelHeight = panel->getHeight();
    // No scrolling: with visibleCount 3 and five items only rows 0 to 2 are drawn, so a selection
    // of 4 is never highlighted.
    const int rows = std::min(visibleCount, static_cast<int>(items.size()));
    for (int row = 0; row < rows; ++row) {
        drawRow(row, panelWidth, panelHeight, panelWorld);
    }
}

void TC_GUI_LISTBOX::drawRow(int row, float panelWidth, float panelHeight, const TS_TRANSFORM& panelWorld) {
    const float height = static_cast<float>(rowHeight);
    // Row centre relative to the control: panel 90 high and rowHeight 30 give -30, 0 and 30.
    const float rowY = static_cast<float>(row) * height - panelHeight / 2.0f + height / 2.0f;
    if (rowMesh != nullptr) {
        rowMesh->transform()->setPosition(0.0f, rowY);
        rowMesh->drawMesh();
    }
    if (row == selected) {
        highlightMesh->transform()->setPosition(0.0f, rowY);
        highlightMesh->drawMesh();
    }
    font->setColor(row == selected ? selectedColour : textColour);
    TS_TRANSFORM pen;
    // Panel left edge moved in by width / textIndentDivisor plus leftMargin: width 200 and divisor
    // 20 put the text 10 pixels in.
    pen.position.x = panelWorld.position.x - panelWidth / 2.0f + panelWidth / static_cast<float>(textIndentDivisor) +
                     static_cast<float>(leftMargin);
    pen.position.y = static_cast<float>(row) * height + panelWorld.position.y -
                     (panelHeight / 2.0f - height / 2.0f + static_cast<float>(font->lineHeight()) / 2.0f) +
                     static_cast<float>(upperMargin);
    font->drawWideText(pen, kHotSpotUpperLeft, u"%s", items[static_cast<size_t>(row)]);
}

void TC_GUI_LISTBOX::setSize(int width, int height) {
    // Sizes given before acquireResources are dropped here because the meshes and font do not
    // exist yet.
    if (font == nullptr) {
        return;
    }
    hitArea.setRectangle(static_cast<float>(width), static_cast<float>(height));
    // Integer division: height 100 over 3 rows gives 33; with kUnlimitedDrawRows any smaller
    // height gives 0, so presses are ignored.
    rowHeight = visibleCount > 0 ? height / visibleCount : 0;
    panel->setSize(width, height);
    for (TC_MESH* mesh : {highlightMesh.get(), rowMesh.get()}) {
        if (mesh != nullptr) {
            mesh->resizeQuad(static_cast<float>(width), static_cast<float>(font->lineHeight()));
            mesh->setHotSpot(kHotSpotCenter);
        }
    }
}

void TC_GUI_LISTBOX::acquireResources() {
    panel->acquireResources();
    TC_TEXTURE* page = fontTexture_.acquire();
    TC_TEXTURE* highlight = highlightTexture_.acquire();
    TC_TEXTURE* row = rowTexture_.name.empty() ? nullptr : rowTexture_.acquire();
    // Later calls only rebind textures after releaseResources; the font and meshes made on the
    // first call are kept, so a row texture named afterwards is never built.
    if (font != nullptr) {
        font->setTexture(page);
        highlightMesh->setMeshTexture(highlight);
        if (rowMesh != nullptr) {
            rowMesh->setMeshTexture(row);
        }
        return;
    }
    rowHeight = visibleCount > 0 ? static_cast<int>(panel->getHeight() / static_cast<float>(visibleCount)) : 0;
    font = loadControlFont(fontName_, page, kFontBufferCapacity);
    if (row != nullptr) {
        const TS_POINT size = rowTexture_.size();
        rowMesh = std::make_unique<TC_MESH>();
        buildQuad(*rowMesh, row, static_cast<float>(size.x), static_cast<float>(size.y), &transform, kHotSpotCenter);
        // When a row texture exists its height replaces the share of the panel height computed
        // above.
        rowHeight = static_cast<int>(rowMesh->quadHeight());
    }
    const TS_POINT size = highlightTexture_.size();
    highlightMesh = std::make_unique<TC_MESH>();
    buildQuad(*highlightMesh, highlight, static_cast<float>(size.x), static_cast<float>(size.y), &transform,
              kHotSpotCenter);
    hitArea = TC_HIT_AREA(kHitRectangle, panel->getWidth(), panel->getHeight(), panel->mesh->transform());
}

void TC_GUI_LISTBOX::releaseResources() {
    panel->releaseResources();
    fontTexture_.release();
    highlightTexture_.release();
    rowTexture_.release();
    if (font != nullptr) {
        font->setTexture(rendererDefaultTexture());
        highlightMesh->setMeshTexture(rendererDefaultTexture());
        if (rowMesh != nullptr) {
            rowMesh->setMeshTexture(rendererDefaultTexture());
        }
    }
}

void TC_GUI_LISTBOX::addItem(const std::string& utf8Text) {
    if (items.size() < maxItems) {
        items.push_back(utf8ToUtf16(utf8Text));
    }
}

const std::u16string* TC_GUI_LISTBOX::getSelectedText() const {
    // selected is not adjusted when items change, so it is checked here; an empty list gives null.
    if (selected < 0 || selected > lastRow()) {
        return nullptr;
    }
    return &items[static_cast<size_t>(selected)];
}

std::u16string TC_GUI_LISTBOX::getFirstText() const {
    return items.empty() ? std::u16string() : items.front();
}

void TC_GUI_LISTBOX::selectText(const std::u16string& rowText) {
    // Searching from the end makes the last equal row win; an empty list skips the loop.
    for (int row = lastRow(); row >= 0; --row) {
        if (items[static_cast<size_t>(row)] == rowText) {
            selected = row;
            return;
        }
    }
}

void TC_GUI_LISTBOX::setTextColour(TS_COLOR colour) {
    textColour = colour;
    selectedColour = colour;
}

void TC_GUI_LISTBOX::setRowTexture(const std::string& textureName, int drawCount) {
    rowTexture_.name = textureName;
    // 0 maps to kUnlimitedDrawRows, which draw caps at the item count.
    visibleCount = drawCount == 0 ? kUnlimitedDrawRows : drawCount;
}

}  // namespace TAV
