// gTrophy: one achievement of the edition's trophies file: its pictures, the
// coins it pays and the one condition that wins it. Whether it is won lives
// in memory only and is rebuilt from the profile.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/player/g_condition.h"

namespace TAV {

class gTrophy {
public:
    // Attributes as they stand; the first "condition" child and every element
    // after it are read as conditions, incomplete ones skipped.
    void readXml(pugi::xml_node element);

    // Decides once: an achieved trophy, or one without exactly one condition,
    // answers false and stays as it is. Otherwise it is achieved when its
    // condition evaluates to at least 1, and answers that.
    bool evaluate(const gCondition& measured);

    std::string name;
    std::string gc_id;
    std::string desc;
    std::string image_open;
    std::string image_close;
    int bonus = 0;
    bool achieved = false;
    std::vector<gCondition> conditions;
};

}  // namespace TAV
