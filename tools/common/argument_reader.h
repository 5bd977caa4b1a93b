// ArgumentReader: reads a tool's command line against one table of flags and
// writes its --help text from the same table, so the two never disagree.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

struct Flag {
    std::string name;       // "--password"
    std::string valueName;  // "P"; empty for a switch; "W H" takes two values
    std::string help;       // one line, or several joined by "\n"
    // Takes the value (empty for a switch; several joined by a space); false
    // refuses it, with `error`.
    std::function<bool(std::string_view value, std::string& error)> apply;
};

struct ToolText {
    std::string name;         // "picture-cross-pack"
    std::string usage;        // "FOLDER OUT.zip [--password P]"; more lines for more forms
    std::string description;  // what the tool does, a few lines
    std::string ownStatuses;  // statuses from kExitFirstOwn on, or empty
    // What a tool ends with on a stop signal (runTool's handlers give this).
    std::string signalStatus = "128 + the signal's number when stopped by SIGINT or SIGTERM";
};

enum class ReadOutcome { Run, HelpShown, WrongUsage };

class ArgumentReader {
public:
    ArgumentReader(ToolText text, std::vector<Flag> flags);

    // Everything that is no flag lands in `positional`. On wrong usage the
    // reason and the usage lines are on stderr; --help prints the help text.
    ReadOutcome read(int argc, char** argv, std::vector<std::string>& positional) const;

    std::string helpText() const;
    const std::vector<Flag>& flags() const { return flags_; }
    // Prints "name: message" and the usage lines on stderr; kExitUsage.
    int usageError(const std::string& message) const;

private:
    const Flag* find(std::string_view name) const;
    bool applyFlag(const Flag& flag, int& index, int argc, char** argv) const;

    ToolText text_;
    std::vector<Flag> flags_;
};

// The common reading of a run: kExitUsage on wrong usage, kExitDone after
// --help, -1 when the tool should run.
int outcomeStatus(ReadOutcome outcome);

}  // namespace tool
