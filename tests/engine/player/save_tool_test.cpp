// The save tool: the XML form of a whole save file and back, byte for byte,
// through the conversion functions and through the program itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/engine/player/golden_save.h"
#include "tests/engine/player/profile_checks.h"
#include "tools/save/players_xml.h"

namespace TAV::testing {
namespace {

struct ToolCase {
    const char* label;
    GoldenLayout layout;
    TAV::SaveFormat format;
};

const ToolCase kToolCases[] = {
    {"coin edition", {true, false}, {TAV::kSaveVersionCurrent, false}},
    {"in-app edition", {true, true}, {TAV::kSaveVersionCurrent, true}},
    {"version 65536", {false, false}, {TAV::kSaveVersionWithoutMaxScore, false}},
};

// The name has XML special characters. The volume and countdown have no exact decimal form, and
// the queue holds a negative value and INT64_MAX, so the XML text must keep exact values for the
// bytes to match.
std::vector<GoldenProfile> profilesForTool() {
    GoldenProfile odd = sampleProfile("Zoë & <玩家>");
    odd.countdown = 0.1;
    odd.soundVolume = 1.0f / 3.0f;
    odd.queue = {-5, INT64_MAX};
    return {sampleProfile("Ann"), odd};
}

TEST(SaveTool, XmlRoundTripIsByteForByte) {
    for (const ToolCase& tool : kToolCases) {
        SCOPED_TRACE(tool.label);
        const auto original = goldenSave("Ann", profilesForTool(), tool.layout);
        const Decoded decoded = decode(original, tool.format);
        pugi::xml_document written;
        save_tool::writePlayersXml(decoded.contents, tool.format, written);
        std::ostringstream text;
        written.save(text);

        pugi::xml_document read;
        ASSERT_TRUE(read.load_string(text.str().c_str()));
        TAV::SaveContents contents;
        std::string error;
        // Returns 1 on success, and otherwise leaves a message in error.
        ASSERT_EQ(save_tool::readPlayersXml(read, tool.format, contents, error), 1) << error;
        // Encoding the contents read back from XML must give the original file byte for byte.
        EXPECT_EQ(TAV::encodeSave(contents.currentName, contents.profiles, tool.format), original);
    }
}

TEST(SaveTool, RejectsADocumentOfAnotherKind) {
    pugi::xml_document document;
    document.load_string("<profiles/>");
    TAV::SaveContents contents;
    std::string error;
    EXPECT_NE(save_tool::readPlayersXml(document, {}, contents, error), 1);
    // Any result other than 1 counts as rejection, and it must come with a message.
    EXPECT_FALSE(error.empty());
}

// PC_SAVE_TOOL is the tool's path and stderr is discarded. Returns the exit code, or -1 if the
// program did not exit normally.
int run(const std::string& arguments) {
    const int status = std::system((std::string(PC_SAVE_TOOL) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveTool, ProgramDumpsAndRestoresAndRefusesDamage) {
    TempFolder folder;
    const std::string save = (folder.path() / "players.save").string();
    const std::string xml = (folder.path() / "players.xml").string();
    const std::string restored = (folder.path() / "restored.save").string();
    const auto original = goldenSave("Ann", profilesForTool(), {true, true});
    writeBytes(save, original);
    // dump prints the XML to stdout, which goes to the file, and --inapp selects the in-app format
    // for both steps.
    ASSERT_EQ(run("dump " + save + " --inapp > " + xml), 0);
    ASSERT_EQ(run("restore " + xml + " " + restored + " --inapp"), 0);
    EXPECT_EQ(readBytes(restored), original);

    auto damaged = original;
    // Half a file is damaged, so dump must exit with 1. With no file argument it exits with 2, and
    // --help exits with 0.
    damaged.resize(damaged.size() / 2);
    writeBytes(save, damaged);
    EXPECT_EQ(run("dump " + save + " --inapp > " + xml), 1);
    EXPECT_EQ(run("dump"), 2);
    EXPECT_EQ(run("--help > /dev/null"), 0);
}

}  // namespace
}  // namespace TAV::testing
