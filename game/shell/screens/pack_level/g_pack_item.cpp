// gPackItem: showing a pack's state.
#include "game/shell/screens/pack_level/g_pack_item.h"

#include "engine/resources/xml_values.h"

namespace game {

gPackItem::gPackItem(pugi::xml_node element, int32_t itemTag, int pack)
    : FormPageItem(element, itemTag), packId(pack), key(TAV::readText(element.attribute("key"))) {}

void gPackItem::refresh(const PackItemState& state, const std::u16string& starsText, const std::u16string& numberText) {
    open = state.open;
    // The looks first: showing a control shows everything inside it, and the
    // markers may lie inside the open look.
    show(kPackOpenLookId, state.open);
    show(kPackClosedLookId, !state.open);
    show(kPackNewestMarkerId, state.newestOpen);
    show(kPackNewMarkerId, !state.played);
    show(kPackStarsTextId, state.open);
    show(kPackNumberTextId, !state.open);
    if (state.open) {
        setLabel(kPackStarsTextId, starsText);
    } else {
        setLabel(kPackNumberTextId, numberText);
    }
}

}  // namespace game
