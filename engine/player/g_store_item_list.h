// gStoreItemList: the shop's catalogue, the top-level store items of the
// edition's store file in file order (one game-wide instance).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/player/g_store_item.h"

namespace TAV {

class gStoreItemList {
public:
    // The root's first "item" child and every element after it become the
    // top-level items, replacing any read before. Always succeeds.
    int read(pugi::xml_node root);

    // The first item, in file order and depth-first through the tiers, that
    // is offered for `name` at `currentCount`; null when none is.
    const gStoreItem* find(std::string_view name, int currentCount) const;

    const std::vector<std::unique_ptr<gStoreItem>>& items() const { return items_; }

private:
    std::vector<std::unique_ptr<gStoreItem>> items_;
};

}  // namespace TAV
