// Reading the trophies file and looking trophies up by name.
#include "engine/player/g_trophy_list.h"

#include <string>

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// The document node's first element child, whatever its tag, so the root's name is never checked.
pugi::xml_node rootElement(pugi::xml_node document) {
    return document.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; });
}

}  // namespace

int gTrophyList::read(std::string_view resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Trophies: cannot read \"" + std::string(resourceName) + "\"");
        return -1;
    }
    // The node overload signals a missing "trophies" element only by a negative result; it is
    // reported here, where the resource name is known.
    const int result = read(document.document());
    if (result < 0) {
        reportError("Trophies: no \"trophies\" element in \"" + std::string(resourceName) + "\"");
    }
    return result;
}

int gTrophyList::read(pugi::xml_node document) {
    const pugi::xml_node trophiesElement = childByName(rootElement(document), "trophies");
    if (!trophiesElement) {
        return -1;
    }
    // Built in a local vector and moved in only after the loop, so an early return leaves the
    // earlier list in place.
    std::vector<std::unique_ptr<gTrophy>> trophies;
    for (pugi::xml_node element : trophiesElement.children()) {
        // Comments and text between trophies are skipped; element names are not checked.
        if (element.type() != pugi::node_element) {
            continue;
        }
        auto trophy = std::make_unique<gTrophy>();
        trophy->readXml(element);
        trophies.push_back(std::move(trophy));
    }
    trophies_ = std::move(trophies);
    return 1;
}

gTrophy* gTrophyList::find(std::string_view name) {
    for (const auto& trophy : trophies_) {
        // Exact, case-sensitive match; with duplicate names the first in file order wins.
        if (trophy->name == name) {
            return trophy.get();
        }
    }
    return nullptr;
}

bool gTrophyList::evaluate(std::string_view name, const gCondition& measured) {
    gTrophy* trophy = find(name);
    // Short-circuits, so an unknown name returns false without touching any trophy.
    return trophy != nullptr && trophy->evaluate(measured);
}

// Only the achieved flags change; names, conditions and order stay as read.
void gTrophyList::resetAchieved() {
    for (const auto& trophy : trophies_) {
        trophy->achieved = false;
    }
}

}  // namespace TAV
