// game_data_fuzzer: the game's own data readers over arbitrary bytes. The
// first byte picks the reader, the rest is the file it reads by resource name
// through the repository: a level file, the pack descriptions, the tutorial,
// one of the configuration files ("game.xml", "editions.xml", "data.xml", the
// per-user "game.xml"), the resource list, the template profile, a paged
// grid (the help pages, whose items are built from the grid's own elements)
// and the gameplay scene (its settings, effects and control files and a level,
// one after the other in the input).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/player/save_format.h"
#include "engine/render/font_catalogue.h"
#include "engine/resources/localisation_table.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "engine/runtime/tc_input.h"
#include "game/puzzle/gameplay/gameplay_files.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/records/gg_player.h"
#include "game/puzzle/levels/gg_level_settings.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/process/gg_process.h"
#include "game/puzzle/tutorial/gg_tutorial_step.h"
#include "game/shell/config/game_configuration.h"
#include "game/shell/config/resource_list.h"
#include "game/shell/screens/options_help/g_pages_help.h"
#include "game/shell/screen_bars/sprite_screen_bars.h"
#include "game/shell/config/user_settings_file.h"
#include "tests/fuzz/fuzz_render.h"
#include "tests/fuzz/fuzz_resources.h"
#include "tests/fuzz/quiet_gameplay_shell.h"

namespace {

constexpr const char* kLevelFile = "data/share/levels/pack1 1.xml";
constexpr const char* kNumbersFile = "data/share/main/GameProcess numbers.xml";
constexpr const char* kNumbersText =
    "<numbers><numbersLeft font=\"clue\" font_color=\"FFFFCC00\" interval=\"12\" shift_first=\"20 0\"/>"
    "<numbersUp font=\"clue\" font_color=\"FFFFCC00\" interval=\"12\" shift_first=\"0 20\"/></numbers>";
constexpr const char* kTutorialFile = "data/share/main/other tutorial.xml";
constexpr const char* kTemplateProfileFile = "data/share/main/other player.xml";
constexpr const char* kResourceListFile = "data/share/main/other resource_list.xml";
constexpr const char* kLanguageFile = "data/en strings.xml";
constexpr const char* kArchivePassword = "Lantern-Moss-4127x";
// The gameplay scene's input: its files in the order of sceneFiles(), each
// ended by this mark (the last needs none).
constexpr std::string_view kSceneFileEnd = "<!--file-->";
constexpr const char* kSceneFontsFile = "data/share/font fonts.xml";
constexpr const char* kSceneFontsText =
    "<fonts><font name=\"clue\" texture=\"none.png\" xml=\"data/share/font glyphs.xml\"/>"
    "<font name=\"title\" texture=\"none.png\" xml=\"data/share/font glyphs.xml\"/></fonts>";
constexpr const char* kSceneGlyphsFile = "data/share/font glyphs.xml";
constexpr const char* kSceneGlyphsText = "<font><common lineHeight=\"20\"/><chars/></font>";
constexpr const char* kPagedGridFile = "data/share/main/other pages_fuzzed.xml";
// What is read is also run for a few frames, as the game runs it.
constexpr int kFramesRun = 3;
constexpr float kFrameStep = 1.0f / 60.0f;

// The configuration files of a sound start-up; the reader under test gets the
// input in place of one of them.
constexpr const char* kGameSettingsText =
    "<game><company value=\"Tavrine Games\"/><product value=\"Picture Cross\"/>"
    "<edition value=\"coins\"/><lang value=\"en\"/><fullscreen value=\"false\"/></game>";
constexpr const char* kEditionsText =
    "<editions><edition type=\"coins\"><platform type=\"pc\"/><scenes file=\"s\"/><store file=\"s\"/>"
    "<tutorial file=\"t\"/><trophies file=\"t\"/><inapp file=\"\"/><ad file=\"\"/><player file=\"p\"/>"
    "<heart param=\"true\"/><pack_logic_stars param=\"true\"/><store_button param=\"true\"/>"
    "<free param=\"false\"/><default_player param=\"false\"/></edition></editions>";
constexpr const char* kDataText = "<data><ear/></data>";
constexpr const char* kUserSettingsText = "<game><fullscreen value=\"true\"/></game>";
constexpr std::string_view kUserFolderOfSettings = "Tavrine Games/Picture Cross/";

enum Reader : int {
    kLevel,
    kPacks,
    kTutorial,
    kGameSettings,
    kEditions,
    kDataFile,
    kUserSettings,
    kResourceList,
    kTemplateProfile,
    kPagedGrid,
    kGameplayScene,
    kReaders
};

// The scene's part in a level load is only to be told things: none matter here.
class SilentHost : public game::GG_PROCESS_HOST {
public:
    void WinLevel() override {}
    void LoseLevel() override {}
    void StartBonusFlight(const game::GG_ELEMENT&) override {}
    void AddErrorMark() override {}
    void ShowHighlight(bool, TAV::TS_VECTOR2) override {}
    int ToolSwitchState() const override { return game::kToolSwitchOn; }
    bool PointerOverResetSelection() const override { return false; }
    void SetResetSelectionReady(bool) override {}
    void ShowHints(int) override {}
    void SetStoreCallToAction(bool) override {}
    void StartHintFlight(const game::GG_ELEMENT&) override {}
    void HintUsed() override {}
    void PlaySound(std::string_view) override {}
};

// As the gameplay scene loads a level: its settings, then its cells.
void readLevel(fuzz::InputResources& resources, std::string_view bytes) {
    resources.write(kLevelFile, bytes);
    resources.write(kNumbersFile, kNumbersText);
    resources.load();
    const TAV::RepositoryDocument level(kLevelFile);
    const TAV::RepositoryDocument numbers(kNumbersFile);
    game::GG_BOARD_LOOKS looks;
    looks.numbersLeft = TAV::childByName(numbers.root(), "numbersLeft");
    looks.numbersUp = TAV::childByName(numbers.root(), "numbersUp");
    game::GG_LEVEL_SETTINGS settings;
    if (!game::ReadLevelSettings(TAV::childByName(level.root(), "settings"), kLevelFile, settings)) {
        return;
    }
    game::GG_PLAY_COUNTERS counters;
    SilentHost host;
    game::GG_PROCESS process(counters, host);
    process.Load(TAV::childByName(level.root(), "gElements"), settings, looks, kLevelFile);
}

void readPacks(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(game::kDefaultPacksDescriptionFile, bytes);
    const TAV::LocalisationTable texts;
    game::PackDescriptionList packs;
    game::ReadPackDescriptions(game::kDefaultPacksDescriptionFile, &texts, packs);
}

// The steps of every level, as the tutorial reads them from its element.
void readTutorial(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kTutorialFile, bytes);
    const TAV::RepositoryDocument document(kTutorialFile);
    const pugi::xml_node root = document.root();
    const pugi::xml_node tutorial =
        std::string_view(root.name()) == "tutorial" ? root : TAV::childByName(root, "tutorial");
    for (pugi::xml_node level = TAV::childByName(tutorial, "level"); level; level = level.next_sibling("level")) {
        const int id = TAV::readInt(level.attribute("id"), 0);
        for (const pugi::xml_node step : level.children("step")) {
            const game::GG_TUTORIAL_STEP read(step, id, nullptr);
        }
    }
}

void readConfiguration(fuzz::InputResources& resources, Reader fuzzed, std::string_view bytes) {
    resources.write(game::kGameSettingsResource, fuzzed == kGameSettings ? bytes : kGameSettingsText);
    resources.write(game::kEditionsResource, fuzzed == kEditions ? bytes : kEditionsText);
    resources.write(game::kDataResource, fuzzed == kDataFile ? bytes : kDataText);
    resources.load();
    const std::filesystem::path userSettings =
        fuzz::userDataFolder() / kUserFolderOfSettings / game::kUserSettingsFileName;
    std::filesystem::create_directories(userSettings.parent_path());
    std::ofstream(userSettings, std::ios::binary) << (fuzzed == kUserSettings ? bytes : kUserSettingsText);
    fuzz::useRecordingDevice(resources.repository);
    game::SpriteScreenBars screenBars;
    game::GameConfiguration configuration(&screenBars);
    configuration.read();
    configuration.removeResourceList();
}

// Whatever the list names, no repository may lie outside the resources
// folder: the user folder beside it holds a file to be found by one that does.
void readResourceList(fuzz::InputResources& resources, std::string_view bytes) {
    resources.write(kResourceListFile, bytes);
    resources.write(kLanguageFile, "<Workbook/>");
    resources.write(kNumbersFile, kNumbersText);
    std::ofstream(fuzz::userDataFolder() / "outside.xml") << "<outside/>";
    resources.load();
    game::ResourceList list;
    list.read(kResourceListFile, "en", kArchivePassword);
    const std::filesystem::path inside = std::filesystem::canonical(TAV::tcFILE_SYSTEM->resourcesDir());
    for (const TAV::NamedRepository& named : resources.repository.namedRepositories()) {
        const std::filesystem::path folder = std::filesystem::weakly_canonical(inside / named.name);
        if (std::mismatch(inside.begin(), inside.end(), folder.begin(), folder.end()).first != inside.end()) {
            std::abort();
        }
    }
    list.remove();
}

void readTemplateProfile(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kTemplateProfileFile, bytes);
    const TAV::RepositoryDocument document(kTemplateProfileFile);
    for (const bool inApp : {false, true}) {
        game::GG_PLAYER profile;
        profile.readXml(document.root(), {TAV::kSaveVersionCurrent, inApp});
    }
}

// As a paged window reads its grid: every item laid out on its page, then
// the pictures taken, a page turned and a few frames run.
void readPagedGrid(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kPagedGridFile, bytes);
    fuzz::useRecordingDevice(resources.repository);
    TAV::frameDelta = kFrameStep;
    game::gPages_Help pages;
    pages.loadFile(kPagedGridFile);
    pages.loadResources();
    pages.nextPage();
    for (int frame = 0; frame < kFramesRun; ++frame) {
        pages.update();
    }
    pages.releaseResources();
}

std::array<const char*, 10> sceneFiles(const game::GameplayFiles& files) {
    const game::GameplayControlFiles& controls = files.controls;
    return {files.settings,
            files.effects,
            files.numbers,
            controls.hintButton,
            controls.pause,
            controls.storeButton,
            controls.storeButtonEmpty,
            controls.resetSelection,
            controls.ambient,
            kLevelFile};
}

// Made once: the scene reads the pointer through it.
void publishInput() {
    static const TAV::TC_INPUT input;
}

// As the game shows a level: the scene reads its own files when it is made,
// then the level; its pictures are taken and a few frames run.
void readGameplayScene(fuzz::InputResources& resources, std::string_view bytes) {
    const game::GameplayFiles files;
    size_t start = 0;
    for (const char* name : sceneFiles(files)) {
        if (start > bytes.size()) {
            break;
        }
        const size_t end = std::min(bytes.find(kSceneFileEnd, start), bytes.size());
        resources.write(name, bytes.substr(start, end - start));
        start = end + kSceneFileEnd.size();
    }
    resources.write(kSceneFontsFile, kSceneFontsText);
    resources.write(kSceneGlyphsFile, kSceneGlyphsText);
    resources.load();
    fuzz::useRecordingDevice(resources.repository);
    publishInput();
    TAV::frameDelta = kFrameStep;
    TAV::FontCatalogue fonts;
    fonts.load(kSceneFontsFile);
    TAV::fontCatalogue = &fonts;
    {
        fuzz::QuietGameplayShell shell(kLevelFile);
        game::GG_GAMEPLAY scene(shell, files);
        if (scene.Load(kLevelFile)) {
            scene.LoadResources();
            for (int frame = 0; frame < kFramesRun; ++frame) {
                scene.Update();
            }
            scene.ReleaseResources();
            scene.Unload();
        }
    }
    TAV::fontCatalogue = nullptr;
    fonts.releaseFonts();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SelectedInput input;
    if (!fuzz::selectReader(data, size, kReaders, input)) {
        return 0;
    }
    fuzz::InputResources resources;
    const Reader reader = static_cast<Reader>(input.choice);
    switch (reader) {
        case kLevel:
            readLevel(resources, input.bytes);
            break;
        case kPacks:
            readPacks(resources, input.bytes);
            break;
        case kTutorial:
            readTutorial(resources, input.bytes);
            break;
        case kGameSettings:
        case kEditions:
        case kDataFile:
        case kUserSettings:
            readConfiguration(resources, reader, input.bytes);
            break;
        case kResourceList:
            readResourceList(resources, input.bytes);
            break;
        case kTemplateProfile:
            readTemplateProfile(resources, input.bytes);
            break;
        case kPagedGrid:
            readPagedGrid(resources, input.bytes);
            break;
        case kGameplayScene:
            readGameplayScene(resources, input.bytes);
            break;
        default:
            break;
    }
    return 0;
}
