// The language the game starts in: the player's choice in the per-user file,
// then the desktop's locale (LC_ALL, LC_MESSAGES, LANG), then "game.xml";
// a language counts only when its folder is shipped.
#include "game/shell/config/language_choice.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/shell/config/game_configuration.h"
#include "game/shell/screens/options_help/language_options.h"
#include "tests/game/shell/config/config_fixture.h"

namespace game::testing {
namespace {

TEST(LanguageOfLocale, TakesTheLanguagePartOfALocaleName) {
    // Case folds to lower case and cuts at '_', '.' or '@'. Two or three letters pass, but one
    // letter ("d"), seven letters ("english"), digits and path characters give "". "C" and "POSIX"
    // give "" as well.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"},
        {"de", "de"},
        {"DE_at", "de"},
        {"en_GB@euro", "en"},
        {"fil_PH", "fil"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"d", ""},
        {"../x", ""},
        {"de1_DE", ""},
        {"english_UK", ""},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(languageOfLocale(locale), language) << locale;
    }
}

TEST(ChooseLanguage, PlayerThenDesktopThenGameEachOnlyWhenShipped) {
    const auto shipped = [](const std::string& language) { return language == "en" || language == "de"; };
    // Fields are player choice, desktop locale and game default. For example, "fr" is not shipped,
    // so "de_AT" decides "de". With "fr" and "it_IT", neither is shipped, so the default "en"
    // wins.
    const std::pair<LanguageSources, const char*> cases[] = {
        {{"", "", "en"}, "en"},
        {{"", "de_DE.UTF-8", "en"}, "de"},
        {{"en", "de_DE.UTF-8", "en"}, "en"},
        {{"de", "en_US.UTF-8", "en"}, "de"},
        {{"fr", "de_AT", "en"}, "de"},
        {{"fr", "it_IT", "en"}, "en"},
        {{"", "C", "de"}, "de"},
    };
    for (const auto& [sources, expected] : cases) {
        EXPECT_EQ(chooseLanguage(sources, shipped), expected)
            << sources.playerChoice << " / " << sources.desktopLocale << " / " << sources.gameDefault;
    }
}

// Sets the locale variables for one test and puts back what was there.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
    }
    // Restores every variable to its value from before construction, unsetting those that had
    // none.
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied now, because a later setenv may change the memory getenv
        // returned.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        // A null value unsets the variable rather than setting it empty.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Names are string literals, so storing the pointer is enough to find the variable again.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct StartLanguageCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* userFile;  // null: no per-user file
    const char* expected;
};

TEST_F(ConfigurationTest, StartLanguageFollowsPlayerThenLocaleThenGameFile) {
    files["data/en/strings.xml"] = "<strings/>";
    files["data/de/strings.xml"] = "<strings/>";
    writeAndLoad();
    // LC_ALL beats LC_MESSAGES, which beats LANG, and empty variables are passed over. For
    // example, {"", "", "de_DE"} falls through to LANG and gives "de". "C.UTF-8" or an unshipped
    // "fr" falls back to the game's "en". A per-user lang wins only when shipped, and "../share"
    // is refused.
    const StartLanguageCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, "de"},
        {nullptr, "de_CH.UTF-8", "en_US.UTF-8", nullptr, "de"},
        {"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", nullptr, "en"},
        {"", "", "de_DE", nullptr, "de"},
        {nullptr, nullptr, "fr_FR.UTF-8", nullptr, "en"},
        {nullptr, nullptr, "C.UTF-8", nullptr, "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "<game><lang value=\"en\"/></game>", "en"},
        {nullptr, nullptr, "en_US.UTF-8", "<game><lang value=\"de\"/></game>", "de"},
        {nullptr, nullptr, "de_DE.UTF-8", "<game><lang value=\"fr\"/></game>", "de"},
        {nullptr, nullptr, nullptr, "<game><lang value=\"../share\"/></game>", "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "<game><fullscreen value=\"false\"/></game>", "de"},
    };
    for (const StartLanguageCase& c : cases) {
        // Clears the previous case's per-user file so that only this case's file, or none, is
        // read.
        std::filesystem::remove_all(userFolder());
        if (c.userFile != nullptr) {
            writeUserFile(c.userFile);
        }
        // Set before the configuration reads, and restored when the loop body ends, even if the
        // ASSERT below returns from the test.
        const LocaleEnvironment locale(c.lcAll, c.lcMessages, c.lang);
        GameConfiguration configuration;
        ASSERT_EQ(configuration.read(), 1);
        EXPECT_EQ(configuration.startup.language, c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-")
            << " " << (c.userFile ? c.userFile : "no file");
    }
}

TEST_F(ConfigurationTest, OptionsOfferTheLanguageFoldersThatHoldStrings) {
    files["data/en/strings.xml"] = "<strings/>";
    files["data/de/strings.xml"] = "<strings/>";
    // "share" holds no strings.xml, so it is not offered as a language.
    files["data/share/main/placeholder.xml"] = "<placeholder/>";
    writeAndLoad();
    const std::vector<std::string> languages = shippedLanguages();
    EXPECT_EQ(languages, (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(languageOwnName("de"), u"Deutsch");
    // An unknown code is shown as the code itself.
    EXPECT_EQ(languageOwnName("xx"), u"xx");
}

TEST(NextLanguage, TurnsRoundTheShippedLanguages) {
    const std::vector<std::string> languages{"de", "en", "fr"};
    EXPECT_EQ(nextLanguage(languages, "de"), "en");
    // The last language wraps round to the first.
    EXPECT_EQ(nextLanguage(languages, "fr"), "de");
    EXPECT_EQ(nextLanguage(languages, "it"), "de") << "a language no longer shipped";
    // With nothing shipped, the current language is kept.
    EXPECT_EQ(nextLanguage({}, "en"), "en");
}

}  // namespace
}  // namespace game::testing
