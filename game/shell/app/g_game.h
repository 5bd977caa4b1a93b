// gGame: the one object that is "the game" to the engine. It owns the objects
// that do the game's jobs (profiles and saving, screen flow, purchases and
// delivery, trophy announcements, the frame), the pack descriptions and the
// gameplay scene with the level being played, builds them all while loading
// and hands them back at shutdown. The hooks that drive it (start-up,
// loading, frame, input) live beside it in game/shell.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "game/shell/config/game_configuration.h"
#include "game/shell/app/game_frame.h"
#include "game/shell/app/profile_keeper.h"
#include "game/shell/app/purchase_desk.h"
#include "game/shell/app/scene_shell.h"
#include "game/shell/app/screen_flow.h"
#include "game/shell/app/trophy_announcer.h"

namespace game {

class GG_GAMEPLAY;
class GG_TUTORIAL;
struct LevelProgress;
// One pack of the packs description file; its reader lives with the levels.
struct PackDescription;

// The sound group of click sounds and short effects, and of the music.
inline constexpr const char* kSoundsGroup = "sounds";
inline constexpr const char* kMusicGroup = "music";

enum class GameState { Loading = 0, Running = 1 };

class gGame {
public:
    gGame();
    ~gGame();
    gGame(const gGame&) = delete;
    gGame& operator=(const gGame&) = delete;

    // The objects that do the game's jobs.
    ProfileKeeper& profiles() { return profiles_; }
    ScreenFlow& screens() { return screens_; }
    PurchaseDesk& purchases() { return purchases_; }
    TrophyAnnouncer& trophies() { return trophies_; }
    GameFrame& frame() { return frame_; }

    // Profile changes that reach every object: the cursor, display mode and
    // volumes of the chosen profile, its trophies, the windows refreshed.
    void selectPlayer(GG_PLAYER* player);
    // Removes the named profile; false when there is none.
    bool deletePlayer(const std::u16string& name);

    // Loads the level into the gameplay scene; false when the scene, the
    // pack or the level is unknown or the level cannot be loaded.
    bool startLevel(int levelId, int packId);
    void beginLevelTutorial();
    void endTutorial();

    // Null for an unknown pack.
    const PackDescription* packDescription(int packId) const;
    // In file order; shared so that screens may keep one beyond a frame.
    const std::vector<std::shared_ptr<PackDescription>>& packDescriptions() const { return packDescriptions_; }
    // The stars a pack needs, as decimal text; empty for an unknown pack.
    std::u16string packStarsNeededText(int packId) const;

    // Reached by the screens and the scene.
    const gEditionSettings& edition() const { return configuration.edition; }
    GameState state() const { return state_; }
    GG_GAMEPLAY* gameplay() const { return gameplay_.get(); }
    GG_TUTORIAL* tutorial() const { return tutorial_.get(); }
    const PackDescription* currentPack() const { return currentPack_; }
    const LevelProgress* currentLevel() const { return currentLevel_; }
    std::u16string text(std::string_view key) const;
    void playSound(std::string_view name) const;

    // The hooks' side: loading and shutdown.
    int initialise();
    // The gameplay scene and its tutorial.
    int createScene();
    void destroyScene();
    int prepareWindows();
    void finishLoading();
    // Releases the world's resources and saves; the objects stay.
    void shutdown();

private:
    // Made first: the configuration holds its screen bars.
    GameFrame frame_{*this};

public:
    GameConfiguration configuration{frame_.screenBars()};

private:
    // The profile's entry of an own puzzle; null when it has none.
    const LevelProgress* ownPuzzleLevel(int levelId);
    int readTutorial();
    int readWorldData();

    GameState state_ = GameState::Loading;
    ProfileKeeper profiles_{configuration};
    ScreenFlow screens_{configuration.edition};
    std::vector<std::shared_ptr<PackDescription>> packDescriptions_;
    TrophyAnnouncer trophies_{profiles_, packDescriptions_};
    PurchaseDesk purchases_{configuration.edition, profiles_, screens_, trophies_};
    SceneShell sceneShell_{*this};
    const PackDescription* currentPack_ = nullptr;
    const LevelProgress* currentLevel_ = nullptr;
    std::unique_ptr<GG_GAMEPLAY> gameplay_;
    std::unique_ptr<GG_TUTORIAL> tutorial_;
    // The edition's tutorial, kept from its reading until the scene exists.
    pugi::xml_document tutorialDescription_;
};

extern gGame* gGAME;

}  // namespace game
