// Reading a trophy and deciding whether a measured value wins it.
#include "engine/player/g_trophy.h"

#include "engine/resources/xml_values.h"

namespace TAV {

// Every field is overwritten, achieved cleared and old conditions dropped, so reading again into
// the same trophy keeps nothing from before.
void gTrophy::readXml(pugi::xml_node element) {
    name = readText(element.attribute("name"));
    gc_id = readText(element.attribute("gc_id"));
    desc = readText(element.attribute("desc"));
    image_open = readText(element.attribute("image_open"));
    image_close = readText(element.attribute("image_close"));
    bonus = readInt(element.attribute("bonus"), 0);
    achieved = false;
    conditions.clear();
    // The walk starts at the first "condition" child but then takes every later sibling whatever
    // its name; only elements whose readXml succeeds are kept.
    for (pugi::xml_node child = childByName(element, "condition"); child; child = child.next_sibling()) {
        gCondition condition;
        if (child.type() == pugi::node_element && condition.readXml(child)) {
            conditions.push_back(std::move(condition));
        }
    }
}

bool gTrophy::evaluate(const gCondition& measured) {
    if (achieved || conditions.size() != 1) {
        return false;
    }
    // A measured value scoring 0.8 leaves the trophy unachieved, so a later call can still win it.
    achieved = conditions.front().evaluate(measured) >= 1.0;
    return achieved;
}

}  // namespace TAV
