// Desktop services: the user data folder from the XDG variables, and
// xdg-open started without a shell (a stand-in xdg-open on PATH records its
// arguments).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/runtime/desktop_services.h"
#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

// Sets or clears one environment variable for the length of a test.
class ScopedVariable {
public:
    // Any earlier value is saved before changing the variable, so the destructor can put it back.
    // An empty optional unsets the variable for the test.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // Restores the saved value, or unsets the variable if it had none, so one case cannot leak
    // into the next.
    ~ScopedVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DesktopServicesTest, UserDataFolderFollowsTheXdgRules) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::optional<std::string> expected;
    };
    // The cases require that a trailing slash is dropped, that an empty or relative XDG_DATA_HOME
    // falls back to HOME plus .local/share, and that no usable HOME gives no folder.
    const std::vector<Case> cases = {
        {"/data/home", "/home/ann", "/data/home"},
        {"/data/home/", "/home/ann", "/data/home"},
        {"", "/home/ann", "/home/ann/.local/share"},
        {std::nullopt, "/home/ann/", "/home/ann/.local/share"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share"},
        {std::nullopt, "/", "/.local/share"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both guards live inside the loop body, so each case's variables are restored before the
        // next case sets its own.
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(TAV::platform::userDataFolder(), c.expected)
            << c.dataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

// A stand-in xdg-open that writes its arguments, one a line, and exits with
// the status the test chose.
class OpenWithShellTest : public ::testing::Test {
protected:
    void installOpener(int exitStatus) {
        const fs::path script = bin_.path() / "xdg-open";
        // printf with '%s' writes each argument on its own line without interpreting escapes, so
        // the log holds the arguments exactly as received.
        writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + log().string() +
                              "'\nexit " + std::to_string(exitStatus) + "\n");
        // owner_all includes the execute bit, without which the opener could not be run.
        fs::permissions(script, fs::perms::owner_all);
    }
    fs::path log() const { return bin_.path() / "arguments.log"; }

    TempFolder bin_;
    // Declared after bin_, so the folder exists before PATH is replaced by it alone, leaving the
    // script as the only xdg-open that can be found.
    ScopedVariable path_{"PATH", bin_.path().string()};
};

TEST_F(OpenWithShellTest, TargetReachesXdgOpenAsOneVerbatimArgument) {
    installOpener(0);
    // The target mixes spaces, command substitution, backticks and quotes. If a shell parsed it,
    // the log would not match and a file named pwned would appear in the current directory.
    const std::string target = "https://example.org/a b?x=1&y=$(touch pwned); echo `id` 'q'";
    EXPECT_TRUE(TAV::platform::openWithShell(target));
    EXPECT_EQ(readFile(log()), target + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(OpenWithShellTest, SuccessIsXdgOpenExitingWithZero) {
    installOpener(4);
    EXPECT_FALSE(TAV::platform::openWithShell("/tmp/some file.txt"));
    EXPECT_TRUE(fs::exists(log()));
}

TEST_F(OpenWithShellTest, MissingOpenerOrUnsafeTargetsFailWithoutRunningIt) {
    // Nothing is on PATH yet, so the call must fail. The two calls after the install must be
    // refused before the script runs, which the missing log proves.
    EXPECT_FALSE(TAV::platform::openWithShell("https://example.org"));
    installOpener(0);
    EXPECT_FALSE(TAV::platform::openWithShell(""));
    EXPECT_FALSE(TAV::platform::openWithShell("--help"));
    EXPECT_FALSE(fs::exists(log()));
}

}  // namespace
}  // namespace TAV::testing
