// The gameplay tests' world and recording shell.
#include "tests/game/puzzle/gameplay/gameplay_world.h"

#include <cmath>
#include <filesystem>

#include "engine/runtime/hooks.h"

namespace game::testing {

namespace fs = std::filesystem;
using namespace TAV;

namespace {

// 60 frames a second. RunSeconds rounds to whole frames, so 0.45 s runs 27 frames and 0.1 s runs
// 6.
constexpr float kFrameStep = 1.0f / 60.0f;
constexpr const char* kGameplayFolder = "data/share/main/GameProcess";
constexpr const char* kLevelsFolder = "data/share/levels";
constexpr int64_t kRefillSeconds = 600;

}  // namespace

// A fresh profile with the shared lives, hints and hearts, and one pack with id 0 holding two
// copies of heart.xml. Level 0 is open and level 1 is locked, which lets a win be seen unlocking
// it.
RecordingShell::RecordingShell() {
    player.setCount("errors", kProfileLives);
    player.setCount("start_hint", kProfileHints);
    player.setCount(kMaximumHeartsItem, kProfileHearts);
    player.hearts.count = kProfileHearts;
    // A lost heart must not come back within the test.
    player.hearts.refillSeconds = kRefillSeconds;
    PackProgress pack;
    pack.id = 0;
    for (int id = 0; id < 2; ++id) {
        LevelProgress level;
        level.index = id;
        level.id = id;
        level.lock = id == 0 ? 0 : 1;
        level.file = "heart.xml";
        pack.levels.push_back(level);
    }
    player.packs.push_back(pack);
}

// Each report is appended, so a trophy reported twice appears twice and trophyValue finds the
// first one.
void RecordingShell::TestTrophy(std::string_view name, int value) {
    trophies.emplace_back(std::string(name), value);
}

void RecordingShell::TestTrophy(std::string_view name, float value) {
    trophies.emplace_back(std::string(name), value);
}

// Every attempt is recorded, even one refused by purchasesStart, so tests can count tries apart
// from successes.
bool RecordingShell::StartPurchase(std::string_view product) {
    purchases.emplace_back(product);
    return purchasesStart;
}

// Builds the smallest confirm description: its _name and an empty GUI node. The document is kept
// in descriptions_ for the shell's life instead of being freed on return. The window the registry
// returns is cast back to its confirm type.
G_WINDOW_CONFIRM& RecordingShell::AddConfirm(const std::string& name) {
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_node root = document->append_child("G_WINDOW_CONFIRM");
    root.append_attribute("_name") = name.c_str();
    root.append_child("GUI");
    auto window = std::make_unique<G_WINDOW_CONFIRM>(root);
    descriptions_.push_back(std::move(document));
    return static_cast<G_WINDOW_CONFIRM&>(*windows.add(std::move(window)));
}

// Copies the gameplay data and the heart fixture into the temporary resources and writes two
// glyphless fonts. The folders are loaded only after their files exist. Then the globals the scene
// reads are set: the font catalogue, the input and a fixed frame step.
void GameplayWorld::SetUp() {
    TemporaryResources::SetUp();
    fs::create_directories(resources() / kGameplayFolder);
    fs::copy(PC_GAMEPLAY_DATA, resources() / kGameplayFolder, fs::copy_options::recursive);
    fs::create_directories(resources() / kLevelsFolder);
    fs::copy_file(fs::path(PC_GAMEPLAY_FIXTURES) / "level_heart.xml", resources() / kLevelsFolder / "heart.xml");
    // Fonts listed without glyphs: the scene finds them by name, nothing draws.
    writeResource("data/share/font/glyphs.xml", "<font><common lineHeight='20'/><chars/></font>");
    writeResource("data/share/font/fonts.xml",
                  "<fonts><font name='clue' texture='none.png' xml='data/share/font glyphs.xml'/>"
                  "<font name='title' texture='none.png' xml='data/share/font glyphs.xml'/></fonts>");
    loadRepository(kGameplayFolder);
    loadRepository(kLevelsFolder);
    loadRepository("data/share/font");
    fonts_.load("data/share/font fonts.xml");
    fontCatalogue = &fonts_;
    input = std::make_unique<TC_INPUT>();
    frameDelta = kFrameStep;
}

// Undoes SetUp: the scene goes first, then the input and the font global, then the temporary
// resources.
void GameplayWorld::TearDown() {
    scene_.reset();
    input.reset();
    fontCatalogue = nullptr;
    TemporaryResources::TearDown();
}

// The scene is built on first use from the shell and the files. Tests may therefore change either
// one, for example a settings path, before the first call.
GG_GAMEPLAY& GameplayWorld::Scene() {
    if (!scene_) {
        scene_ = std::make_unique<GG_GAMEPLAY>(shell, files);
    }
    return *scene_;
}

::testing::AssertionResult GameplayWorld::LoadHeart() {
    // A failed load reports the scene's lastError in the assertion message.
    if (Scene().Load(kHeartLevel)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << lastError;
}

// Each frame ends the input frame, then updates the scene, then the windows, so window delays and
// scene timers advance in step.
void GameplayWorld::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        input->endUpdate();
        Scene().Update();
        shell.windows.update();
    }
}

void GameplayWorld::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrameStep)));
}

// Points at the cell's centre from the level settings, truncated to whole pixels, and lets the
// scene take the move.
void GameplayWorld::PointAt(int row, int col) {
    const TS_VECTOR2 centre = Scene().settings.CellCentre(row, col);
    input->mouseMove(static_cast<int>(centre.x), static_cast<int>(centre.y));
    Scene().OnMouseMove();
}

// The press and the release fall in separate input frames, the way a real click arrives.
void GameplayWorld::ClickCell(int row, int col, int button) {
    PointAt(row, col);
    input->keyDown(button);
    Scene().OnKeyDown(button);
    input->endUpdate();
    input->keyUp(button);
    Scene().OnKeyUp(button);
    input->endUpdate();
}

// Fills each filled cell that is still closed with a one-cell selection sent straight to the
// process, without input or its gates. Resolved cells are skipped so none is applied twice, and
// one cell can be left out.
void GameplayWorld::OpenEveryFilledCell(int skipRow, int skipCol) {
    const GG_LEVEL_SETTINGS& level = Scene().settings;
    for (int row = 0; row < level.rows(); ++row) {
        for (int col = 0; col < level.columns(); ++col) {
            const bool skipped = row == skipRow && col == skipCol;
            if (!skipped && Cell(row, col).IsFilled() && !Cell(row, col).Resolved()) {
                Scene().process.ApplySelection(row, col, row, col, kToolFill);
            }
        }
    }
}

// Dereferences the process's cell pointer, so row and col must name a cell of the loaded level.
GG_ELEMENT& GameplayWorld::Cell(int row, int col) {
    return *Scene().process.CellAt(row, col);
}

}  // namespace game::testing
