// The game's folder for per-user files: the desktop's application-data
// folder, then the company and the product of "game.xml".
#pragma once

#include <string>

namespace game {

// With a trailing "/"; empty when the desktop names no application-data
// folder.
std::string userFolderFor(const std::string& company, const std::string& product);

}  // namespace game
