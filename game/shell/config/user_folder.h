// The game's folder for per-user files: the desktop's application-data
// folder, then the company and the product of "game.xml".
#pragma once

#include <string>

namespace game {

// The game's log in the user folder, which a player can attach to a bug report.
inline constexpr const char* kLogFileName = "picture-cross.log";
// Held locked by the one copy of the game that uses the folder.
inline constexpr const char* kLockFileName = "picture-cross.lock";

// With a trailing "/"; empty when the desktop names no application-data
// folder, or when the company or the product is not a single folder name
// (empty, "." or "..", or holding a "/").
std::string userFolderFor(const std::string& company, const std::string& product);

}  // namespace game
