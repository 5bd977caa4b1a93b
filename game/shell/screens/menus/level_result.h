// LevelResult: what the gameplay scene hands the finish window when a level
// is won, and the screen that takes it.
#pragma once

namespace game {

struct LevelResult {
    int packId = -1;
    int levelId = -1;
    float elapsed = 0.0f;
    int errors = 0;
    int hintsUsed = 0;
    int sunimeEarned = 0;
};

// The finish window implements this; the scene finds it by window name
// ("GP_Finish") and prepares it before the end sweep.
class LevelFinishScreen {
public:
    virtual ~LevelFinishScreen() = default;
    virtual void prepare(const LevelResult& result) = 0;
};

}  // namespace game
