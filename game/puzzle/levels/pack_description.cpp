// Reading the packs description file and finding a pack's entries.
#include "game/puzzle/levels/pack_description.h"

#include "engine/resources/localisation_table.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/required_attributes.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {
namespace {

// All five attributes are checked before any field is assigned, so a refused element leaves the
// description unchanged.
constexpr const char* kRequiredAttributes[] = {"id", "key", "stars2pass", "price", "path"};

}  // namespace

bool PackDescription::readXml(pugi::xml_node element, const TAV::LocalisationTable* texts) {
    if (TAV::firstMissingAttribute(element, kRequiredAttributes) != nullptr) {
        return false;
    }
    id = TAV::readInt(element.attribute("id"), -1);
    key = TAV::readText(element.attribute("key"));
    starsToPass = TAV::readInt(element.attribute("stars2pass"), 0);
    price = TAV::readInt(element.attribute("price"), 0);
    path = TAV::readText(element.attribute("path"));
    const pugi::xml_node picture = element.child("background");
    // The background is optional; without the child element the pointer is null.
    background = picture ? std::make_unique<TAV::G_SPRITE>(picture) : nullptr;
    title = texts != nullptr ? texts->wideText(key) : std::u16string();
    return true;
}

// Non-element children are skipped, and an entry that fails readXml is reported and dropped
// without failing the read. `descriptions` is replaced only after the whole file has been read, so
// a file with no valid entries still returns true with an empty list.
bool ReadPackDescriptions(std::string_view resourceName, const TAV::LocalisationTable* texts,
                          PackDescriptionList& descriptions) {
    const TAV::RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        TAV::reportError("Packs: the file \"" + std::string(resourceName) + "\" cannot be read");
        return false;
    }
    PackDescriptionList read;
    for (pugi::xml_node element : document.root().children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        auto description = std::make_shared<PackDescription>();
        if (description->readXml(element, texts)) {
            read.push_back(std::move(description));
        } else {
            TAV::reportError("Packs: an entry of \"" + std::string(resourceName) + "\" misses a required attribute");
        }
    }
    descriptions = std::move(read);
    return true;
}

// Searches in file order, so with duplicate ids the first entry wins.
const PackDescription* FindPackDescription(const PackDescriptionList& descriptions, int packId) {
    for (const auto& description : descriptions) {
        if (description->id == packId) {
            return description.get();
        }
    }
    return nullptr;
}

std::string LevelFileName(const PackDescription& pack, const LevelProgress& level) {
    // For example, path "data/share/levels/pack5" and file "03.xml" give "data/share/levels/pack5
    // 03.xml".
    return pack.path + " " + level.file;
}

}  // namespace game
