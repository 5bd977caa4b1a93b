// Replay scripts: one command per line, read into a list of commands before
// the game starts, so a mistake in the script never costs a run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/ts_point.h"
#include "tools/replay/figure.h"
#include "tools/replay/key_names.h"

namespace replay {

inline constexpr int kFramesPerSecond = 60;
// What `until window` waits without a timeout of its own.
inline constexpr int kDefaultUntilFrames = 30 * kFramesPerSecond;
// What "settle" waits in real time without a timeout of its own.
inline constexpr int kDefaultSettleFrames = 10 * kFramesPerSecond;
// Commands a script may grow to once its repeats are unrolled.
inline constexpr size_t kMostCommands = 2000000;

enum class CommandKind {
    Wait,          // frames
    Move,          // to
    Click,         // to, button
    Press,         // to, button
    Release,       // to, button
    Drag,          // from, to, button
    Key,           // key
    Type,          // text (UTF-8)
    Shot,          // text: the PNG file
    UntilWindow,   // text: window name; open; frames: timeout
    ExpectWindow,  // text: window name; open
    ExpectNoError,
    Solve,         // drags along the filled runs of the level being played
    Mistakes,      // amount: wrong fills
    Hint,          // a click on the hint button
    Dismiss,       // text: window name; to: its button, or target: its button's id
    Measure,       // figure; text: the name it is kept under
    ExpectFigure,  // figure; relative: within amount % of text, else at most amount
    Settle,        // amount: live sound sources; frames: the real-time timeout
    State,         // prints the state line
    ClickControl,  // text: window name; target: control id; frames: timeout
    ClickItem,     // text: window name; target: item index; frames: timeout
    StartLevel,    // pack; target: level id; frames: timeout
    Quit,
    Repeat,  // amount; read only: the lines up to its end are unrolled
    EndRepeat
};

struct ScriptCommand {
    int line = 0;  // 1-based; 0 for the quit that ends every script
    CommandKind kind = CommandKind::Wait;
    int frames = 0;
    TAV::TS_POINT from;
    TAV::TS_POINT to;
    int button = kLeftButton;
    int key = 0;
    std::string text;
    bool open = true;
    Figure figure = Figure::Memory;
    int64_t amount = 0;
    bool relative = false;
    int target = 0;
    int pack = 0;
    bool byControl = false;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;  // always ends with a quit
    std::string error;                    // "line N: ..." when the script is wrong
};

ParsedScript parseScript(std::string_view text);

// "line N" in messages, or "end of script" for the quit that ends it.
std::string lineLabel(int line);

// The script's text, or the reason it cannot be read in `error`.
std::string readScriptFile(const std::string& path, std::string& error);

}  // namespace replay
