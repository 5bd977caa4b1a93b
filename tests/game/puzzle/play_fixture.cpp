// The recording host and the level world of the play process tests.
#include "tests/game/puzzle/play_fixture.h"

#include <algorithm>

#include "engine/runtime/hooks.h"

namespace game::testing {
namespace {

// Builds the world for the play process tests: a host that records what the process reports, a
// level document generated from rows of characters, and pointer helpers that drive the process by
// cell. SetUp swaps the engine's random source and frame delta for the fixture's own, and TearDown
// unloads the process before putting them back. Clue fonts come from a fixed numbers document kept
// in the fixture, because the looks hold pugixml node handles into it.
constexpr const char* kNumbersXml =
    "<numbers>"
    "<numbersLeft font=\"clues\" font_color=\"FFFFCC00\" font_cross=\"FFFFFFFF\" interval=\"12\" shift_first=\"20 0\"/>"
    "<numbersUp font=\"clues\" font_color=\"FFFFCC00\" font_cross=\"FFFFFFFF\" interval=\"12\" shift_first=\"0 20\"/>"
    "</numbers>";

constexpr float kFrameStep = 0.05f;
// Caps runReveals at 1000 frames, which is 50 seconds at the 0.05 s step, so a reveal that never
// ends fails the test instead of hanging it.
constexpr int kMaximumRevealFrames = 1000;

// Maps a cell state to its row character; any other state, such as a cell that is not yet opened,
// shows as '?'.
char shownSymbol(int state) {
    switch (state) {
        case EL_FILLED:
            return '#';
        case EL_EMPTY:
            return '.';
        case EL_INERT:
            return 'x';
        default:
            return '?';
    }
}

}  // namespace

void RecordingHost::ShowHighlight(bool on, TAV::TS_VECTOR2 centre) {
    highlightOn = on;
    highlightCentre = centre;
}

std::string RecordingHost::at(const GG_ELEMENT& cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.col);
}

int RecordingHost::count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Expects at least one row. The position is the grid's centre in pixels: five columns and one row
// give "25.000000 5.000000", because std::to_string formats the float products. An empty block
// falls back to the grid size.
std::string levelXml(const LevelSpec& spec) {
    const int columns = static_cast<int>(spec.rows.front().size());
    const int rows = static_cast<int>(spec.rows.size());
    const std::string grid = std::to_string(columns) + " " + std::to_string(rows);
    const std::string position =
        std::to_string(columns * kCellPixels / 2) + " " + std::to_string(rows * kCellPixels / 2);
    return "<level><settings elSize=\"10 10\" grid=\"" + grid + "\" block=\"" +
           (spec.block.empty() ? grid : spec.block) + "\" shiftBlock=\"" + spec.shiftBlock + "\" position=\"" +
           position + "\" bonuses=\"" + std::to_string(spec.bonuses) +
           "\"><block/><selection/><selection_yes/><selection_no/></settings>" + gElementsXml(spec.rows) + "</level>";
}

void PlayWorld::SetUp() {
    previousRandom_ = TAV::tcRANDOM;
    TAV::tcRANDOM = &random;
    previousFrameDelta_ = TAV::frameDelta;
    TAV::frameDelta = kFrameStep;
    ASSERT_TRUE(numbers.load_string(kNumbersXml));
    looks.numbersLeft = numbers.document_element().child("numbersLeft");
    looks.numbersUp = numbers.document_element().child("numbersUp");
    looks.revealStep = 0.1f;
    TAV::lastError.clear();
}

void PlayWorld::TearDown() {
    process.Unload();
    TAV::tcRANDOM = previousRandom_;
    TAV::frameDelta = previousFrameDelta_;
}

bool PlayWorld::load(const LevelSpec& spec) {
    return loadDocument(levelXml(spec));
}

bool PlayWorld::loadDocument(const std::string& levelText) {
    EXPECT_TRUE(level.load_string(levelText.c_str()));
    const pugi::xml_node root = level.document_element();
    // The process is loaded only if the settings were read.
    return ReadLevelSettings(root.child("settings"), "pack/test level.xml", settings) &&
           process.Load(root.child("gElements"), settings, looks, "pack/test level.xml");
}

TAV::TS_VECTOR2 PlayWorld::centreOf(int row, int col) const {
    return settings.CellCentre(row, col);
}

void PlayWorld::moveTo(int row, int col) {
    process.OnMouseMove(centreOf(row, col));
}

// Moves the pointer to the cell's centre first, so the key press lands on that cell.
int PlayWorld::press(int row, int col, int key) {
    moveTo(row, col);
    return process.OnKeyDown(key);
}

int PlayWorld::release(int key) {
    return process.OnKeyUp(key);
}

void PlayWorld::drag(int row1, int col1, int row2, int col2, int key) {
    press(row1, col1, key);
    dragTo(row2, col2);
    release(key);
}

void PlayWorld::runReveals() {
    for (int frame = 0; frame < kMaximumRevealFrames; ++frame) {
        process.Update();
        bool pending = false;
        for (const auto& cell : process.cells()) {
            pending = pending || cell->revealDelay > 0.0f;
        }
        if (!pending) {
            return;
        }
    }
    ADD_FAILURE() << "reveals never finished";
}

std::string PlayWorld::shownRow(int row) const {
    std::string shown;
    for (int col = 0; col < settings.columns(); ++col) {
        shown += shownSymbol(process.CellAt(row, col)->state);
    }
    return shown;
}

}  // namespace game::testing
