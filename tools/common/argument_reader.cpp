// Reading flags and positional arguments, and the help text.
#include "tools/common/argument_reader.h"

#include <cstdio>
#include <sstream>
#include <utility>

#include "tools/common/exit_status.h"

namespace tool {

namespace {

constexpr const char* kHelpFlag = "--help";
constexpr const char* kShortHelpFlag = "-h";
constexpr std::size_t kHelpColumn = 22;

// One line per newline-separated form; the first starts "usage: ", later ones the same width of
// spaces so the tool names line up.
std::string usageLines(const ToolText& text) {
    std::ostringstream out;
    std::istringstream forms(text.usage);
    std::string form;
    const char* lead = "usage: ";
    while (std::getline(forms, form)) {
        out << lead << text.name << ' ' << form << '\n';
        lead = "       ";
    }
    return out.str();
}

// "--password P" followed by the help, its later lines under the first.
void writeFlagHelp(std::ostringstream& out, const Flag& flag) {
    std::string head = "  " + flag.name + (flag.valueName.empty() ? "" : " " + flag.valueName);
    // Pads the head to the help column, or to two spaces past it when longer: "  --password P" (14
    // chars) becomes 22, a 25-char head becomes 27.
    head.resize(std::max(head.size() + 2, kHelpColumn), ' ');
    std::istringstream lines(flag.help);
    std::string line;
    bool first = true;
    while (std::getline(lines, line)) {
        // Later help lines are indented to the help column.
        out << (first ? head : std::string(kHelpColumn, ' ')) << line << '\n';
        first = false;
    }
}

}  // namespace

ArgumentReader::ArgumentReader(ToolText text, std::vector<Flag> flags)
    : text_(std::move(text)), flags_(std::move(flags)) {}

// Exact name match; the first flag with that name wins.
const Flag* ArgumentReader::find(std::string_view name) const {
    for (const Flag& flag : flags_) {
        if (flag.name == name) {
            return &flag;
        }
    }
    return nullptr;
}

// Each word of valueName consumes one following argument, joined with spaces: "X Y" takes two, an
// empty valueName takes none and applies "". `index` moves past consumed values so read() skips
// them.
bool ArgumentReader::applyFlag(const Flag& flag, int& index, int argc, char** argv) const {
    std::string value;
    std::istringstream valueNames(flag.valueName);
    std::string valueName;
    while (valueNames >> valueName) {
        if (index + 1 >= argc) {
            usageError(flag.name + " needs a value " + valueName);
            return false;
        }
        if (!value.empty()) {
            value += ' ';
        }
        value += argv[++index];
    }
    std::string error;
    if (!flag.apply(value, error)) {
        // When apply leaves no message, a generic one quoting the value is used.
        usageError(error.empty() ? flag.name + " does not take \"" + value + "\"" : error);
        return false;
    }
    return true;
}

// Flags apply immediately, left to right, so a flag before a later error has already taken effect;
// help anywhere prints and stops, even after other arguments.
ReadOutcome ArgumentReader::read(int argc, char** argv, std::vector<std::string>& positional) const {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument == kHelpFlag || argument == kShortHelpFlag) {
            std::fputs(helpText().c_str(), stdout);
            return ReadOutcome::HelpShown;
        }
        // A lone "-" is positional; anything else starting with '-' must be a known flag. Values
        // consumed by a flag are taken as is, even if they start with '-'.
        if (!argument.starts_with('-') || argument == "-") {
            positional.emplace_back(argument);
            continue;
        }
        const Flag* flag = find(argument);
        if (flag == nullptr) {
            usageError("unknown option " + std::string(argument));
            return ReadOutcome::WrongUsage;
        }
        if (!applyFlag(*flag, index, argc, argv)) {
            return ReadOutcome::WrongUsage;
        }
    }
    return ReadOutcome::Run;
}

std::string ArgumentReader::helpText() const {
    std::ostringstream out;
    out << usageLines(text_) << '\n' << text_.description << '\n';
    out << "Options:\n";
    for (const Flag& flag : flags_) {
        writeFlagHelp(out, flag);
    }
    // Help is listed last and built here because it is not among flags_.
    writeFlagHelp(out, Flag{kHelpFlag, "", "prints this text", {}});
    out << "\nExit status: " << kExitDone << " done, " << kExitFailed << " failed, " << kExitUsage << " wrong usage"
        << (text_.ownStatuses.empty() ? "" : ", " + text_.ownStatuses) << ";\n"
        << text_.signalStatus << ".\n";
    return out.str();
}

int ArgumentReader::usageError(const std::string& message) const {
    // The message goes to stderr followed by the usage lines, not the full help.
    std::fprintf(stderr, "%s: %s\n%s", text_.name.c_str(), message.c_str(), usageLines(text_).c_str());
    return kExitUsage;
}

// Run maps to -1, meaning the tool should carry on; the other outcomes are final exit statuses.
int outcomeStatus(ReadOutcome outcome) {
    switch (outcome) {
        case ReadOutcome::HelpShown:
            return kExitDone;
        case ReadOutcome::WrongUsage:
            return kExitUsage;
        case ReadOutcome::Run:
            break;
    }
    return -1;
}

}  // namespace tool
