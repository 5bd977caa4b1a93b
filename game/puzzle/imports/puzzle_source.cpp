// Parsing of the puzzle and pack sources, line by line, with the line number
// in every message.
#include "game/puzzle/imports/puzzle_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace puzzles {

namespace {

using game::solver::Cell;

constexpr std::string_view kTitlePrefix = "pz_";

// Trims spaces, tabs and carriage returns from both ends; a line of only those becomes empty.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The lines that carry content: blank lines and ';' comments dropped.
std::vector<std::pair<int, std::string_view>> contentLines(std::string_view text) {
    std::vector<std::pair<int, std::string_view>> lines;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        ++number;
        if (!line.empty() && line.front() != ';')
            lines.emplace_back(number, line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Splits at the first colon, so "title: pz_cat" gives key "title" and value "pz_cat", and a value
// may itself hold colons. A line without a colon is not a setting.
bool splitHeader(std::string_view line, std::string_view& key, std::string_view& value) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    key = trimmed(line.substr(0, colon));
    value = trimmed(line.substr(colon + 1));
    return true;
}

// The whole text must be one int: "-3" passes, while "+3", "3x" or an empty text fails.
bool parseWholeInt(std::string_view text, int& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

std::string where(const std::string& name, int line) {
    return "Puzzle source: \"" + name + "\" line " + std::to_string(line) + ": ";
}

// Reads `size` bytes, going on after short reads; false when the file
// ends early or a read fails.
bool readWhole(int descriptor, size_t size, std::string& text) {
    // The buffer is sized from fstat. A read interrupted by a signal is retried. A return of 0
    // before `size` bytes is a failure, so a file that shrank after fstat is refused, and bytes
    // added after fstat are not read.
    std::string bytes(size, '\0');
    size_t done = 0;
    while (done < size) {
        const ssize_t step = ::read(descriptor, bytes.data() + done, size - done);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        done += static_cast<size_t>(step);
    }
    text = std::move(bytes);
    return true;
}

// '#' is filled, '.' empty and '-' inert; any other symbol returns false.
bool cellOf(char symbol, Cell& cell) {
    switch (symbol) {
        case '#':
            cell = Cell::Filled;
            return true;
        case '.':
            cell = Cell::Empty;
            return true;
        case '-':
            cell = Cell::Inert;
            return true;
        default:
            return false;
    }
}

// A title must start with "pz_" and have something after it, so "pz_" alone is refused. "order"
// takes any whole int, negative too. Any other key is an error.
bool readHeader(std::string_view key, std::string_view value, PuzzleSource& puzzle, std::string& problem) {
    if (key == "title") {
        if (!value.starts_with(kTitlePrefix) || value.size() == kTitlePrefix.size()) {
            problem = "the title must be a key \"pz_<name>\"";
            return false;
        }
        // The title is kept with its "pz_" prefix.
        puzzle.title = value;
        return true;
    }
    if (key == "order") {
        int order = 0;
        if (!parseWholeInt(value, order)) {
            problem = "the order must be a whole number";
            return false;
        }
        puzzle.order = order;
        return true;
    }
    problem = "unknown setting \"" + std::string(key) + "\"";
    return false;
}

bool readRow(std::string_view line, PuzzleSource& puzzle, std::string& problem) {
    // The limits are checked before any cell is added: a line longer than kLargestSourceSide is
    // refused, and so is any row once kLargestSourceSide rows are read.
    if (line.size() > static_cast<size_t>(kLargestSourceSide) || puzzle.height >= kLargestSourceSide) {
        problem = "the picture is larger than " + std::to_string(kLargestSourceSide) + " cells a side";
        return false;
    }
    // The first row sets the width, and every later row must match it.
    if (puzzle.height > 0 && static_cast<int>(line.size()) != puzzle.width) {
        problem =
            "the row is " + std::to_string(line.size()) + " cells wide, the rows above " + std::to_string(puzzle.width);
        return false;
    }
    // Cells are pushed as they are read, so a bad symbol leaves part of a row behind. The caller
    // then discards the whole parse.
    for (const char symbol : line) {
        Cell cell{};
        if (!cellOf(symbol, cell)) {
            problem = std::string("unknown cell '") + symbol + "' (use '#', '.' or '-')";
            return false;
        }
        puzzle.solution.push_back(cell);
    }
    puzzle.width = static_cast<int>(line.size());
    ++puzzle.height;
    return true;
}

}  // namespace

// Settings (lines with a colon) come first and picture rows after, so a picture row can never hold
// ':'. All work is built in `parsed` and moved to `puzzle` only on success.
bool parsePuzzleSource(std::string_view text, const std::string& name, PuzzleSource& puzzle, std::string& error) {
    PuzzleSource parsed;
    for (const auto& [number, line] : contentLines(text)) {
        std::string problem;
        std::string_view key;
        std::string_view value;
        const bool isHeader = splitHeader(line, key, value);
        // Setting `problem` here makes the check below skip both readers for this line.
        if (isHeader && parsed.height > 0)
            problem = "a setting after the picture rows";
        const bool good =
            problem.empty() && (isHeader ? readHeader(key, value, parsed, problem) : readRow(line, parsed, problem));
        if (!good) {
            error = where(name, number) + problem;
            return false;
        }
    }
    if (parsed.title.empty()) {
        error = "Puzzle source: \"" + name + "\" has no title";
        return false;
    }
    if (parsed.height == 0) {
        error = "Puzzle source: \"" + name + "\" has no picture rows";
        return false;
    }
    puzzle = std::move(parsed);
    return true;
}

// Every kept line must be one of four settings with a colon; a repeated setting overwrites the
// earlier one. stars2pass and price must be whole ints, and a later empty "key:" clears the key
// again.
bool parsePackSource(std::string_view text, const std::string& name, PackSource& pack, std::string& error) {
    PackSource parsed;
    bool hasKey = false;
    for (const auto& [number, line] : contentLines(text)) {
        std::string_view key;
        std::string_view value;
        bool good = splitHeader(line, key, value);
        if (good && key == "key") {
            parsed.key = value;
            hasKey = !value.empty();
        } else if (good && key == "stars2pass") {
            good = parseWholeInt(value, parsed.starsToPass);
        } else if (good && key == "price") {
            good = parseWholeInt(value, parsed.price);
        } else if (good && key == "theme") {
            parsed.theme = value;
        } else {
            good = false;
        }
        if (!good) {
            error = where(name, number) + "expected \"key:\", \"stars2pass:\", \"price:\" or \"theme:\" with a value";
            return false;
        }
    }
    if (!hasKey) {
        error = "Puzzle source: \"" + name + "\" has no pack name key";
        return false;
    }
    pack = std::move(parsed);
    return true;
}

// Opened without waiting (a pipe with no writer would block the open for
// ever), then judged by what was opened, so nothing can be swapped in between.
bool readTextFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    const std::string name = "Puzzle file: \"" + path.string() + "\" ";
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOCTTY stops a terminal from
    // becoming the controlling terminal. The descriptor is not passed on to child processes.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        error = name + (errno == ENOENT ? "does not exist" : std::string("cannot be opened: ") + std::strerror(errno));
        return false;
    }
    struct stat status {};
    // The checks use fstat on the descriptor, not the path.
    const bool examined = ::fstat(descriptor, &status) == 0;
    // The && chain reads only a regular file within kLargestPuzzleFileBytes, and only when fstat
    // worked.
    const bool readable = examined && S_ISREG(status.st_mode) &&
                          static_cast<uintmax_t>(status.st_size) <= kLargestPuzzleFileBytes &&
                          readWhole(descriptor, static_cast<size_t>(status.st_size), text);
    ::close(descriptor);
    // The descriptor is already closed here on every path after a successful open.
    if (readable)
        return true;
    // The message is chosen in order: a folder, another non-regular file, a file that is too
    // large, and otherwise a failed read or fstat.
    if (examined && S_ISDIR(status.st_mode))
        error = name + "is a folder, not a puzzle file";
    else if (examined && !S_ISREG(status.st_mode))
        error = name + "is not a regular file (a pipe or a device), not a puzzle file";
    else if (examined && static_cast<uintmax_t>(status.st_size) > kLargestPuzzleFileBytes)
        error = name + "is larger than " + std::to_string(kLargestPuzzleFileBytes) + " bytes";
    else
        error = name + "cannot be read";
    return false;
}

}  // namespace puzzles
