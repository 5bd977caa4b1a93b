// The puzzle step: plan the packs, then add their documents to the tree.
#include "tools/bake/puzzles.h"

#include <fstream>
#include <set>

#include "tools/bake/puzzles_documents.h"
#include "tools/bake/puzzles_plan.h"

namespace bake {

namespace {

constexpr const char* kPacksDescriptionFile = "data/share/main/other/packs_description.xml";
constexpr const char* kTemplatePlayerFile = "data/share/main/other/player.xml";

// The keys of the English strings: every other language has the same ones.
bool readStringKeys(const std::filesystem::path& table, std::set<std::string>& keys, std::string& error) {
    std::ifstream in(table);
    if (!in) {
        error = "Puzzles: cannot read \"" + table.string() + "\"";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (!line.empty() && line.front() != '#' && tab != std::string::npos)
            keys.insert(line.substr(0, tab));
    }
    return true;
}

}  // namespace

bool bakePuzzles(ResourceTree& tree, const std::filesystem::path& assets, std::string& error) {
    std::set<std::string> keys;
    std::vector<PackPlan> packs;
    // The || short-circuits, so packs are planned only after the key set has been read; either
    // failure leaves its message in error.
    if (!readStringKeys(assets / "strings" / "en.tsv", keys, error) ||
        !planPacks(assets / "puzzles", keys, packs, error)) {
        return false;
    }
    for (const PackPlan& pack : packs) {
        // The levels are already in play order, so the level at index 0 becomes "01.xml", making
        // each file number its play position.
        for (size_t index = 0; index < pack.levels.size(); ++index) {
            std::string document;
            // The first level that cannot be built stops the step, and any level files already
            // added stay in the tree.
            if (!levelDocument(pack.levels[index], document, error)) {
                return false;
            }
            tree.addText(levelFolder(pack.id) + "/" + levelFileName(index), document);
        }
    }
    // The pack descriptions and the template profile are written only after every level document
    // has been built.
    tree.addText(kPacksDescriptionFile, packsDescriptionDocument(packs));
    tree.addText(kTemplatePlayerFile, templatePlayerDocument(packs));
    return true;
}

}  // namespace bake
