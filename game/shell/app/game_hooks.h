// Starting the game without its frame loop: the game's hooks registered and
// the engine started, so that a test or a tool can step the frames itself.
#pragma once

namespace game {

// Sets tcGAME, registers the game's hooks and runs the engine's start-up
// (which calls onStart). 1, or the engine's negative start result.
int startGame();

}  // namespace game
