#include "src/modes/MissionAssetWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "src/modes/GameMissionSetting.h"

namespace Core::Game::Mission {
namespace {

// Read into the game's record and written out again, every authored mission comes back byte for byte: the editor's
// writes change only what the designer changed.
TEST(MissionAssetWriter, WritesEveryAuthoredMissionInItsOwnForm) {
    const auto list = Engine::JsonUtility::Parse(Engine::Resources::LoadText("Missions/MissionList"));
    ASSERT_GE(list["settings"].size(), 40u);
    for (const auto& asset : list["settings"]) {
        const std::string text = Engine::Resources::LoadText(asset.get<std::string>());
        GameMissionSetting mission;
        mission.Read(Engine::JsonUtility::Parse(text));
        nlohmann::ordered_json written;
        mission.Write(written);
        EXPECT_EQ(MissionAssetWriter::Format(written), text) << asset;
    }
}

// A write that fails leaves the asset as it was, nothing beside it, and says why in the system's words, naming the
// file and not its whole path.
TEST(MissionAssetWriter, AFailedWriteLeavesTheOldFileAloneAndNamesTheSystemsReason) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mission-writer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameMissionSetting mission;
    mission.Read(Engine::JsonUtility::Parse(Engine::Resources::LoadText("Missions/Mission01")));
    const auto beside = [&folder] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };

    const auto written = folder / "Mission01.json";
    EXPECT_EQ(MissionAssetWriter::Write(written, mission), "");
    EXPECT_EQ(beside(), std::vector<std::string>{"Mission01.json"});

    // The asset's place is taken by a folder: the rename fails after the side file was written.
    const auto taken = folder / "Mission02.json";
    std::filesystem::create_directories(taken / "inside");
    EXPECT_EQ(MissionAssetWriter::Write(taken, mission), "cannot write Mission02.json: Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
    EXPECT_EQ(beside(), (std::vector<std::string>{"Mission01.json", "Mission02.json"}));

    // A folder with no room for the side file: nothing is created at all.
    const auto missing = folder / "gone" / "Mission03.json";
    EXPECT_EQ(MissionAssetWriter::Write(missing, mission), "cannot write Mission03.json: No such file or directory");
    EXPECT_EQ(beside(), (std::vector<std::string>{"Mission01.json", "Mission02.json"}));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Core::Game::Mission
