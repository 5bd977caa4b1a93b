// The level file of a drawn puzzle, laid out by the one board layout rule:
// the bake writes the shipped levels with it and the game builds the levels
// of the player's own puzzle files with it, so both look alike.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "game/puzzle/solver/nonogram.h"

namespace puzzles {

// The level's root ("level" with its title, "settings" and "gElements") in
// `document`; false with `error` set when the board and its clue numbers fit
// the play area at no readable size.
bool buildLevelDocument(const std::string& title, int width, int height, const game::solver::Grid& solution,
                        pugi::xml_document& document, std::string& error);

}  // namespace puzzles
