// The store catalogue: reading the top-level items and the tier search.
#include "engine/player/g_store_item_list.h"

#include "engine/resources/xml_values.h"

namespace TAV {

int gStoreItemList::read(pugi::xml_node root) {
    items_.clear();
    readStoreItems(childByName(root, "item"), items_);
    return 1;
}

const gStoreItem* gStoreItemList::find(std::string_view name, int currentCount) const {
    for (const auto& item : items_) {
        if (const gStoreItem* found = item->find(name, currentCount)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace TAV
