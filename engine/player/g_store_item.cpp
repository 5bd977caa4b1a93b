// Reading store items and finding the tier offered at a given count.
#include "engine/player/g_store_item.h"

#include "engine/resources/xml_values.h"

namespace TAV {

void gStoreItem::readXml(pugi::xml_node element) {
    endless = readBool(element.attribute("endless"), false);
    price = readInt(element.attribute("price"), 0);
    value = readInt(element.attribute("value"), 0);
    name = readText(element.attribute("name"));
    annotation = readText(element.attribute("annotation"));
    image = readText(element.attribute("image"));
    InAppKey = readText(element.attribute("InAppKey"));
    // Cleared so that reading an item again does not add its nested items twice.
    children.clear();
    readStoreItems(childByName(element, "item"), children);
}

// A tier answers while the count is below its value, or always when endless: with value 3, a count
// of 2 answers and a count of 3 does not.
bool gStoreItem::answers(std::string_view itemName, int currentCount) const {
    return name == itemName && (endless || currentCount < value);
}

// The search is depth-first, the item before its children and the children in document order; the
// first tier that answers wins.
const gStoreItem* gStoreItem::find(std::string_view itemName, int currentCount) const {
    if (answers(itemName, currentCount)) {
        return this;
    }
    for (const auto& child : children) {
        if (const gStoreItem* found = child->find(itemName, currentCount)) {
            return found;
        }
    }
    return nullptr;
}

void readStoreItems(pugi::xml_node first, std::vector<std::unique_ptr<gStoreItem>>& items) {
    // Every element sibling from first on is read, whatever its name; items is appended to, not
    // cleared.
    for (pugi::xml_node element = first; element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        auto item = std::make_unique<gStoreItem>();
        item->readXml(element);
        items.push_back(std::move(item));
    }
}

}  // namespace TAV
