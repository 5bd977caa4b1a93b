// Builders of the configuration test files: an edition element with every
// child, or with one left out, and a complete "game.xml".
#pragma once

#include <string>

namespace game::testing {

// An edition element of the given element name and "type"; `skipChild`
// names a child to leave out ("" keeps all). `scenes` tells editions apart.
std::string editionXml(const std::string& type, const std::string& scenes, const std::string& skipChild = "",
                       const std::string& elementName = "edition");

std::string editionsFile(const std::string& editions);

std::string gameSettingsXml(const std::string& edition, const std::string& skipChild = "");

}  // namespace game::testing
