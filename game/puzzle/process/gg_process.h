// GG_PROCESS: the play process. Owns the cells, the clue model and the clue
// painters of the loaded level; turns presses, drags and releases into
// openings; pays rewards, earns and spends hints, counts errors against the
// lives and triggers the win or the loss through its host.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_random.h"
#include "engine/scene/tc_bot_list.h"
#include "engine/runtime/ts_transform.h"
#include "game/puzzle/process/gg_clue_painter.h"
#include "game/puzzle/board/gg_element.h"
#include "game/puzzle/board/gg_numbercross.h"
#include "game/puzzle/levels/gg_level_settings.h"
#include "game/puzzle/process/gg_play_counters.h"
#include "game/puzzle/process/gg_process_host.h"

namespace TAV {
class FontCatalogue;
struct TC_CALLBACK;
}  // namespace TAV

namespace game {

// A pointer handler took the event.
inline constexpr int kEventTaken = -109;
inline constexpr int kEventNotTaken = 0;

// Sound names of the "sounds" group.
inline constexpr std::string_view kSoundFilledOpened = "fulltileclick";
inline constexpr std::string_view kSoundEmptyOpened = "emptytileclick";
inline constexpr std::string_view kSoundError = "errorclick";

// What the scene reads from the game process effects and "numbers.xml" and
// hands to Load; the process never opens those files itself.
struct GG_BOARD_LOOKS {
    // "anim_delay" of "effect_open_cell": delay per further cell of a line.
    float revealStep = 0.0f;
    GG_CELL_LOOKS cells;
    // "numbersLeft" and "numbersUp" of "numbers.xml"; both required.
    pugi::xml_node numbersLeft;
    pugi::xml_node numbersUp;
};

class GG_PROCESS {
public:
    GG_PROCESS(GG_PLAY_COUNTERS& counters, GG_PROCESS_HOST& host);
    GG_PROCESS(const GG_PROCESS&) = delete;
    GG_PROCESS& operator=(const GG_PROCESS&) = delete;
    ~GG_PROCESS();

    // Painters, cells from "gElements", bonus cells, clues. `settings` must
    // outlive the level. False with lastError naming `levelName` on any
    // failure; nothing of the level is then kept.
    bool Load(pugi::xml_node gElements, const GG_LEVEL_SETTINGS& settings, const GG_BOARD_LOOKS& looks,
              std::string_view levelName);
    void Unload();
    bool Loaded() const { return !cells_.empty(); }

    // Opens the closed cells of the line with the tool as a reveal wave;
    // counts, clues, loss and win happen now. Always true.
    bool ApplySelection(int row1, int col1, int row2, int col2, int tool);
    // The cells of a straight line from the first position outwards.
    std::vector<GG_ELEMENT*> CellsOnLine(int row1, int col1, int row2, int col2) const;
    // Null outside the grid or when no level is loaded.
    GG_ELEMENT* CellAt(int row, int col) const;
    // How far the row clues reach left of the grid and the column clues
    // above it.
    int RowClueDepth() const { return rowPainter_.Depth(); }
    int ColumnClueDepth() const { return columnPainter_.Depth(); }
    // A random closed, unlocked filled cell; null when none is left.
    GG_ELEMENT* ChooseHintCell() const;

    // Delayed reveals, cell and strike animations, the end sweep.
    void Update();
    // Cells, then clue numbers, then strike animations.
    void Draw();
    // Fill or cross marks and counts on the selected and hovered cells;
    // `font` may be null (no counts drawn).
    void DrawSelectionMarks(TAV::TC_FONT* font, TAV::TS_COLOR fontColor, TAV::TS_VECTOR2 countShift) const;
    void LoadResources(const TAV::FontCatalogue& fonts);
    void ReleaseResources();

    // Pointer handlers, kEventTaken when taken. The scene passes every move
    // (screen pixels) and calls them only while the level is active, not
    // paused and (press, release) not blocked; a press or release acts at
    // the last position moved to.
    int OnKeyDown(int key);
    int OnMouseMove(TAV::TS_VECTOR2 pointer);
    int OnKeyUp(int key);
    // Drops the current drag without opening anything.
    void CancelSelection();

    // The keyboard on the board, through a cell cursor that starts at the
    // top-left cell of every level (kEventTaken when taken). A move goes one
    // cell and stops at the edges; with `extendLine` it selects a straight
    // line from where it began, as a drag does, until EndKeyboardLine.
    int MoveCursor(int rowStep, int colStep, bool extendLine);
    // Opens the cursor's cell with the tool a left press would use, or the other.
    int UseCursorCell(bool otherTool);
    // Applies the keyboard line as a drag's release applies its line.
    int EndKeyboardLine();
    bool KeyboardLineActive() const { return keyboardLine_; }
    // Row in x, column in y.
    TAV::TS_POINT Cursor() const { return cursor_; }
    // The cursor is drawn once a key has moved or used it in this level.
    bool CursorShown() const { return cursorShown_; }
    void DrawCursor() const;

    // The hint button's action: sends a hint flight to a cell, if any.
    void UseHint();
    // The hint flight reached `cell`: opens it with every consequence.
    void HintArrived(GG_ELEMENT& cell);
    // Runs the win test once more (a second chance after a losing line
    // that also completed the picture).
    void TestWin();
    // Opened filled cells over filled cells; 1 for a level without filled cells.
    double OpenedShare() const;

    // Starts the finale sweep over the picture at `speed` pixels per second;
    // `onFinished` runs when it ends. Returns the sweep's duration in seconds.
    float StartSweep(float speed, const TAV::TC_CALLBACK* onFinished);
    bool sweepRunning() const { return sweepRunning_; }
    // Gives every filled cell a copy of the end-of-level animation.
    void SetFinaleTemplate(const TAV::G_ANIMATION& finale);

    const GG_CELL_LIST& cells() const { return cells_; }
    const std::vector<GG_ELEMENT*>& filledCells() const { return filledCells_; }
    const std::vector<GG_ELEMENT*>& openedFilled() const { return openedFilled_; }
    const GG_NUMBERCROSS& board() const { return board_; }
    const GG_LEVEL_SETTINGS* settings() const { return settings_; }

private:
    bool ReadCells(pugi::xml_node gElements, const GG_CELL_LOOKS& looks, std::string_view levelName);
    void ChooseBonusCells(std::string_view levelName);
    void OpenCell(GG_ELEMENT& cell, int tool, float delay);
    void PayReward(GG_ELEMENT& cell);
    void EarnHint();
    void CountError();
    void PlayFirstSound(std::string_view sound, bool first, GG_ELEMENT& cell);
    void RunWinTest();
    void UpdateHover(TAV::TS_VECTOR2 pointer);
    void RefreshSelection();
    int PressTool(int key) const;
    void ApplyDrag();
    void StartKeyboardLine();
    void PointCursorAt(int row, int col);
    void UpdateSweep();
    TAV::TC_RANDOM& Random() const;
    void DrawMark(const GG_ELEMENT& cell, int tool, int count, TAV::TC_FONT* font, TAV::TS_COLOR fontColor,
                  TAV::TS_VECTOR2 countShift) const;

    GG_PLAY_COUNTERS& counters_;
    GG_PROCESS_HOST& host_;
    GG_CELL_LIST cells_;
    std::vector<GG_ELEMENT*> filledCells_;
    std::vector<GG_ELEMENT*> openedFilled_;
    GG_NUMBERCROSS board_;
    GG_CLUE_PAINTER rowPainter_{kPainterRows};
    GG_CLUE_PAINTER columnPainter_{kPainterColumns};
    const GG_LEVEL_SETTINGS* settings_ = nullptr;
    float revealStep_ = 0.0f;
    TAV::TS_VECTOR2 pointer_;
    TAV::TS_POINT cursor_;
    bool cursorShown_ = false;
    bool keyboardLine_ = false;
    bool sweepRunning_ = false;
    TAV::TS_TRANSFORM sweepA_;
    TAV::TS_TRANSFORM sweepB_;
    TAV::TC_BOT_LIST sweepBots_;
    // Used only where the engine's generator does not exist (tools, tests).
    mutable TAV::TC_RANDOM ownRandom_;
};

}  // namespace game
