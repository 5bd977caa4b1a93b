// The start-up service, the paced frame loop, the externally driven frame
// step and the orderly shutdown.
#pragma once

#include <string>

namespace TAV {

class TC_GAME_SERVICE_ONE {
public:
    // Sends every write of lastError to the process's log, creates the engine
    // services in their fixed order, then calls onStart and returns its result
    // (-108 without one; negative means start-up failed, which is said on
    // stderr and logged).
    static int start(const std::string& title);

    // Runs update and draw steps until tcGAME->running is cleared.
    static void run();

    // One paced update step and one paced draw step (what run repeats).
    // False when the step only slept: no time was measured, so no draw may
    // follow (a draw would step the game by the previous frame's time again).
    static bool updateStep();
    static void drawStep();
};

// Releases the services in the shutdown order; always 1. The game calls it
// from its onLoopEnd.
int fShutdown();

}  // namespace TAV
