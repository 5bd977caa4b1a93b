// LevelSession: what the in-game menu, the finish window and the shop need
// from the running level, as operations the gameplay scene's owner installs
// when it makes the scene. The screens never reach the scene's class, so an
// empty session (no level) is a valid state: nothing is active and every
// operation does nothing.
#pragma once

#include <functional>
#include <string>

namespace game {

struct LevelSession {
    // A level is loaded.
    std::function<bool()> levelActive;
    // Hints the running level still has.
    std::function<int()> hintsLeft;
    std::function<void()> resume;
    std::function<void()> restart;
    std::function<void()> unload;
    std::function<void()> releaseResources;
    // Starts the level's tutorial when it has one the profile has not passed.
    std::function<void()> startTutorialIfDue;
    std::function<void()> closeTutorial;
    // The shop sold an item for coins.
    std::function<void(const std::string& item)> itemBought;

    bool isLevelActive() const { return levelActive && levelActive(); }
    int hintsInLevel() const { return hintsLeft ? hintsLeft() : 0; }
    // Runs an operation when it is installed.
    static void run(const std::function<void()>& operation) {
        if (operation) {
            operation();
        }
    }
};

// The one session of the game; empty until the scene's owner fills it.
LevelSession& levelSession();

}  // namespace game
