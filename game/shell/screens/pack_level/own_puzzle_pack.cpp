// The own puzzles' pack: the shelf's verdicts turned into levels and notes.
#include "game/shell/screens/pack_level/own_puzzle_pack.h"

#include <filesystem>
#include <system_error>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/levels/level_document.h"
#include "game/puzzle/levels/own_level_documents.h"
#include "game/puzzle/records/own_puzzle_progress.h"
#include "game/shell/app/g_game.h"

namespace game {

namespace {

// Files that cannot be read have no clues to hash; their place is named
// by the file, and it holds no progress.
std::string progressKey(const UserPuzzle& puzzle) {
    // A broken file has no clue hash, so its key is built from the file name alone; every other
    // verdict, TooLarge included, is keyed by the clue hash, so the key does not change when a
    // readable file is renamed.
    if (puzzle.verdict == UserPuzzleVerdict::Broken) {
        return "file " + puzzle.file.filename().string();
    }
    return clueHashText(puzzle.clueHash);
}

// Builds the level document of a puzzle judged playable. On failure the puzzle is turned into
// TooLarge and carries the builder's error as its reason, so the caller's next verdict test sees
// it as locked.
void keepLevelDocument(UserPuzzle& puzzle) {
    auto document = std::make_unique<pugi::xml_document>();
    std::string error;
    if (!puzzles::buildLevelDocument(puzzle.title, puzzle.puzzle.width, puzzle.puzzle.height, puzzle.solution,
                                     *document, error)) {
        puzzle.verdict = UserPuzzleVerdict::TooLarge;
        puzzle.reason = "It does not fit the screen: " + error + ".";
        return;
    }
    // Stored under the pack path kOwnLevelFolder, a space and the clue hash; the document's
    // ownership is handed over with the move.
    keepOwnLevelDocument(std::string(kOwnLevelFolder) + " " + clueHashText(puzzle.clueHash), std::move(document));
}

// Checking shorter than this shows no note: the list simply fills in.
constexpr std::chrono::milliseconds kQuietCheckingTime{1000};

// The note's label draws lines as given: long texts are broken between
// words so they stay inside the panel.
constexpr size_t kNoteLineLength = 52;

// Greedy wrapping: each symbol is copied, and once the current line passes kNoteLineLength, the
// last blank on that line becomes a newline. Example: with blanks at 10 and 50, appending the 53rd
// symbol turns the blank at 50 into '\n', and the next line starts at 51. A word longer than the
// limit with no blank before it stays unbroken.
std::string brokenIntoLines(const std::string& text) {
    std::string lines;
    size_t lineStart = 0;
    size_t lastBlank = std::string::npos;
    for (char symbol : text) {
        if (symbol == '\n') {
            // The '\n' has not been appended yet and will sit at lines.size(), so the new line
            // starts one past it.
            lineStart = lines.size() + 1;
            lastBlank = std::string::npos;
        } else if (symbol == ' ') {
            // Recorded before the append, so this is the index the blank will occupy in lines;
            // replacing it later keeps the length unchanged.
            lastBlank = lines.size();
        }
        lines += symbol;
        // Tested after the append, so a line breaks at most one symbol past the limit, and only if
        // it holds a blank.
        if (lines.size() - lineStart > kNoteLineLength && lastBlank != std::string::npos) {
            lines[lastBlank] = '\n';
            lineStart = lastBlank + 1;
            lastBlank = std::string::npos;
        }
    }
    return lines;
}

}  // namespace

// Function-local static: built on the first call and shared by every later one.
OwnPuzzlePack& OwnPuzzlePack::instance() {
    static OwnPuzzlePack pack;
    return pack;
}

void OwnPuzzlePack::open(const std::string& userFolder) {
    folder_ = userFolder + kUserPuzzleFolder + "/";
    // Made at once, so a player told where to put files finds the folder.
    std::error_code ignored;
    // A failure to create the folder is ignored here; the listing below simply finds no files.
    std::filesystem::create_directories(folder_, ignored);
    // Emptying the held puzzles makes the next takeVetted treat every vetted puzzle as new, and
    // arranged_ = false forces it to lay the levels out even when both counts are zero.
    puzzles_.clear();
    arranged_ = false;
    // Starts the quiet period that showProgress measures, and clearing progressShown_ marks the
    // note as not yet shown.
    openedAt_ = std::chrono::steady_clock::now();
    progressShown_.clear();
    shelf_.open(folder_);
}

void OwnPuzzlePack::showProgress() {
    // First phase: no note is open until checking has lasted more than kQuietCheckingTime. Once it
    // has, the opening note is shown and its text is remembered.
    if (progressShown_.empty()) {
        if (shelf_.busy() && std::chrono::steady_clock::now() - openedAt_ > kQuietCheckingTime) {
            progressShown_ = openingNote();
            showOwnPuzzleNote(progressShown_);
        }
        return;
    }
    // Second phase: the note follows the count while the shelf is busy, then switches to the final
    // total.
    const std::string now =
        shelf_.busy() ? openingNote() : "All " + std::to_string(shelf_.fileCount()) + " puzzle files are checked.";
    auto* note = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(gGAME->screens().findWindow(kOwnPuzzleNoteWindow));
    // Only a changed text is written. While the note window is not found, progressShown_ keeps the
    // old text, so a later frame tries again.
    if (now != progressShown_ && note != nullptr) {
        progressShown_ = now;
        note->formatMessage(TAV::utf8ToUtf16(brokenIntoLines(now)));
    }
}

bool OwnPuzzlePack::takeVetted(GG_PLAYER& player, bool always) {
    // Skipped only when nothing is forced, the levels were already laid out since open, and the
    // shelf has vetted no more than is already held.
    if (!always && arranged_ && shelf_.vettedCount() == puzzles_.size()) {
        return false;
    }
    arranged_ = true;
    std::vector<UserPuzzle> vetted = shelf_.vetted();
    PackProgress& progress = ownPuzzleProgress(player);
    // Only entries past the count already held are treated as new. Example: with 3 held and 5
    // vetted, indexes 3 and 4 get documents and reports.
    for (size_t index = puzzles_.size(); index < vetted.size(); ++index) {
        if (vetted[index].verdict == UserPuzzleVerdict::Playable) {
            keepLevelDocument(vetted[index]);
        }
        // Tested again rather than using else, so a puzzle demoted by keepLevelDocument just above
        // is reported as locked too.
        if (vetted[index].verdict != UserPuzzleVerdict::Playable) {
            TAV::reportError("My puzzles: \"" + vetted[index].file.filename().string() + "\" is locked. " +
                             vetted[index].reason);
        }
    }
    puzzles_ = std::move(vetted);
    std::vector<OwnPuzzleEntry> entries;
    // The entries are rebuilt for every held puzzle, old and new, in the order of puzzles_, and
    // handed over together to lay out the profile's levels.
    for (const UserPuzzle& puzzle : puzzles_) {
        entries.push_back({progressKey(puzzle), puzzle.verdict == UserPuzzleVerdict::Playable});
    }
    arrangeOwnPuzzles(progress, entries);
    return true;
}

const PackDescription& OwnPuzzlePack::description(const PackDescriptionList& shipped) {
    // The fixed fields are filled on the first call that finds a negative id.
    if (description_.id < 0) {
        description_.id = static_cast<int>(kOwnPuzzlesPackId);
        description_.key = kOwnPuzzlesKey;
        description_.path = kOwnLevelFolder;
    }
    // Copied from the first shipped pack only while this pack has no background, so a call made
    // before the shipped packs have a background is retried later.
    if (!description_.background && !shipped.empty() && shipped.front()->background) {
        description_.background = std::make_unique<TAV::G_SPRITE>(*shipped.front()->background);
    }
    return description_;
}

std::string OwnPuzzlePack::noteFor(size_t index) const {
    // Items within the held puzzles show their reason with the title; a puzzle with no reason
    // gives an empty text.
    if (index < puzzles_.size()) {
        const UserPuzzle& puzzle = puzzles_[index];
        return puzzle.reason.empty() ? std::string() : puzzle.title + ": " + puzzle.reason;
    }
    // Items past the held count are not vetted yet, so they show the checking note while the shelf
    // is busy.
    if (shelf_.busy()) {
        return openingNote();
    }
    return {};
}

std::string OwnPuzzlePack::openingNote() const {
    // An empty folder is tested first, so the instructions win over the checking count.
    if (shelf_.fileCount() == 0) {
        return "Put puzzle files (.non, .nin, .xml) into\n" + folder_ + "\nand open this pack again.";
    }
    if (shelf_.busy()) {
        return "Checking your puzzles: " + std::to_string(shelf_.vettedCount()) + " of " +
               std::to_string(shelf_.fileCount()) + " done. Each appears when the solver has proven it.";
    }
    return {};
}

void showOwnPuzzleNote(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // The cast yields null if the window is of another type, and then no text is set.
    auto* note = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(gGAME->screens().openWindow(kOwnPuzzleNoteWindow, false));
    if (note != nullptr) {
        note->formatMessage(TAV::utf8ToUtf16(brokenIntoLines(text)));
    }
}

}  // namespace game
