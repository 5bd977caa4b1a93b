// The "My puzzles" pack at the end of the pack list: the puzzle files of the
// user folder's "puzzles" folder, vetted off the main thread when the pack
// opens, each playable one a level built in memory, each other one locked
// with its reason; the progress lives in the profile under the clue hashes.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "game/puzzle/levels/pack_description.h"
#include "game/puzzle/levels/user_puzzle_shelf.h"
#include "game/puzzle/records/gg_player.h"

namespace game {

inline constexpr const char* kOwnPuzzlesKey = "pack_mypuzzles";
// The note window that tells a locked puzzle's reason, the checking in
// progress or where to put files.
inline constexpr const char* kOwnPuzzleNoteWindow = "Confirm_OwnPuzzle";

class OwnPuzzlePack {
public:
    // The game's one pack of own puzzles.
    static OwnPuzzlePack& instance();

    // Lists `userFolder`'s puzzles folder and starts vetting it.
    void open(const std::string& userFolder);
    // Takes what has been vetted since the last call: level documents for
    // the playable puzzles and the profile's levels laid out in the
    // folder's order. True when anything changed. `always` lays the levels
    // out even when nothing new came: a win unlocks the level after it,
    // which only the verdicts may do here.
    bool takeVetted(GG_PLAYER& player, bool always);

    // Id, key, title and the scene background of the first shipped pack.
    const PackDescription& description(const PackDescriptionList& shipped);
    // The text for a click on item `index`: the reason it is locked, that it
    // is still being checked, or empty for a playable one.
    std::string noteFor(size_t index) const;
    // Each frame of the level pages: once the checking has taken longer
    // than a moment, the note shows how far it is and follows it.
    void showProgress();

    bool folderEmpty() const { return shelf_.fileCount() == 0; }
    // The text to show when the pack opens: where to put files when the
    // folder holds none, how far the checking is, or empty.
    std::string openingNote() const;

private:
    UserPuzzleShelf shelf_;
    std::vector<UserPuzzle> puzzles_;
    std::string folder_;
    // False until the profile's levels follow the latest opening.
    bool arranged_ = false;
    std::chrono::steady_clock::time_point openedAt_;
    // The progress text the note shows; empty while it shows none.
    std::string progressShown_;
    PackDescription description_;
};

// Opens the note window with `text`; nothing for an empty text.
void showOwnPuzzleNote(const std::string& text);

}  // namespace game
