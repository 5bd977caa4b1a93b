// gStoreItem: one thing the shop sells, read from the edition's store file.
// An item raises one profile counter to its value; nested items are further
// tiers offered once the counter has reached the outer item's value.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace TAV {

class gStoreItem {
public:
    // Fills the fields from an "item" element and its nested "item" elements;
    // missing attributes leave "", 0 or false.
    void readXml(pugi::xml_node element);

    // True when this item is offered for `name` at `currentCount`.
    bool answers(std::string_view itemName, int currentCount) const;
    // This item or, depth-first, the first of its tiers that answers.
    const gStoreItem* find(std::string_view itemName, int currentCount) const;

    bool endless = false;
    int price = 0;
    int value = 0;
    std::string name;
    std::string annotation;
    std::string image;
    std::string InAppKey;
    std::vector<std::unique_ptr<gStoreItem>> children;
};

// Reads `first` and every element after it as items, appending to `items`.
void readStoreItems(pugi::xml_node first, std::vector<std::unique_ptr<gStoreItem>>& items);

}  // namespace TAV
