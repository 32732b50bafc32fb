/*
 * Checks the lookup of translated texts, the choice and storing of the language, and the failure
 * on bad tables. Tables are JSON read through Resources, which the fixture can point at a folder
 * inside the test host's data directory. Localization, PlayerPrefs and Resources are used through
 * static calls, so a test plays a new launch by unloading and resetting them before it loads
 * again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "support/TestHost.h"

namespace Engine {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    std::set<std::string> KeysOf(const std::string& language) {
        std::set<std::string> keys;
        const auto table = nlohmann::json::parse(Resources::LoadText("Localization/" + language));
        for (const auto& [key, value] : table.items()) keys.insert(key);
        return keys;
    }

    // The folder is set once the file is written; a repeated call names the same folder again.
    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto path = _host.DataDir() / "assets" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        Resources::SetExtraFolder(_host.DataDir() / "assets");
    }

    // The extra folder is static state of Resources; left set, it would point later tests at this
    // test's directory. This body runs before _host is destroyed.
    ~LocalizationTest() override { Resources::SetExtraFolder(std::nullopt); }

    Testing::TestHost _host;
};

TEST_F(LocalizationTest, TheGamesTablesTranslateTheSameKeys) {
    EXPECT_EQ(KeysOf(Localization::English), KeysOf(Localization::Russian));
    Localization::Load();
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::English) << "a new player starts in English";
    EXPECT_EQ(Localization::GetTranslationText("PLAY"), "Play");
    Localization::SetCurrentLanguage(Localization::Russian);
    EXPECT_EQ(Localization::GetTranslationText("PLAY"), "Играть");
}

TEST_F(LocalizationTest, AMissingKeyShowsAsItselfAndIsLoggedOnce) {
    Localization::SetTable(Localization::English, {{"OK", "OK"}});
    EXPECT_EQ(Localization::GetTranslationText("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(Localization::GetTranslationText("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(_host.Log().LinesAt(LogLevel::Warning).size(), 1u);
    // A placeholder label (a text set later) is empty and no missing translation.
    EXPECT_EQ(Localization::GetTranslationText(""), "");
    EXPECT_EQ(_host.Log().LinesAt(LogLevel::Warning).size(), 1u);
}

TEST_F(LocalizationTest, TheChosenLanguageIsAnnouncedOnceAndKeptAcrossLaunches) {
    Localization::Load();
    int changes = 0;
    const auto listening = Localization::OnLocalizationChanged().Subscribe([&] { ++changes; });
    Localization::SetCurrentLanguage(Localization::Russian);
    // Only the step from English to Russian counts: the repeat changes nothing and Klingon has no
    // table, so the count stays at 1.
    Localization::SetCurrentLanguage(Localization::Russian);
    Localization::SetCurrentLanguage("Klingon");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::Russian) << "a language without a table is ignored";

    PlayerPrefs::Unload();  // the next launch reads the preferences file again
    Localization::Reset();
    Localization::Load();
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::Russian);
}

TEST_F(LocalizationTest, ABrokenOrMissingTableFailsNamingItsFile) {
    const struct {
        const char* name;
        const char* text;  // null: no file
    } cases[] = {{"missing", nullptr},
                 {"not json", "{ PLAY: "},
                 {"not an object", "[1, 2]"},
                 {"a number as text", R"({"PLAY": 3})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The index comes from the element's address, which needs c to be a reference. It gives
        // Test0 to Test3, so no case finds a file written by another.
        const std::string language = std::string("Test") + std::to_string(&c - cases);
        if (c.text) WriteAsset("Localization/" + language + ".json", c.text);
        // Only std::runtime_error is caught. The JSON library's own parse error does not derive
        // from it, so it would escape and fail the test.
        try {
            Localization::Load({language});
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Localization/" + language + ".json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Engine
