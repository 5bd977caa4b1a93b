// GG_PAGE_ITEM: the game's own item of the level pages: a background whose
// picture strip holds three looks (locked, open, current), an optional
// picture over it and an optional text. It answers the grid's item
// messages itself and is clicked by a left-button release over its
// background.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/windows/g_pages_item.h"
#include "engine/render/font_catalogue.h"
#include "engine/render/g_sprite.h"
#include "engine/runtime/ts_point.h"

namespace game {

// The item messages beyond the grid's own.
inline constexpr int kItemMessageSetLook = 52;
inline constexpr int kItemMessageReserved = 53;
// The looks, as columns of the background's strip.
inline constexpr int kPageItemLooks = 3;

class GG_PAGE_ITEM : public TAV::G_PAGES_ITEM {
public:
    GG_PAGE_ITEM(pugi::xml_node element, int32_t itemTag);

    int message(int code, int a, int b, int c, void* data) override;
    int getWidth() override;
    int getHeight() override;
    void loadResources() override;
    void releaseResources() override;
    void draw() override;
    int onRelease(int key) override;
    virtual void setLook(int newLook);
    virtual bool hitTest() const;

    int look = 0;
    std::unique_ptr<TAV::G_SPRITE> background;
    std::unique_ptr<TAV::G_SPRITE> picture;
    std::u16string text;
    TAV::TS_POINT textOffset{};
    TAV::TC_FONT* font = nullptr;
    TAV::FontReference fontReference;

protected:
    // The background's world position plus an offset.
    TAV::TS_TRANSFORM placeAt(TAV::TS_POINT offset) const;
    // White text centred by `alignment`, with the item's font or its reference.
    void drawText(const char16_t* format, int value, const std::u16string& wide, int alignment) const;

private:
    void readFonts(pugi::xml_node element);
};

}  // namespace game
