// The configuration test files.
#include "tests/game/shell/config/edition_xml.h"

#include <utility>
#include <vector>

namespace game::testing {

namespace {

// Builds one self-closing element by joining the name and the attribute text with a single space,
// e.g. element("ad", "file=\"ad.xml\"") gives <ad file="ad.xml"/>.
std::string element(const std::string& name, const std::string& attributes) {
    return "<" + name + " " + attributes + "/>";
}

}  // namespace

// Writes the thirteen children in a fixed order inside an element whose closing tag repeats
// elementName. Every child name is distinct, so skipChild drops at most one child, and a name not
// in the list drops none. For example, editionXml("pc", "scenes.xml") starts <edition
// type="pc"><scenes file="scenes.xml"/><store file="store.xml"/>.
std::string editionXml(const std::string& type, const std::string& scenes, const std::string& skipChild,
                       const std::string& elementName) {
    // Only the scenes file comes from the caller; every other child and attribute is fixed.
    const std::vector<std::pair<std::string, std::string>> children{{"scenes", "file=\"" + scenes + "\""},
                                                                    {"store", "file=\"store.xml\""},
                                                                    {"tutorial", "file=\"tutorial.xml\""},
                                                                    {"trophies", "file=\"trophies.xml\""},
                                                                    {"inapp", "file=\"\""},
                                                                    {"ad", "file=\"ad.xml\""},
                                                                    {"platform", "type=\"osx\""},
                                                                    {"heart", "param=\"true\""},
                                                                    {"pack_logic_stars", "param=\"0\""},
                                                                    {"store_button", "param=\"yes\""},
                                                                    {"player", "file=\"player.xml\""},
                                                                    {"free", "param=\"1\""},
                                                                    {"default_player", "param=\"false\""}};
    std::string xml = "<" + elementName + " type=\"" + type + "\">";
    for (const auto& [name, attributes] : children) {
        if (name != skipChild) {
            xml += element(name, attributes);
        }
    }
    return xml + "</" + elementName + ">";
}

// Editions are joined with no separator, so callers pass the concatenated results of editionXml.
std::string editionsFile(const std::string& editions) {
    return "<editions>" + editions + "</editions>";
}

// Gives each setting as an element whose text sits in a "value" attribute. The edition argument
// picks which edition the game asks for, and skipChild drops one setting so a test can check what
// happens when it is missing.
std::string gameSettingsXml(const std::string& edition, const std::string& skipChild) {
    const std::vector<std::pair<std::string, std::string>> children{{"company", "Tavrine Games"},
                                                                    {"product", "Picture Cross"},
                                                                    {"edition", edition},
                                                                    {"lang", "en"},
                                                                    {"fullscreen", "true"}};
    std::string xml = "<game>";
    for (const auto& [name, value] : children) {
        if (name != skipChild) {
            xml += element(name, "value=\"" + value + "\"");
        }
    }
    return xml + "</game>";
}

}  // namespace game::testing
