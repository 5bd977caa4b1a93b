// The running level as the in-game menu, the finish window and the shop see
// it: whether a level is active, its hints, the scene's resume, restart and
// unload, and the level's tutorial (which the application object keeps).
// Without a scene nothing is active and every operation does nothing.
#pragma once

#include <string>

namespace game {

namespace level_session {

bool levelActive();
int hintsLeft();
void resume();
void restart();
// Unloads the level and gives its resources back.
void end();
void unloadOnly();
// The shop sold an item for coins: the scene takes what it changes in play.
void itemBought(const std::string& item);
// Starts the level's tutorial when it has one the profile has not passed.
void startTutorialIfDue();
void closeTutorial();

}  // namespace level_session

}  // namespace game
