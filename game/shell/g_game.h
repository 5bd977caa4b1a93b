// gGame: the one object that is "the game" to the engine. It owns the
// game-wide state every screen reads (profiles, the current pack and level,
// the pack descriptions, the gameplay scene), changes screens by window name,
// saves the profiles and receives the purchase events. The hooks that drive
// it (start-up, loading, frame, input) live beside it in game/shell.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window_callback.h"
#include "engine/player/tc_igp_delegate.h"
#include "engine/render/g_animation.h"
#include "engine/render/g_cursor.h"
#include "engine/render/g_sprite.h"
#include "game/puzzle/gameplay/gg_gameplay_shell.h"
#include "game/puzzle/records/gg_player.h"
#include "game/shell/game_configuration.h"
#include "game/shell/save_failure_report.h"
#include "game/shell/sprite_screen_bars.h"
#include "game/puzzle/trophies/trophy_announcement_queue.h"
#include "game/puzzle/trophies/trophy_reevaluation.h"

namespace TAV {
class G_WINDOW;
class G_WINDOW_MANAGER;
class gPages;
class gPlayerList;
class gStoreItemList;
class gTrophy;
class gCondition;
class gTrophyList;
class LocalisationTable;
class FontCatalogue;
}  // namespace TAV

namespace game {

class GG_GAMEPLAY;
class GG_TUTORIAL;
struct LevelProgress;
// One pack of the packs description file; its reader lives with the levels.
struct PackDescription;

// Names of the windows the shell itself opens and closes.
inline constexpr const char* kFadeTransitionWindow = "Fade_Transition";
inline constexpr const char* kTitleWindow = "Title";
inline constexpr const char* kTitleTopWindow = "Title_Top";
inline constexpr const char* kPlayersWindow = "Players";
inline constexpr const char* kPlayersEditBoxWindow = "Players_EditBox";
inline constexpr const char* kGameMenuWindow = "GP_Menu";
inline constexpr const char* kTrophyGetWindow = "Trophy_Get";

// The sound group of click sounds and short effects, and of the music.
inline constexpr const char* kSoundsGroup = "sounds";
inline constexpr const char* kMusicGroup = "music";

// The levels screen implements this to learn which pack it shows.
class PackShowingScreen {
public:
    virtual ~PackShowingScreen() = default;
    virtual void showPack(int packId) = 0;
};

// The trophy announcement window implements this to learn which trophy it shows.
class TrophyShowingScreen {
public:
    virtual ~TrophyShowingScreen() = default;
    virtual void showTrophy(TAV::gTrophy& trophy) = 0;
};

enum class GameState { Loading = 0, Running = 1 };

class gGame : public TAV::TC_IGP_DELEGATE, public GG_GAMEPLAY_SHELL {
public:
    gGame();
    ~gGame() override;
    gGame(const gGame&) = delete;
    gGame& operator=(const gGame&) = delete;

    // Screens, by window name; a name the window list lacks changes nothing.
    void OpenTitle();
    void CloseTitle();
    void OpenMenuFrame();
    void OpenPacks();
    // The levels screen is told the pack through its window's own operation.
    void OpenLevels(int packId, bool immediate);
    void CloseLevelScreens();
    // As CloseLevelScreens; `callback` (called with `pages`) becomes the
    // hidden callback of the first of "Sumie", "Stars", "Heart",
    // "Packs_Menu" that was open.
    void CloseLevelScreensThen(TAV::gPages* pages, TAV::UserCallback<void()>::Function callback);
    void OpenTrophies();
    void CloseTrophies(bool immediate);
    void OpenOptions();
    // Covers the screen with "Fade_Transition"; once covered `whenCovered`
    // runs (it swaps the screens immediately) and the cover goes away.
    // Without that window `whenCovered` runs at once.
    void FadeTransition(void (*whenCovered)(void* userData), void* userData = nullptr);

    // Loads the level into the gameplay scene; false when the scene, the
    // pack or the level is unknown or the level cannot be loaded.
    bool StartLevel(int levelId, int packId);

    // Profiles.
    void SelectPlayer(GG_PLAYER* player);
    // A copy of the template profile with this name, added to the player
    // list; null when the name is taken or empty.
    GG_PLAYER* CreatePlayer(const std::u16string& name);
    // Removes the named profile; false when there is none.
    bool DeletePlayer(const std::u16string& name);
    // "players.save", then the per-user "game.xml"; 1 or the first failure.
    // A failure is reported once, not at every save that fails the same way.
    int SaveAll();
    GG_PLAYER* currentPlayer() const { return currentPlayer_; }
    const GG_PLAYER& templatePlayer() const { return templatePlayer_; }
    // True when a profile of that name exists (the name entry's validator).
    bool playerExists(const std::u16string& name) const;

    // "earned/possible" stars of the current profile's pack; empty without one.
    std::u16string PackStarsText(int packId) const;
    // The stars a pack needs, as decimal text; empty for an unknown pack.
    std::u16string PackNumberText(int packId) const;
    // Null for an unknown pack.
    const PackDescription* findPackDescription(int packId) const;
    // In file order; shared so that screens may keep one beyond a frame.
    const std::vector<std::shared_ptr<PackDescription>>& packDescriptions() const { return packDescriptions_; }

    // Trophies.
    void ShowTrophy(TAV::gTrophy* trophy);

    // Reached by the screens and the scene.
    const gEditionSettings& edition() const { return configuration.edition; }
    GameState state() const { return state_; }
    GG_GAMEPLAY* gameplay() const { return gameplay_.get(); }
    TAV::G_WINDOW* findWindow(std::string_view name) const;
    TAV::G_WINDOW* openWindow(std::string_view name, bool immediate);
    void hideWindow(std::string_view name, bool immediate);
    std::u16string text(std::string_view key) const;
    void playSound(std::string_view name) const;
    const PackDescription* currentPack() const { return currentPack_; }
    LevelProgress* currentLevel() const { return currentLevel_; }
    bool purchaseBusy() const { return purchaseBusy_; }

    // Purchase events.
    void productsUpdated() override;
    void purchaseStarted() override;
    void purchaseFailed(TAV::TC_IGP_PRODUCT* product, bool cancelled) override;
    void purchaseSucceeded(TAV::TC_IGP_PRODUCT* product) override;

    // What the gameplay scene asks of the game around it.
    GG_PLAYER* CurrentPlayer() override { return currentPlayer_; }
    int CurrentPackId() const override;
    int CurrentLevelId() const override;
    const TAV::G_SPRITE* PackBackground() const override;
    bool InAppEdition() const override { return !edition().inappFile.empty(); }
    bool UsesHearts() const override { return edition().heart; }
    bool StoreButtonSwitch() const override { return edition().storeButton; }
    WinRules LevelWinRules() const override;
    TAV::G_WINDOW_MANAGER* Windows() override;
    const TAV::LocalisationTable* Texts() const override;
    void TestTrophy(std::string_view name, int value) override;
    void TestTrophy(std::string_view name, float value) override;
    void HoldTrophyAnnouncements(float seconds) override { trophyQueue_.setDelay(seconds); }
    void PrepareFinishWindow(const GG_LEVEL_RESULTS& results) override;
    // No leaderboard service exists here: nothing is sent.
    void SubmitScore(int) override {}
    void SaveProfiles() override { SaveAll(); }
    std::optional<std::u16string> ProductPrice(std::string_view product) const override;
    bool StartPurchase(std::string_view product) override;
    bool CanBuy(std::string_view product) const override;
    void FadeOut(std::function<void()> whenFaded) override;
    void ShowLevelList() override;
    void CloseTutorial() override;
    void StartLevelTutorial() override;

    // The hooks' side: loading, the frame, input and shutdown.
    int initialise();
    // The gameplay scene and its tutorial.
    int createScene();
    void destroyScene();
    int prepareWindows();
    void finishLoading();
    void update();
    void draw();
    void pressKey(int key);
    void releaseKey(int key);
    void movePointer();
    void pause();
    void resume();
    // In fullscreen, the bars beside the game's picture; the frame's last drawing.
    void drawScreenBars() const;
    void applyDisplayMode();
    // Releases the world's resources and saves; the objects stay.
    void shutdown();

    GameConfiguration configuration{&screenBars_};

private:
    bool tutorialRunning() const;
    bool levelActive() const;
    void awardIfMet(TAV::gTrophy* trophy, const TAV::gCondition& measured);
    int readTutorial();
    int readTemplatePlayer(const TAV::SaveFormat& format);
    void readInAppProducts();
    int readWorldData();
    int readPurchaseOverlay();
    void applyVolumes(const TAV::gPlayer& profile);
    void updateHeartRefill();
    void announceQueuedTrophy();
    void deliverProduct(const std::string& productName);
    void tellScene(std::string_view action, std::string_view item);

    GameState state_ = GameState::Loading;
    bool cursorVisible_ = true;
    TAV::G_CURSOR cursor_;
    GG_PLAYER templatePlayer_;
    GG_PLAYER* currentPlayer_ = nullptr;
    TrophyAnnouncementQueue trophyQueue_;
    TrophyReevaluation trophyReevaluation_;
    SaveFailureReport saveFailures_;
    const PackDescription* currentPack_ = nullptr;
    LevelProgress* currentLevel_ = nullptr;
    std::vector<std::shared_ptr<PackDescription>> packDescriptions_;
    std::unique_ptr<GG_GAMEPLAY> gameplay_;
    std::unique_ptr<GG_TUTORIAL> tutorial_;
    // The edition's tutorial, kept from its reading until the scene exists.
    pugi::xml_document tutorialDescription_;
    std::function<void()> whenFadedOut_;
    std::u16string healthNotice_;
    bool purchaseBusy_ = false;
    bool purchaseDone_ = false;
    TAV::G_ANIMATION purchaseAnimation_;
    TAV::G_SPRITE purchaseBackground_;
    SpriteScreenBars screenBars_;
};

extern gGame* gGAME;

}  // namespace game
