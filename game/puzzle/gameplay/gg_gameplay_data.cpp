// The gameplay scene's own data: rewards and hint limit, the cell looks, the
// hint flight, the finale and the bonus flight.
#include "game/puzzle/gameplay/gg_gameplay.h"

#include "engine/resources/repository_document.h"
#include "engine/resources/required_attributes.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {

using namespace TAV;

namespace {

// firstMissingAttribute checks the root against this list and returns the first name it lacks, or
// null when all three are present.
constexpr const char* kSettingsAttributes[] = {"sunime_one", "sunime_bonus", "max_hints"};

}  // namespace

void GG_GAMEPLAY::ReadGameProcessSettings(const char* resourceName) {
    const RepositoryDocument document(resourceName);
    const pugi::xml_node root = document.root();
    // The three go together: a file lacking one keeps every default.
    if (!document.loaded() || firstMissingAttribute(root, kSettingsAttributes) != nullptr) {
        reportError(std::string("Gameplay: \"") + resourceName +
                    "\" is missing or incomplete; the default rewards and hints apply");
        return;
    }
    // Each read passes the counter's current value as its fallback.
    counters.sunimeOne = readInt(root.attribute("sunime_one"), counters.sunimeOne);
    counters.sunimeBonus = readInt(root.attribute("sunime_bonus"), counters.sunimeBonus);
    counters.maxHints = readInt(root.attribute("max_hints"), counters.maxHints);
}

void GG_GAMEPLAY::ReadEffects(const char* resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        // Returning here leaves the looks, the hint flight, the finale and the bonus description
        // as they were before this call.
        reportError(std::string("Gameplay: \"") + resourceName + "\" cannot be read; the board has no effects");
        return;
    }
    const pugi::xml_node root = document.root();
    const pugi::xml_node openCell = childByName(root, "effect_open_cell");
    // A missing "effect_open_cell" node or "anim_delay" attribute gives a reveal step of 0.
    looks_.revealStep = readFloat(openCell.attribute("anim_delay"), 0.0f);
    // Clearing the looks first means that a look this file lacks stays null instead of keeping a
    // pointer set by an earlier read.
    looks_.cells = {};
    if (const pugi::xml_node yes = childByName(openCell, "yes")) {
        fillLook_.loadFromXml(yes);
        // The looks hold pointers to this scene's own member animations, so they stay valid as
        // long as the scene does.
        looks_.cells.fill = &fillLook_;
    }
    if (const pugi::xml_node no = childByName(openCell, "no")) {
        crossLook_.loadFromXml(no);
        looks_.cells.cross = &crossLook_;
    }
    if (const pugi::xml_node locked = childByName(openCell, "locked")) {
        lockLook_.loadFromXml(locked);
        looks_.cells.locked = &lockLook_;
    }
    hintFly.Load(childByName(root, "hint_fly"));
    const pugi::xml_node finale = childByName(root, "end_level_effect");
    finaleTemplate.loadFromXml(childByName(finale, "sprite_anim"));
    // Without a "speed" attribute the sweep runs at kDefaultSweepSpeed (1.5).
    sweepSpeed = readFloat(finale.attribute("speed"), kDefaultSweepSpeed);
    bonusEffects.description.Load(childByName(root, "bonus_effect"));
}

}  // namespace game
