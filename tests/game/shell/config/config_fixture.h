// Fixture of the configuration tests: a complete set of start-up files in a
// temporary Resources folder, each of which a test may replace before the
// repositories are loaded.
#pragma once

#include <map>
#include <string>

#include "tests/engine/player/store/temporary_resources.h"

namespace game::testing {

class ConfigurationTest : public TAV::testing::TemporaryResources {
protected:
    void SetUp() override;

    // Writes the files (those not erased from `files`) and loads the
    // repositories the game loads before reading its configuration.
    void writeAndLoad();
    void writeUserFile(const std::string& text) const;
    std::string userFolder() const;

    // Resources-relative path -> contents.
    std::map<std::string, std::string> files;
};

}  // namespace game::testing
