/*
 * Checks that booster data loads from JSON assets and that a faulty asset is reported usefully.
 * The fixture points the extra resource folder into the test host's data directory, where
 * WriteAsset puts files that BoosterData then finds by relative path. One test loads two authored
 * boosters; the other rewrites a single broken file for each case and searches the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/platform/Resources.h"
#include "src/board/BoosterData.h"
#include "support/TestHost.h"

namespace Core::Game::Boosters {
namespace {

class BoosterDataTest : public ::testing::Test {
protected:
    BoosterDataTest() {
        Engine::SdlImages::InstallGraphics();
        Engine::Resources::SetExtraFolder(_host.DataDir() / "assets");
    }
    // The extra folder is static state, so it is cleared to keep later tests from looking in this
    // one's directory.
    ~BoosterDataTest() override { Engine::Resources::SetExtraFolder(std::nullopt); }

    // Creates the parent folders first, since an ofstream does not. An existing file is
    // overwritten, which lets several cases share one name.
    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto path = _host.DataDir() / "assets" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    Engine::Testing::TestHost _host;
};

TEST_F(BoosterDataTest, TheAuthoredBoostersLoadWithTheirTypesAndIcons) {
    const auto all = BoosterData::LoadAll({"Boosters/Undo.json", "Boosters/RandomPlacing.json"});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].boosterType, BoosterType::Undo);
    EXPECT_EQ(all[1].boosterType, BoosterType::RandomPlacing);
    EXPECT_NE(all[0].boosterIcon, nullptr);
}

TEST_F(BoosterDataTest, ABrokenBoosterFailsNamingItsFile) {
    // "None" is refused with the same words as an unknown name, and a missing icon entry with the
    // same words as an absent picture.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"boosterType": "Teleport", "boosterIcon": "sprites/ui/Booster/Undo.png"})", "names no booster"},
        {R"({"boosterType": "None", "boosterIcon": "sprites/ui/Booster/Undo.png"})", "names no booster"},
        {R"({"boosterType": "Undo", "boosterIcon": "sprites/ui/Booster/Nothing.png"})", "is not there"},
        {R"({"boosterType": "Undo"})", "is not there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteAsset("Boosters/Broken.json", c.text);
        try {
            BoosterData::Load("Boosters/Broken.json");
            ADD_FAILURE() << "a broken booster loaded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("Boosters/Broken.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Core::Game::Boosters
