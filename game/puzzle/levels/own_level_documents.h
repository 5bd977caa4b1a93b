// The level documents of the player's own puzzles, built in memory when
// their folder is read and found by the same name a shipped level has in the
// repository ("own puzzles" and the clue hash), so loading a level and its
// picture need no second path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game {

// The resource folder name the own puzzles' pack gives its levels.
inline constexpr const char* kOwnLevelFolder = "own puzzles";

// Keeps `document` under `name`, replacing what was there.
void keepOwnLevelDocument(const std::string& name, std::unique_ptr<pugi::xml_document> document);
// Null when no own puzzle goes by `name`.
const pugi::xml_document* findOwnLevelDocument(std::string_view name);

}  // namespace game
