// `check` without files: every level of every shipped pack, read as the game
// reads them, through the resource repository of the run folder's Resources
// (archives included), then proven unique one by one.
#pragma once

#include <string>

#include "game/puzzle/solver/solver_budget.h"

namespace puzzles {

// Prints one line per pack, then one JSON line {"packs", "levels",
// "smallest", "largest", "failed"}; false when a level failed or the packs
// could not be read (then with a message on stderr).
bool checkShippedPacks(const std::string& password, game::solver::SolverLimits limits);

}  // namespace puzzles
