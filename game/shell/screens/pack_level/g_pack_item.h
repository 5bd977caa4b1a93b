// gPackItem: one pack on the pack pages: open or closed look, the stars
// earned or needed, the marker of the newest open pack and the "new" marker
// of a pack never played.
#pragma once

#include <string>

#include "game/shell/screens/common/form_page_item.h"
#include "game/shell/screens/pack_level/pack_item_state.h"

namespace game {

// Controls of a pack item by id.
inline constexpr int kPackNewestMarkerId = 1;
inline constexpr int kPackClosedLookId = 2;
inline constexpr int kPackNumberTextId = 3;
inline constexpr int kPackOpenLookId = 4;
inline constexpr int kPackStarsTextId = 5;
inline constexpr int kPackNewMarkerId = 7;

class gPackItem : public FormPageItem {
public:
    gPackItem(pugi::xml_node element, int32_t itemTag, int packId);

    // The looks of `state`, with the pack's texts.
    void refresh(const PackItemState& state, const std::u16string& starsText, const std::u16string& numberText);

    int packId;
    std::string key;
    bool open = false;
};

}  // namespace game
