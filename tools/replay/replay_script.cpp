// Reading replay scripts line by line into commands.
#include "tools/replay/replay_script.h"

#include "engine/audio/audio_lock.h"

#include <charconv>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <sstream>

namespace replay {

namespace {

// A day of game time: longer waits are typing mistakes, not plans.
constexpr int kMostFrames = 24 * 60 * 60 * kFramesPerSecond;
// Pixel coordinates are accepted from 0 to 100000 inclusive. Larger ones are refused, not clipped.
constexpr int kMostCoordinate = 100000;
// More wrong moves than any board has closed cells is a typing mistake.
constexpr int64_t kMostMistakes = 1000;
// The most times one repeat block may run. The total after unrolling is bounded separately, by
// kMostCommands.
constexpr int64_t kMostRepeats = 100000;
// 2 to the 40th is the largest N that "expect FIGURE at most N" accepts.
constexpr int64_t kMostFigure = int64_t{1} << 40;
// The tolerance of "within P%" runs from 0 to 100.
constexpr int64_t kMostPercent = 100;
// Control ids, item indices, pack and level ids.
constexpr int64_t kMostId = 1000000;

// Control bytes of a file that is no script would garble the terminal.
std::string printable(std::string word) {
    // Only bytes below the space and DEL become '?'. Bytes from 0x80 up, such as those of UTF-8
    // letters, pass unchanged.
    for (char& byte : word) {
        if (static_cast<unsigned char>(byte) < ' ' || byte == '\x7f') {
            byte = '?';
        }
    }
    return word;
}

// Every field other than kind keeps ScriptCommand's default, so each reader sets only the fields
// its command uses.
ScriptCommand commandOf(CommandKind kind) {
    ScriptCommand command;
    command.kind = kind;
    return command;
}

// One script line split into words at blanks.
class LineWords {
public:
    explicit LineWords(std::string_view text) {
        // Extraction with >> splits at any run of whitespace, tabs included, and yields no words
        // for an empty or all-blank text.
        std::istringstream stream{std::string(text)};
        std::string word;
        while (stream >> word) {
            words_.push_back(word);
        }
    }

    size_t size() const { return words_.size(); }
    // Indexing is unchecked. Callers check size() first, either through wordCountIs or, in
    // readButton, against the index.
    const std::string& operator[](size_t index) const { return words_[index]; }

private:
    std::vector<std::string> words_;
};

// Reads one line's command. The first complaint wins: readers go on with
// harmless values after it, and the line is judged once at the end.
class LineReader {
public:
    // Nullopt for blank and comment lines, and when `complaint` says why not.
    std::optional<ScriptCommand> read(std::string_view line, std::string& complaint) {
        // readLine always runs to its end, even after a complaint, and the first complaint is
        // copied out. A command built alongside a complaint is discarded. complaint_ is never
        // cleared, so each LineReader serves one line, and parseScript makes a fresh one for each
        // line.
        std::optional<ScriptCommand> command = readLine(line);
        complaint = complaint_;
        return complaint_.empty() ? command : std::nullopt;
    }

private:
    using Reader = ScriptCommand (LineReader::*)(const LineWords&);

    void complain(const std::string& message) {
        // Later complaints are dropped, so a line with two bad words reports the one met first,
        // reading left to right.
        if (complaint_.empty()) {
            complaint_ = message;
        }
    }

    bool wordCountIs(const LineWords& words, size_t least, size_t most, const char* form) {
        if (words.size() < least || words.size() > most) {
            // The form is quoted as given: "move 1" gives: expected "move X Y".
            complain(std::string("expected \"") + form + "\"");
            return false;
        }
        return true;
    }

    int readCoordinate(const std::string& word) {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars takes no plus sign and no blanks, so "+5" and " 5" fail. "-3" parses but is
        // below 0. "12px" stops at 'p', short of the end, and is refused.
        if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > kMostCoordinate) {
            complain("\"" + word + "\" is not a pixel coordinate");
            // After a complaint, 0 is returned so that reading can go on; the line is dropped
            // anyway.
            return 0;
        }
        return value;
    }

    // A whole number from `least` to `most`.
    int64_t readCount(const std::string& word, int64_t least, int64_t most) {
        int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < least || value > most) {
            complain("\"" + word + "\" is not a number from " + std::to_string(least) + " to " + std::to_string(most));
            // Returning least keeps the value in range for whatever reads on after the complaint.
            return least;
        }
        return value;
    }

    Figure readFigure(const std::string& word) {
        const auto figure = figureByName(word);
        if (!figure) {
            complain("\"" + word + "\" is not a figure (memory, records or sources)");
        }
        // Memory is returned only alongside a complaint, which drops the line.
        return figure.value_or(Figure::Memory);
    }

    TAV::TS_POINT readPoint(const LineWords& words, size_t first) {
        // Reads the two words at first and first + 1 as X and then Y.
        return {readCoordinate(words[first]), readCoordinate(words[first + 1])};
    }

    // "N" frames or "Ns" seconds of game time (60 frames a second).
    int readDuration(const std::string& word) {
        // A trailing 's' marks seconds and is cut off before the number is read. "s" alone leaves
        // an empty number, which is refused.
        const bool seconds = !word.empty() && word.back() == 's';
        const std::string number = seconds ? word.substr(0, word.size() - 1) : word;
        double value = -1.0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Seconds may be fractional, but frames must be whole: "2.5" is refused, while "2.5s" is
        // 150 frames.
        const bool whole = seconds || std::floor(value) == value;
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || !whole ||
            !(value >= 0.0)) {
            complain("\"" + word + "\" is not a duration (frames, or seconds such as \"2s\")");
            return 0;
        }
        // Seconds are rounded to the nearest frame: "2s" is 120 and "0.01s" is round(0.6) = 1. An
        // infinite value passes the checks above and is refused here as longer than a day.
        const double frames = seconds ? std::round(value * kFramesPerSecond) : value;
        if (frames > kMostFrames) {
            complain("\"" + word + "\" is longer than a day");
            return 0;
        }
        return static_cast<int>(frames);
    }

    int readButton(const LineWords& words, size_t index) {
        // A missing button word means the left button. An unknown one is reported, and left is
        // used in its place.
        if (index >= words.size()) {
            return kLeftButton;
        }
        const auto button = buttonByName(words[index]);
        if (!button) {
            complain("\"" + words[index] + "\" is not a mouse button (left, right or middle)");
        }
        return button.value_or(kLeftButton);
    }

    // Shared by click, press and release: X and Y are words 1 and 2, and an optional button is
    // word 3. A wrong word count returns a default command, which read discards because of the
    // complaint.
    ScriptCommand pointerCommand(const LineWords& words, CommandKind kind, const char* form) {
        if (!wordCountIs(words, 3, 4, form)) {
            return {};
        }
        ScriptCommand command = commandOf(kind);
        command.to = readPoint(words, 1);
        command.button = readButton(words, 3);
        return command;
    }

    ScriptCommand readClick(const LineWords& words) {
        return pointerCommand(words, CommandKind::Click, "click X Y [left|right|middle]");
    }

    ScriptCommand readPress(const LineWords& words) {
        return pointerCommand(words, CommandKind::Press, "press X Y [left|right|middle]");
    }

    ScriptCommand readRelease(const LineWords& words) {
        return pointerCommand(words, CommandKind::Release, "release X Y [left|right|middle]");
    }

    ScriptCommand readWait(const LineWords& words) {
        if (!wordCountIs(words, 2, 2, "wait N | wait Ns")) {
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::Wait);
        command.frames = readDuration(words[1]);
        return command;
    }

    ScriptCommand readMove(const LineWords& words) {
        if (!wordCountIs(words, 3, 3, "move X Y")) {
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::Move);
        command.to = readPoint(words, 1);
        return command;
    }

    ScriptCommand readDrag(const LineWords& words) {
        if (!wordCountIs(words, 5, 6, "drag X1 Y1 X2 Y2 [left|right|middle]")) {
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::Drag);
        command.from = readPoint(words, 1);
        command.to = readPoint(words, 3);
        command.button = readButton(words, 5);
        return command;
    }

    ScriptCommand readKey(const LineWords& words) {
        if (!wordCountIs(words, 2, 3, "key NAME [down|up]")) {
            return {};
        }
        const auto key = keyCodeByName(words[1]);
        if (!key) {
            complain("\"" + words[1] + "\" is not a key name (Escape, Enter, Space, Backspace, A, 7, F1...)");
        }
        ScriptCommand command = commandOf(CommandKind::Key);
        // 0 is kept only when the name was unknown, and the line is then dropped.
        command.key = key.value_or(0);
        if (words.size() == 3) {
            if (words[2] != "down" && words[2] != "up") {
                complain("a key goes \"down\" or \"up\", not \"" + words[2] + "\"");
            }
            // The third word, "down" or "up", travels in text. With only two words, text stays
            // empty, for a key that goes down and then up.
            command.text = words[2];
        }
        return command;
    }

    ScriptCommand readShot(const LineWords& words) {
        if (!wordCountIs(words, 2, 2, "shot FILE.png")) {
            return {};
        }
        const std::string& file = words[1];
        // At least one character must come before ".png", and the comparison is case-sensitive:
        // "a.png" passes, while ".png" and "a.PNG" are refused.
        if (file.size() < 5 || file.substr(file.size() - 4) != ".png") {
            complain("the shot \"" + file + "\" must be a .png file");
        }
        ScriptCommand command = commandOf(CommandKind::Shot);
        command.text = file;
        return command;
    }

    // until window NAME [open|closed] [timeout D]
    ScriptCommand readUntil(const LineWords& words) {
        // Where the timeout words sit depends on whether a state is given. "until window Menu
        // closed timeout 5s" has six words, a state, timeoutAt 4 and 300 frames. "until window
        // Menu timeout 5s" has five words and timeoutAt 3. "until window Menu" has exactly
        // timeoutAt words.
        const bool stateGiven = words.size() > 3 && (words[3] == "open" || words[3] == "closed");
        const size_t timeoutAt = stateGiven ? 4 : 3;
        const bool timeoutGiven = words.size() == timeoutAt + 2 && words[timeoutAt] == "timeout";
        if (words.size() < 3 || words[1] != "window" || (words.size() != timeoutAt && !timeoutGiven)) {
            complain("expected \"until window NAME [open|closed] [timeout Ns]\"");
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::UntilWindow);
        command.frames = timeoutGiven ? readDuration(words[timeoutAt + 1]) : kDefaultUntilFrames;
        command.text = words[2];
        // Without a state word, the wait is for the window to open.
        command.open = !stateGiven || words[3] == "open";
        return command;
    }

    ScriptCommand readExpect(const LineWords& words) {
        // The forms are tried in order: "error none", then a figure name as word 1, then the
        // window form, the only one left to complain about.
        if (words.size() == 3 && words[1] == "error" && words[2] == "none") {
            return commandOf(CommandKind::ExpectNoError);
        }
        if (words.size() > 1 && figureByName(words[1])) {
            return readExpectFigure(words);
        }
        if (words.size() != 4 || words[1] != "window" || (words[3] != "open" && words[3] != "closed")) {
            complain("expected \"expect window NAME open|closed\" or \"expect error none\"");
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::ExpectWindow);
        command.text = words[2];
        command.open = words[3] == "open";
        return command;
    }

    // expect FIGURE within P% of NAME | expect FIGURE at most N
    ScriptCommand readExpectFigure(const LineWords& words) {
        ScriptCommand command = commandOf(CommandKind::ExpectFigure);
        command.figure = readFigure(words[1]);
        // percent is word 3 only in the six-word form. Otherwise it is an empty string, which
        // fails the size check below.
        const std::string& percent = words.size() == 6 ? words[3] : std::string();
        if (words.size() == 6 && words[2] == "within" && percent.size() > 1 && percent.back() == '%' &&
            words[4] == "of") {
            command.relative = true;
            // "expect memory within 10% of base" strips the '%' and gives amount 10, relative true
            // and the name base in text.
            command.amount = readCount(percent.substr(0, percent.size() - 1), 0, kMostPercent);
            command.text = words[5];
        } else if (words.size() == 5 && words[2] == "at" && words[3] == "most") {
            // "expect sources at most 2" leaves relative false and gives amount 2; the amount may
            // go up to 2 to the 40th.
            command.amount = readCount(words[4], 0, kMostFigure);
        } else {
            complain("expected \"expect FIGURE within P% of NAME\" or \"expect FIGURE at most N\"");
        }
        // The command is returned even after a complaint; read discards it.
        return command;
    }

    // measure FIGURE [as NAME]
    ScriptCommand readMeasure(const LineWords& words) {
        if ((words.size() != 2 && words.size() != 4) || (words.size() == 4 && words[2] != "as")) {
            complain("expected \"measure memory|records|sources [as NAME]\"");
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::Measure);
        command.figure = readFigure(words[1]);
        // Without "as NAME", the figure's own word is the name: "measure memory" keeps the result
        // as memory.
        command.text = words.size() == 4 ? words[3] : words[1];
        return command;
    }

    // settle sources N [timeout D]
    ScriptCommand readSettle(const LineWords& words) {
        ScriptCommand command = commandOf(CommandKind::Settle);
        // The figure is fixed to sound sources, and the second word must be "sources".
        command.figure = Figure::Sources;
        const bool timeoutGiven = words.size() == 5 && words[3] == "timeout";
        if ((words.size() != 3 && !timeoutGiven) || words[1] != "sources") {
            complain("expected \"settle sources N [timeout Ns]\"");
            return command;
        }
        // Waits for at most N live sources, with N from 0 to TAV::kMaxLiveSources. The timeout is
        // read like a wait's duration.
        command.amount = readCount(words[2], 0, TAV::kMaxLiveSources);
        command.frames = timeoutGiven ? readDuration(words[4]) : kDefaultSettleFrames;
        return command;
    }

    // A command of one word, with nothing after it.
    template <CommandKind kind>
    ScriptCommand readBare(const LineWords& words) {
        // The command word itself is the form, so "quit now" gives: expected "quit". The command
        // is returned either way, and read drops it on a complaint.
        wordCountIs(words, 1, 1, words[0].c_str());
        return commandOf(kind);
    }

    ScriptCommand readMistakes(const LineWords& words) {
        ScriptCommand command = commandOf(CommandKind::Mistakes);
        if (wordCountIs(words, 2, 2, "mistakes N")) {
            // At least one mistake is needed. A wrong word count leaves amount at its default, and
            // the line is refused.
            command.amount = readCount(words[1], 1, kMostMistakes);
        }
        return command;
    }

    // dismiss NAME X Y | dismiss NAME ID
    ScriptCommand readDismiss(const LineWords& words) {
        if (!wordCountIs(words, 3, 4, "dismiss NAME X Y\" or \"dismiss NAME ID")) {
            return {};
        }
        ScriptCommand command = commandOf(CommandKind::Dismiss);
        command.text = words[1];
        // Three words name a control and four give a point. "dismiss Popup 7" targets control 7,
        // while "dismiss Popup 100 200" targets the pixel (100, 200).
        command.byControl = words.size() == 3;
        if (command.byControl) {
            command.target = static_cast<int>(readCount(words[2], 0, kMostId));
        } else {
            command.to = readPoint(words, 2);
        }
        return command;
    }

    // A window named by its description and one of its things named by number.
    ScriptCommand readWindowTarget(const LineWords& words, CommandKind kind, const char* usage) {
        ScriptCommand command = commandOf(kind);
        // These commands get the until-window timeout, and no script syntax changes it.
        command.frames = kDefaultUntilFrames;
        if (wordCountIs(words, 3, 3, usage)) {
            command.text = words[1];
            command.target = static_cast<int>(readCount(words[2], 0, kMostId));
        }
        return command;
    }

    ScriptCommand readClickControl(const LineWords& words) {
        return readWindowTarget(words, CommandKind::ClickControl, "click-control WINDOW ID");
    }

    ScriptCommand readClickItem(const LineWords& words) {
        return readWindowTarget(words, CommandKind::ClickItem, "click-item WINDOW INDEX");
    }

    ScriptCommand readStartLevel(const LineWords& words) {
        ScriptCommand command = commandOf(CommandKind::StartLevel);
        command.frames = kDefaultUntilFrames;
        if (wordCountIs(words, 3, 3, "start-level PACK LEVEL")) {
            // Pack and level are the game data's ids, each from 0 to kMostId; they go into pack
            // and target.
            command.pack = static_cast<int>(readCount(words[1], 0, kMostId));
            command.target = static_cast<int>(readCount(words[2], 0, kMostId));
        }
        return command;
    }

    ScriptCommand readRepeat(const LineWords& words) {
        ScriptCommand command = commandOf(CommandKind::Repeat);
        if (wordCountIs(words, 2, 2, "repeat N")) {
            // The count starts from 1. ScriptBuilder turns this command into an open block and
            // never stores it.
            command.amount = readCount(words[1], 1, kMostRepeats);
        }
        return command;
    }

    // `type` keeps its text verbatim (blanks and '#' included) after one blank.
    ScriptCommand readType(std::string_view rest) {
        // "type" alone and "type " both give an empty rest and are refused. Only one blank is
        // removed, so "type  a" types a blank and then a.
        if (rest.empty()) {
            complain("expected \"type TEXT\"");
        }
        ScriptCommand command = commandOf(CommandKind::Type);
        command.text = std::string(rest);
        return command;
    }

    static const std::map<std::string, Reader, std::less<>>& readers() {
        // Built once, on the first call, and shared by every LineReader. Each entry maps a command
        // word to the member that reads it, called through this->*.
        static const std::map<std::string, Reader, std::less<>> table{
            {"wait", &LineReader::readWait},
            {"move", &LineReader::readMove},
            {"click", &LineReader::readClick},
            {"press", &LineReader::readPress},
            {"release", &LineReader::readRelease},
            {"drag", &LineReader::readDrag},
            {"key", &LineReader::readKey},
            {"shot", &LineReader::readShot},
            {"until", &LineReader::readUntil},
            {"expect", &LineReader::readExpect},
            {"quit", &LineReader::readBare<CommandKind::Quit>},
            {"solve", &LineReader::readBare<CommandKind::Solve>},
            {"hint", &LineReader::readBare<CommandKind::Hint>},
            {"mistakes", &LineReader::readMistakes},
            {"dismiss", &LineReader::readDismiss},
            {"measure", &LineReader::readMeasure},
            {"repeat", &LineReader::readRepeat},
            {"end", &LineReader::readBare<CommandKind::EndRepeat>},
            {"settle", &LineReader::readSettle},
            {"state", &LineReader::readBare<CommandKind::State>},
            {"click-control", &LineReader::readClickControl},
            {"click-item", &LineReader::readClickItem},
            {"start-level", &LineReader::readStartLevel},
        };
        return table;
    }

    std::optional<ScriptCommand> readLine(std::string_view line) {
        constexpr std::string_view kTypePrefix = "type ";
        // Leading blanks and tabs are skipped. A line with nothing else, or whose first character
        // after them is '#', is neither a command nor a complaint.
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#') {
            return std::nullopt;
        }
        line.remove_prefix(start);
        // type is recognised before comments are cut, so a '#' in its text is typed. "typewriter"
        // matches neither form and ends as an unknown command.
        if (line.starts_with(kTypePrefix) || line == "type") {
            return readType(line.size() > kTypePrefix.size() ? line.substr(kTypePrefix.size()) : "");
        }
        // Everything from the first '#' on is dropped, so "wait 5 # pause" is read as wait 5.
        const LineWords words(withoutComment(line));
        const auto reader = readers().find(words[0]);
        if (reader == readers().end()) {
            complain("unknown command \"" + printable(words[0]) + "\"");
            return std::nullopt;
        }
        return (this->*(reader->second))(words);
    }

    static std::string_view withoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

    std::string complaint_;
};

}  // namespace

namespace {

// Unrolls "repeat N" ... "end" as the lines are read; blocks may nest.
class ScriptBuilder {
public:
    // An empty result means taken; otherwise it is the complaint.
    std::string add(ScriptCommand command) {
        if (command.kind == CommandKind::Repeat) {
            // A repeat records only where its block starts in commands_, how often it runs and its
            // line; the command itself is not kept.
            open_.push_back({commands_.size(), command.amount, command.line});
            return {};
        }
        if (command.kind != CommandKind::EndRepeat) {
            commands_.push_back(std::move(command));
            return {};
        }
        if (open_.empty()) {
            return "\"end\" without a \"repeat\"";
        }
        // end closes the innermost open repeat.
        return unroll();
    }

    // The commands, or the complaint about a repeat left open.
    std::string finish(std::vector<ScriptCommand>& commands, int& line) {
        if (!open_.empty()) {
            // With several repeats open, the innermost one's line is reported.
            line = open_.back().line;
            return "this \"repeat\" has no \"end\"";
        }
        commands = std::move(commands_);
        return {};
    }

private:
    struct OpenRepeat {
        size_t first;
        int64_t times;
        int line;
    };

    std::string unroll() {
        // The block's commands are already in commands_ once, so times - 1 copies are appended.
        // For example, a, repeat 3, b, c, end gives first 1, length 2 and a b c b c b c. Inner
        // blocks are unrolled at their own end, so an outer block copies them already unrolled.
        // Copies keep their original line numbers.
        const OpenRepeat repeat = open_.back();
        open_.pop_back();
        const size_t length = commands_.size() - repeat.first;
        // Keeps first + length × times, the size after unrolling, within kMostCommands. An empty
        // block passes with length 0 and adds nothing.
        if (length * static_cast<size_t>(repeat.times) > kMostCommands - repeat.first) {
            return "the repeats make more than " + std::to_string(kMostCommands) + " commands";
        }
        for (int64_t time = 1; time < repeat.times; ++time) {
            for (size_t index = 0; index < length; ++index) {
                commands_.push_back(commands_[repeat.first + index]);
            }
        }
        return {};
    }

    std::vector<ScriptCommand> commands_;
    std::vector<OpenRepeat> open_;
};

ParsedScript refused(int line, const std::string& complaint) {
    ParsedScript script;
    script.error = "line " + std::to_string(line) + ": " + complaint;
    return script;
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
    ScriptBuilder builder;
    int number = 0;
    while (!text.empty()) {
        // Lines end at '\n'. A last line without one is still read, and a final newline adds no
        // empty line, because the loop stops once text is empty.
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // A trailing '\r' from a CRLF file is removed, so such scripts read the same.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::string complaint;
        // A fresh LineReader is made for each line, since its complaint is never reset. Numbers
        // count from 1 with blank and comment lines included, so messages name the file's own
        // lines.
        if (auto command = LineReader().read(line, complaint)) {
            command->line = number;
            complaint = builder.add(std::move(*command));
        }
        // The first complaint, whether from the line or from the builder, ends parsing.
        if (!complaint.empty()) {
            return refused(number, complaint);
        }
    }
    ParsedScript script;
    int openLine = 0;
    if (const std::string complaint = builder.finish(script.commands, openLine); !complaint.empty()) {
        return refused(openLine, complaint);
    }
    // The script's end acts as a quit: one is appended unless the last command already is one. It
    // is made by commandOf, so its line is ScriptCommand's default rather than a script line.
    if (script.commands.empty() || script.commands.back().kind != CommandKind::Quit) {
        script.commands.push_back(commandOf(CommandKind::Quit));
    }
    return script;
}

std::string lineLabel(int line) {
    return line == 0 ? std::string("end of script") : "line " + std::to_string(line);
}

std::string readScriptFile(const std::string& path, std::string& error) {
    std::error_code folderError;
    // A folder is refused by name first. is_directory with an error code does not throw, and if it
    // fails, the open below reports the problem.
    if (std::filesystem::is_directory(path, folderError)) {
        error = "\"" + path + "\" is a folder, not a script";
        return {};
    }
    // Binary mode keeps the bytes as written, '\r' included, and parseScript strips that itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script \"" + path + "\"";
        return {};
    }
    std::ostringstream text;
    // The whole file is read at once through its buffer.
    text << file.rdbuf();
    return text.str();
}

}  // namespace replay
