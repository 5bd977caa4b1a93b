// The configuration tests' start-up files.
#include "tests/game/shell/config/config_fixture.h"

#include <filesystem>
#include <fstream>

#include "tests/game/shell/config/edition_xml.h"

namespace game::testing {

// These are the default start-up files. A test may overwrite or erase an entry of files before
// calling writeAndLoad.
void ConfigurationTest::SetUp() {
    TemporaryResources::SetUp();
    files["game.xml"] = gameSettingsXml("pc");
    files["data/share/main/other/editions.xml"] = editionsFile(editionXml("pc", "scenes.xml"));
    files["data/data.xml"] = "<data><ear><ear_tile/><ear_line/></ear><purchase/></data>";
}

void ConfigurationTest::writeAndLoad() {
    for (const auto& [path, text] : files) {
        writeResource(path, text);
    }
    // Keeps each repository loadable when a test erased its only file.
    writeResource("data/placeholder.xml", "<placeholder/>");
    writeResource("data/share/main/other/placeholder.xml", "<placeholder/>");
    // The root, data and other repositories are loaded in that order once every file is written.
    // The user's game.xml lives outside them and is written directly.
    loadRepository("");
    loadRepository("data");
    loadRepository("data/share/main/other");
}

std::string ConfigurationTest::userFolder() const {
    // The trailing slash lets writeUserFile append the file name.
    return (userData() / "Tavrine Games" / "Picture Cross").string() + "/";
}

void ConfigurationTest::writeUserFile(const std::string& text) const {
    // The folder does not exist in a fresh temporary tree, so it is created first.
    std::filesystem::create_directories(userFolder());
    std::ofstream(userFolder() + "game.xml", std::ios::binary) << text;
}

}  // namespace game::testing
