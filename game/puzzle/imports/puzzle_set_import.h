// Reader of the public XML export of puzzle sites: <puzzleset><puzzle> with
// <clues type="rows|columns"> holding one <line> of <count> elements per
// row or column (an empty <line/> is an empty line) and an optional <title>.
// Black-and-white puzzles only: one with more colours is refused with a
// message. The first puzzle of a set is read.
#pragma once

#include <string>
#include <string_view>

#include "game/puzzle/imports/corpus_import.h"

namespace puzzles {

inline constexpr const char* kPuzzleSetElement = "puzzleset";

bool parsePuzzleSet(std::string_view text, const std::string& name, ImportedPuzzle& imported, std::string& error);

}  // namespace puzzles
