// Reading a level's solved picture from its file.
#include "game/puzzle/levels/level_picture.h"

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"
#include "engine/runtime/ts_point.h"
#include "game/puzzle/board/gg_element.h"
#include "game/puzzle/levels/own_level_documents.h"
#include "game/puzzle/levels/readable_board.h"

namespace game {

bool ReadLevelPicture(pugi::xml_node levelRoot, LevelPicture& picture) {
    // Cleared first, so every false return leaves the picture empty.
    picture = {};
    TAV::TS_POINT grid{};
    const pugi::xml_node settings = TAV::childByName(levelRoot, "settings");
    if (TAV::parsePoint(TAV::readText(settings.attribute("grid")), grid) < 2 || !fitsScreenReadably(grid)) {
        return false;
    }
    LevelPicture read;
    read.columns = grid.x;
    read.rows = grid.y;
    read.titleKey = TAV::readText(levelRoot.attribute("title"));
    for (pugi::xml_node cell : TAV::childByName(levelRoot, "gElements").children("e")) {
        // A missing "type" reads as EL_EMPTY, and any type other than EL_FILLED is stored as 0.
        read.filled.push_back(TAV::readInt(cell.attribute("type"), EL_EMPTY) == EL_FILLED ? 1 : 0);
    }
    // A 12 × 10 grid needs exactly 120 "e" elements; one more or one fewer refuses the picture.
    if (read.filled.size() != static_cast<size_t>(read.columns * read.rows)) {
        return false;
    }
    picture = std::move(read);
    return true;
}

bool LoadLevelPicture(std::string_view levelName, LevelPicture& picture) {
    // The player's own documents are searched first, so an own puzzle under a level's name is used
    // instead of the repository file.
    if (const pugi::xml_document* own = findOwnLevelDocument(levelName)) {
        return ReadLevelPicture(own->document_element(), picture);
    }
    const TAV::RepositoryDocument level(levelName);
    if (!level.loaded()) {
        picture = {};
        return false;
    }
    return ReadLevelPicture(level.root(), picture);
}

}  // namespace game
