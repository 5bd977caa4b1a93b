// TC_GUI_LISTBOX: rows of text over a panel; a press picks a row, the arrow
// keys move the selection while the pointer is over the list. It does not
// scroll: only the first visibleCount rows are drawn.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_gui_panel.h"
#include "engine/render/tc_font.h"

namespace TAV {

inline constexpr int kDefaultVisibleRows = 3;
inline constexpr int kUnlimitedDrawRows = 99999;

class TC_GUI_LISTBOX : public TC_GUI_OBJECT {
public:
    struct Textures {
        std::string highlight;  // "LIST_TEXTURE"
        std::string panel;      // "PANEL_TEXTURE"
        std::string slider;     // "SLIDER12_TEXTURE", kept only
        std::string fontDescription;
        std::string fontPage;
    };

    TC_GUI_LISTBOX(int controlId, const Textures& textures);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;
    void draw() override;
    void setSize(int width, int height) override;
    float getWidth() const override { return panel->getWidth(); }
    float getHeight() const override { return panel->getHeight(); }
    TC_TEXTURE* getTexture() const override { return panel->getTexture(); }
    void acquireResources() override;
    void releaseResources() override;

    // Ignored once maxItems rows exist.
    void addItem(const std::string& utf8Text);
    // Null when nothing is selected or the selection is past the rows.
    const std::u16string* getSelectedText() const;
    std::u16string getFirstText() const;
    // Selects the last row equal to the text; unchanged when none is.
    void selectText(const std::u16string& rowText);
    void setTextColour(TS_COLOR colour);
    // Sets the row texture and the drawn row count together (0: no limit).
    void setRowTexture(const std::string& textureName, int drawCount);

    std::vector<std::u16string> items;
    uint32_t maxItems = UINT32_MAX;
    int selected = 0;
    int visibleCount = kDefaultVisibleRows;
    int rowHeight = 0;
    int textIndentDivisor = 20;
    int leftMargin = 0;
    int upperMargin = 0;
    TS_COLOR textColour{0xFF000000u};
    TS_COLOR selectedColour{0xFF000000u};
    std::unique_ptr<TC_GUI_PANEL> panel;
    std::unique_ptr<TC_MESH> highlightMesh;
    std::unique_ptr<TC_MESH> rowMesh;
    std::unique_ptr<TC_FONT> font;
    TC_HIT_AREA hitArea;
    std::string sliderTextureName;
    float sliderDistance = 1.5f;

private:
    int lastRow() const { return static_cast<int>(items.size()) - 1; }
    void drawRow(int row, float panelWidth, float panelHeight, const TS_TRANSFORM& panelWorld);

    GuiTexture highlightTexture_;
    GuiTexture rowTexture_;
    GuiTexture fontTexture_;
    std::string fontName_;
};

}  // namespace TAV
