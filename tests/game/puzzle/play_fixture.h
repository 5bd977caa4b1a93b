// The play process under test: a recording host, the scene's counters, a
// level written as rows of characters, and pointer helpers that press, drag
// and release on cells as the scene would pass the engine's events.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/runtime/tc_random.h"
#include "game/puzzle/process/gg_process.h"
#include "tests/game/puzzle/board_rows.h"

namespace game::testing {

// Everything the process tells its host, as words in order.
class RecordingHost : public GG_PROCESS_HOST {
public:
    void WinLevel() override { events.push_back("win"); }
    void LoseLevel() override { events.push_back("lose"); }
    void StartBonusFlight(const GG_ELEMENT& cell) override { events.push_back("bonus " + at(cell)); }
    void AddErrorMark() override { events.push_back("error mark"); }
    void ShowHighlight(bool on, TAV::TS_VECTOR2 centre) override;
    int ToolSwitchState() const override { return toolSwitch; }
    bool PointerOverResetSelection() const override { return overResetSelection; }
    void SetResetSelectionReady(bool ready) override { resetSelectionReady = ready; }
    void ShowHints(int hints) override { events.push_back("hints " + std::to_string(hints)); }
    void SetStoreCallToAction(bool on) override { events.push_back(on ? "call to action" : "no call to action"); }
    void StartHintFlight(const GG_ELEMENT& cell) override { events.push_back("hint flight " + at(cell)); }
    void HintUsed() override { events.push_back("hint used"); }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }

    static std::string at(const GG_ELEMENT& cell);
    int count(const std::string& event) const;

    std::vector<std::string> events;
    std::vector<std::string> sounds;
    int toolSwitch = kToolSwitchOn;
    bool overResetSelection = false;
    bool resetSelectionReady = false;
    bool highlightOn = false;
    TAV::TS_VECTOR2 highlightCentre;
};

struct LevelSpec {
    // An empty block is one block over the whole grid.
    LevelSpec(BoardRows cellRows, std::string blockSize = "", std::string blockShift = "0 0", int bonusCount = 0)
        : rows(std::move(cellRows)),
          block(std::move(blockSize)),
          shiftBlock(std::move(blockShift)),
          bonuses(bonusCount) {}

    BoardRows rows;
    std::string block;
    std::string shiftBlock;
    int bonuses;
};

// Cells are 10 pixels square; with the default block and shift the grid's
// top-left corner is at (0, 0).
inline constexpr float kCellPixels = 10.0f;

std::string levelXml(const LevelSpec& spec);

class PlayWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the settings and loads the process; false when either fails.
    bool load(const LevelSpec& spec);
    bool loadDocument(const std::string& levelText);

    TAV::TS_VECTOR2 centreOf(int row, int col) const;
    void moveTo(int row, int col);
    int press(int row, int col, int key = TAV::kMouseLeft);
    void dragTo(int row, int col) { moveTo(row, col); }
    int release(int key = TAV::kMouseLeft);
    // Press, drag and release in one go.
    void drag(int row1, int col1, int row2, int col2, int key = TAV::kMouseLeft);
    // Steps the frame loop until no reveal is pending.
    void runReveals();
    std::string shownRow(int row) const;

    TAV::TC_RANDOM random;
    RecordingHost host;
    GG_PLAY_COUNTERS counters;
    GG_PROCESS process{counters, host};
    GG_LEVEL_SETTINGS settings;
    GG_BOARD_LOOKS looks;
    pugi::xml_document level;
    pugi::xml_document numbers;

private:
    TAV::TC_RANDOM* previousRandom_ = nullptr;
    float previousFrameDelta_ = 0.0f;
};

}  // namespace game::testing
