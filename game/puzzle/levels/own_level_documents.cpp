// The documents live as long as the game: a handful of small puzzles.
#include "game/puzzle/levels/own_level_documents.h"

#include <map>

namespace game {

namespace {

std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>>& documents() {
    static std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> kept;
    return kept;
}

}  // namespace

void keepOwnLevelDocument(const std::string& name, std::unique_ptr<pugi::xml_document> document) {
    documents()[name] = std::move(document);
}

const pugi::xml_document* findOwnLevelDocument(std::string_view name) {
    const auto found = documents().find(name);
    return found == documents().end() ? nullptr : found->second.get();
}

}  // namespace game
