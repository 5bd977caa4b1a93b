// description_fuzzer: the engine's description readers over arbitrary bytes.
// The first byte picks the reader, the rest is the file it reads by resource
// name through the repository: a window description (through the window
// manager's list), sprite and particle descriptions, the font catalogue and a
// glyph table, the localisation workbook, trophies, the store and in-app
// products, the sound catalogue and the cursor; and the value readers every
// description uses, on each attribute and element text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_store_item_list.h"
#include "engine/player/g_trophy_list.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/render/font_catalogue.h"
#include "engine/render/g_animation.h"
#include "engine/render/g_cursor.h"
#include "engine/render/g_nine_slice.h"
#include "engine/resources/localisation_table.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/scene/g_particles.h"
#include "tests/fuzz/fuzz_render.h"
#include "tests/fuzz/fuzz_resources.h"

namespace {

constexpr const char* kWindowList = "data/share/main/other scenes.xml";
constexpr const char* kWindowFile = "data/share/main/other window_fuzzed.xml";
constexpr const char* kWindowListText = "<scenes><scene file=\"data/share/main/other window_fuzzed.xml\"/></scenes>";
constexpr const char* kFontCatalogueFile = "data/share/font fonts.xml";
constexpr const char* kGlyphTableFile = "data/share/font fuzzed.xml";
constexpr const char* kFontCatalogueText =
    "<fonts><font name=\"fuzzed\" texture=\"data/share/font fuzzed.png\" xml=\"data/share/font fuzzed.xml\"/></fonts>";
constexpr const char* kDescription = "data/share/main/other fuzzed.xml";
constexpr const char* kStrings = "strings.xml";
constexpr const char16_t* kMeasuredText = u"Picture Cross 0123 \u00e4\u00df";
// Sprite and particle descriptions sit anywhere in a file: every element up
// to this many is read as both.
constexpr int kMaxDescriptionElements = 64;
// What is read is also run a little, as the game runs it: values the reader
// lets through must not break the first frames.
constexpr int kFramesRun = 3;
constexpr float kFrameStep = 1.0f / 60.0f;

volatile int sink = 0;
volatile float floatSink = 0.0f;

enum Reader : int {
    kWindow,
    kSprites,
    kFontCatalogue,
    kGlyphTable,
    kWorkbook,
    kTrophies,
    kStore,
    kSounds,
    kCursor,
    kValues,
    kReaders
};

// A window that reads its description and ignores its controls' events.
class ReadWindow : public TAV::G_WINDOW {
public:
    using G_WINDOW::G_WINDOW;
    int onControlEvent(int) override { return 0; }
};

// Reads every element of the document, depth first, up to the bound.
class DescriptionWalker : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element) {
            TAV::G_ANIMATION animation(node);
            TAV::G_NINE_SLICE nineSlice;
            nineSlice.loadFromXml(node);
            TAV::G_PARTICLES particles;
            particles.load(node);
            particles.system().emitting = true;
            for (int frame = 0; frame < kFramesRun; ++frame) {
                animation.update();
                particles.system().update();
            }
        }
        return ++visited_ < kMaxDescriptionElements;
    }

private:
    int visited_ = 0;
};

// Every conversion on every text of the document, up to the bound.
class ValueWalker : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            convert(TAV::readText(attribute));
        }
        convert(TAV::elementText(node));
        return ++visited_ < kMaxDescriptionElements;
    }

private:
    static void convert(std::string_view text) {
        sink = TAV::parseInt(text) ^ static_cast<int>(TAV::parseUnsigned(text)) ^ (TAV::parseBool(text) ? 1 : 0);
        floatSink = TAV::parseFloat(text);
    }

    int visited_ = 0;
};

void readWindow(fuzz::InputResources& resources, std::string_view bytes) {
    resources.write(kWindowList, kWindowListText);
    resources.loadOne(kWindowFile, bytes);
    TAV::G_WINDOW_MANAGER manager;
    manager.factory = [](pugi::xml_node description) { return std::make_unique<ReadWindow>(description); };
    manager.loadList(kWindowList);
    for (const auto& window : manager.windows()) {
        window->loadResources();
        window->unloadResources(true);
    }
}

// Sprites, particles or values: wherever they sit in the document.
template <typename WALKER>
void walkDescription(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kDescription, bytes);
    const TAV::RepositoryDocument document(kDescription);
    WALKER walker;
    document.document().traverse(walker);
}

void readFonts(fuzz::InputResources& resources, std::string_view catalogue, std::string_view table) {
    resources.write(kFontCatalogueFile, catalogue);
    resources.write(kGlyphTableFile, table);
    resources.load();
    TAV::FontCatalogue fonts;
    fonts.load(kFontCatalogueFile);
    if (const TAV::TC_FONT* font = fonts.find("fuzzed")) {
        font->lineWidth(kMeasuredText);
    }
    fonts.releaseFonts();
}

void readStrings(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kStrings, bytes);
    TAV::LocalisationTable table;
    if (table.load(kStrings) == 1 && !table.entries().empty()) {
        table.wideText(table.entries().back().key);
    }
}

void readTrophies(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kDescription, bytes);
    TAV::gTrophyList trophies;
    trophies.read(kDescription);
}

void readStore(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kDescription, bytes);
    const TAV::RepositoryDocument document(kDescription);
    TAV::gStoreItemList items;
    items.read(document.root());
    TAV::TC_IGP_MANAGER::instance()->init(document.root(), nullptr);
    TAV::TC_IGP_MANAGER::destroyInstance();
}

void readSounds(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kDescription, bytes);
    TAV::gSoundCatalogue catalogue;
    catalogue.readDescription(kDescription);
}

void readCursor(fuzz::InputResources& resources, std::string_view bytes) {
    resources.loadOne(kDescription, bytes);
    TAV::G_CURSOR cursor;
    cursor.load(kDescription);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SelectedInput input;
    if (!fuzz::selectReader(data, size, kReaders, input)) {
        return 0;
    }
    fuzz::InputResources resources;
    fuzz::useRecordingDevice(resources.repository);
    TAV::frameDelta = kFrameStep;
    switch (input.choice) {
        case kWindow:
            readWindow(resources, input.bytes);
            break;
        case kSprites:
            walkDescription<DescriptionWalker>(resources, input.bytes);
            break;
        case kFontCatalogue:
            readFonts(resources, input.bytes, "<font/>");
            break;
        case kGlyphTable:
            readFonts(resources, kFontCatalogueText, input.bytes);
            break;
        case kWorkbook:
            readStrings(resources, input.bytes);
            break;
        case kTrophies:
            readTrophies(resources, input.bytes);
            break;
        case kStore:
            readStore(resources, input.bytes);
            break;
        case kSounds:
            readSounds(resources, input.bytes);
            break;
        case kCursor:
            readCursor(resources, input.bytes);
            break;
        case kValues:
            walkDescription<ValueWalker>(resources, input.bytes);
            break;
        default:
            break;
    }
    return 0;
}
