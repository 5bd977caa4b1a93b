// The level mode of picture-cross-view: loads the gameplay scene with a
// level for a stand-in profile (three lives, two hints, one pack of one
// level), applies the scripted selections, runs the frames and draws.
#include "tools/view/view_level.h"

#include <cmath>
#include <vector>

#include "engine/render/font_catalogue.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/text_parse.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "tools/view/view_scene.h"

namespace view {

namespace {

using namespace TAV;
using namespace game;

// Each scene update covers one sixtieth of a second, so the default second is 60 updates.
constexpr float kFrameStep = 1.0f / 60.0f;
constexpr float kDefaultSeconds = 1.0f;
// The lives go into the player's "errors" count, and the hints into "start_hint".
constexpr int kLives = 3;
constexpr int kStartHints = 2;
constexpr const char* kFontCatalogue = "data/share/font fonts.xml";
constexpr const char* kBackground = "data/share/image/gui gp_background.png";

// A profile that may play pack 0, level 0, and nothing else of the game.
class ViewShell : public GG_GAMEPLAY_SHELL {
public:
    // The background is hot-spotted at its upper-left corner. The player gets one pack, id 0,
    // holding one level, id 0, with lock 0, the only entries CurrentPackId and CurrentLevelId
    // point at.
    ViewShell() : background_(kBackground) {
        background_.setSpriteHotSpot(kHotSpotUpperLeft);
        player_.setCount("errors", kLives);
        player_.setCount("start_hint", kStartHints);
        PackProgress pack;
        pack.id = 0;
        LevelProgress level;
        level.id = 0;
        level.lock = 0;
        pack.levels.push_back(level);
        player_.packs.push_back(pack);
    }
    GG_PLAYER* CurrentPlayer() override { return &player_; }
    int CurrentPackId() const override { return 0; }
    int CurrentLevelId() const override { return 0; }
    const G_SPRITE* PackBackground() const override { return &background_; }
    bool InAppEdition() const override { return false; }
    bool UsesHearts() const override { return true; }
    bool StoreButtonSwitch() const override { return true; }
    WinRules LevelWinRules() const override { return {}; }
    // No window manager and no text table are offered to the scene.
    G_WINDOW_MANAGER* Windows() override { return nullptr; }
    const LocalisationTable* Texts() const override { return nullptr; }
    // The trophy, score, save, store and navigation hooks do nothing or refuse, so a view run
    // never saves profiles or starts a purchase.
    void TestTrophy(std::string_view, int) override {}
    void TestTrophy(std::string_view, float) override {}
    void HoldTrophyAnnouncements(float) override {}
    void PrepareFinishWindow(const GG_LEVEL_RESULTS&) override {}
    void SubmitScore(int) override {}
    void SaveProfiles() override {}
    std::optional<std::u16string> ProductPrice(std::string_view) const override { return std::nullopt; }
    bool StartPurchase(std::string_view) override { return false; }
    bool CanBuy(std::string_view) const override { return false; }
    void FadeOut(std::function<void()>) override {}
    void ShowLevelList() override {}
    void CloseTutorial() override {}
    void StartLevelTutorial() override {}

private:
    GG_PLAYER player_;
    G_SPRITE background_;
};

// "r,c,r,c" or "r,c,r,c,tool" (tool 1 fills, 0 crosses; fill by default).
bool applySelection(GG_GAMEPLAY& scene, const std::string& text) {
    // The text is split on commas, and each part goes through parseInt unchecked. For example,
    // "2,3,2,7" gives four parts and the fill tool, while "2,3,2,7,0" crosses. Three or six parts
    // return false.
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 4 && parts.size() != 5) {
        return false;
    }
    const int tool = parts.size() == 5 ? parseInt(parts[4]) : kToolFill;
    scene.process.ApplySelection(parseInt(parts[0]), parseInt(parts[1]), parseInt(parts[2]), parseInt(parts[3]), tool);
    return true;
}

void runFrames(GG_GAMEPLAY& scene, float seconds) {
    // The frame count is rounded, not truncated. For example, 1.5 s / (1/60) = 90 frames, and 0.01
    // s rounds to 1 frame. Zero or negative seconds run none.
    const int frames = static_cast<int>(std::lround(seconds / kFrameStep));
    for (int frame = 0; frame < frames; ++frame) {
        // The input's update is ended before each scene update, once per frame.
        tcINPUT->endUpdate();
        scene.Update();
    }
}

}  // namespace

// frameDelta and fontCatalogue are process-wide. fontCatalogue points at the local fonts and is
// cleared before returning, and the scene sits in an inner block so it is destroyed before that.
// An empty result means the picture was drawn.
std::string drawLevel(const ViewOptions& options) {
    TC_INPUT input;
    frameDelta = kFrameStep;
    FontCatalogue fonts;
    if (!fonts.load(kFontCatalogue)) {
        return std::string("no font catalogue ") + kFontCatalogue;
    }
    fontCatalogue = &fonts;
    ViewShell shell;
    std::string complaint;
    {
        GG_GAMEPLAY scene(shell);
        if (!scene.Load(options.description)) {
            complaint = "the level " + options.description + " does not load: " + lastError;
        } else {
            scene.LoadResources();
            // A bad selection is recorded but the rest are still applied, and a later bad one
            // replaces the message. The frames still run, but the drawing is skipped.
            for (const std::string& selection : options.selections) {
                if (!applySelection(scene, selection)) {
                    complaint = "--open takes r,c,r,c[,tool], not " + selection;
                }
            }
            // --seconds is honoured only when it was actually given; otherwise one second runs.
            runFrames(scene, options.secondsGiven ? options.seconds : kDefaultSeconds);
            if (complaint.empty()) {
                complaint = drawFrame(options.out, [&] { scene.Draw(); });
            }
            // Resources are released whether or not the draw succeeded, once LoadResources has
            // run.
            scene.ReleaseResources();
        }
    }
    fontCatalogue = nullptr;
    return complaint;
}

}  // namespace view
