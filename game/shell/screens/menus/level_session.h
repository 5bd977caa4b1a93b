// The running level as the in-game menu, the finish window and the shop see
// it: whether a level is active, its hints, and the scene's resume, restart
// and unload. The level's tutorial lives with the application object, which
// installs the two tutorial operations; until then they do nothing.
#pragma once

#include <functional>
#include <string>

namespace game {

struct TutorialHooks {
    // Starts the level's tutorial when it has one the profile has not passed.
    std::function<void()> startIfDue;
    std::function<void()> close;
};

TutorialHooks& tutorialHooks();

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
void startTutorialIfDue();
void closeTutorial();

}  // namespace level_session

}  // namespace game
