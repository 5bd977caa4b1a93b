// gTrophyList: every trophy of the edition, in file order (one game-wide
// instance). The game measures its values and asks the list by trophy name;
// the list knows no game names.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/player/g_condition.h"
#include "engine/player/g_trophy.h"

namespace TAV {

class gTrophyList {
public:
    // Through the repository. -1 when the document or its "trophies" element
    // is missing; the list read before is then kept.
    int read(std::string_view resourceName);
    // Every child element of the root's "trophies" element becomes a trophy.
    int read(pugi::xml_node document);

    gTrophy* find(std::string_view name);
    // False for an unknown name; otherwise the trophy's own evaluation.
    bool evaluate(std::string_view name, const gCondition& measured);
    // Forgets every win, before the flags are rebuilt for another profile.
    void resetAchieved();

    const std::vector<std::unique_ptr<gTrophy>>& trophies() const { return trophies_; }

private:
    std::vector<std::unique_ptr<gTrophy>> trophies_;
};

}  // namespace TAV
