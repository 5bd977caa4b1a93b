// Costs of the play hot paths on a 25 x 25 board: re-judging the clues of
// one row and column after an opening, and applying a whole row.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/tc_random.h"
#include "game/puzzle/process/gg_process.h"

namespace {

using namespace game;

constexpr int kSide = 25;
constexpr int kMiddle = kSide / 2;

// A picture with several runs in every line.
int benchCellType(int row, int col) {
    return (row * 7 + col * 3) % 5 < 3 ? EL_FILLED : EL_EMPTY;
}

GG_CELL_LIST benchCells() {
    GG_CELL_LIST cells;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            cells.push_back(std::make_unique<GG_ELEMENT>(benchCellType(row, col), row, col));
        }
    }
    return cells;
}

void resetClues(GG_CLUE_LINE& line) {
    for (auto& clue : line) {
        clue->done = clue->strikePending = 0;
    }
}

// Every cell of the middle row and column open: the update marks clues and
// repeats its pass; the flags are reset between runs.
void BM_UpdateCluesAfterOneOpening(benchmark::State& state) {
    GG_CELL_LIST cells = benchCells();
    for (auto& cell : cells) {
        if (cell->row == kMiddle || cell->col == kMiddle) {
            cell->state = cell->type;
        }
    }
    GG_NUMBERCROSS board;
    board.Build(cells, kSide, kSide);
    for (auto _ : state) {
        state.PauseTiming();
        resetClues(board.rowClues[kMiddle]);
        resetClues(board.colClues[kMiddle]);
        state.ResumeTiming();
        board.UpdateClues(kMiddle, kMiddle);
    }
}
BENCHMARK(BM_UpdateCluesAfterOneOpening);

class SilentHost : public GG_PROCESS_HOST {
public:
    void WinLevel() override {}
    void LoseLevel() override {}
    void StartBonusFlight(const GG_ELEMENT&) override {}
    void AddErrorMark() override {}
    void ShowHighlight(bool, TAV::TS_VECTOR2) override {}
    int ToolSwitchState() const override { return kToolSwitchOn; }
    bool PointerOverResetSelection() const override { return false; }
    void SetResetSelectionReady(bool) override {}
    void ShowHints(int) override {}
    void SetStoreCallToAction(bool) override {}
    void StartHintFlight(const GG_ELEMENT&) override {}
    void HintUsed() override {}
    void PlaySound(std::string_view) override {}
};

std::string benchLevel() {
    std::string xml =
        "<level><settings elSize=\"20 20\" grid=\"25 25\" block=\"5 5\" shiftBlock=\"-2 -2\" "
        "position=\"512 384\" bonuses=\"10\"><block/><selection/><selection_yes/><selection_no/>"
        "</settings><gElements>";
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            xml += "<e type=\"" + std::to_string(benchCellType(row, col)) + "\"/>";
        }
    }
    return xml + "</gElements></level>";
}

constexpr const char* kNumbers =
    "<numbers><numbersLeft font=\"f\" font_color=\"FFFFFFFF\" font_cross=\"FFFFFFFF\" interval=\"10\" "
    "shift_first=\"10 0\"/><numbersUp font=\"f\" font_color=\"FFFFFFFF\" font_cross=\"FFFFFFFF\" interval=\"10\" "
    "shift_first=\"0 10\"/></numbers>";

// A full row of a fresh level opened with the fill tool (errors on its
// empty cells); the level is reloaded between runs.
void BM_ApplySelectionOfAFullRow(benchmark::State& state) {
    TAV::TC_RANDOM random;
    TAV::tcRANDOM = &random;
    pugi::xml_document level;
    pugi::xml_document numbers;
    level.load_string(benchLevel().c_str());
    numbers.load_string(kNumbers);
    GG_LEVEL_SETTINGS settings;
    ReadLevelSettings(level.document_element().child("settings"), "bench", settings);
    GG_BOARD_LOOKS looks;
    looks.revealStep = 0.05f;
    looks.numbersLeft = numbers.document_element().child("numbersLeft");
    looks.numbersUp = numbers.document_element().child("numbersUp");
    SilentHost host;
    GG_PLAY_COUNTERS counters;
    counters.lives = kSide * kSide;
    GG_PROCESS process(counters, host);
    for (auto _ : state) {
        state.PauseTiming();
        process.Load(level.document_element().child("gElements"), settings, looks, "bench");
        counters.errors = 0;
        state.ResumeTiming();
        process.ApplySelection(kMiddle, 0, kMiddle, kSide - 1, kToolFill);
    }
    TAV::tcRANDOM = nullptr;
}
BENCHMARK(BM_ApplySelectionOfAFullRow);

}  // namespace
