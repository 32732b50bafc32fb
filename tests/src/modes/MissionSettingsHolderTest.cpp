/*
 * Checks how mission assets are read, refused and written back, and how a list of them loads. Most
 * tests start from one playable mission, change a single thing and either pass the JSON straight
 * to FromJson or write it into the test's own asset folder for MissionSettingsHolder::Load to
 * find. Refusals arrive as exceptions, which RefusalOf turns into text so that a test can look for
 * the mission's name and the reason. The asset folder is a static setting of Engine::Resources,
 * set and cleared around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionSettingsHolder.h"
#include "support/TestHost.h"

namespace Core::Game::Mission {
namespace {

using Json = nlohmann::ordered_json;

// A 3 x 3 board with one preset unit, one goal and one limit: playable as it stands.
Json PlayableMission(const std::string& guid = "guid-a") {
    // The guid is spliced into the text as it is, so a quote or backslash in it would break the
    // parse. Cells count from 0: the unit at 2, 2 sits in the last cell of the 3 x 3 board, and an
    // X of 3 is already outside.
    return Json::parse(R"({
      "GameConfig": { "GameType": 1, "Width": 3, "Height": 3,
        "CustomSpawn": [ { "Score": 2, "X": 2, "Y": 2 } ],
        "CustomTiles": [ { "attributes": 1, "x": 0, "y": 1, "stageClean": 2 } ] },
      "Guid": ")" + guid +
                       R"(",
      "Tasks": [ { "type": 1, "targetValue": 16, "amount": 2 } ],
      "LimitationsData": [ { "Type": 2, "TargetValue": 10 } ],
      "gemReward": [1, 2, 3],
      "tutorialMissionData": { "steps": [ { "key": "Swipe", "arrowView": "", "canSkip": true, "actionType": 1 } ] }
    })");
}

class MissionSettingsHolderTest : public ::testing::Test {
protected:
    // _host is a member and so exists before this body runs, which makes its folder available
    // here.
    MissionSettingsHolderTest() { Engine::Resources::SetExtraFolder(_host.DataDir() / "assets"); }
    // Clears the static setting while _host still exists; otherwise later tests in the process
    // would keep looking in this test's folder.
    ~MissionSettingsHolderTest() override { Engine::Resources::SetExtraFolder(std::nullopt); }

    // The stream is a temporary and closes at the end of its statement, so the text is on disk
    // before a test calls Load.
    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto path = _host.DataDir() / "assets" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Returns an empty string when nothing is thrown. A search for a message in it then finds
    // nothing, so a load that wrongly succeeds fails the test.
    static std::string RefusalOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    Engine::Testing::TestHost _host;
};

TEST_F(MissionSettingsHolderTest, AMissionAssetReadsEveryFieldAndWritesItBack) {
    const auto setting = GameMissionSetting::FromJson(PlayableMission(), "Sample");
    EXPECT_EQ(setting->Guid, "guid-a");
    EXPECT_EQ(setting->GameConfig.Width, 3);
    ASSERT_EQ(setting->Tasks.size(), 1u);
    EXPECT_EQ(setting->Tasks[0], (TaskTargetData{TaskType::Build, 16, 2}));
    EXPECT_EQ(setting->LimitationsData, (std::vector<TaskLimitationData>{{LimitationType::Steps, 10}}));
    EXPECT_EQ(setting->gemReward, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(setting->tutorialMissionData);
    EXPECT_EQ(setting->tutorialMissionData->steps.at(0).actionType, ActionType::Swipe);

    // The round trip compares the records read, not the JSON text, so fields that the sample
    // leaves out may appear in the written form.
    Json written;
    setting->Write(written);
    const auto again = GameMissionSetting::FromJson(written, "Sample");
    EXPECT_EQ(again->Tasks, setting->Tasks);
    EXPECT_EQ(again->tutorialMissionData, setting->tutorialMissionData);
    EXPECT_EQ(again->GameConfig.CustomTiles, setting->GameConfig.CustomTiles);
}

// Reading must not pass the stored amount through the constructor, or the 0 in the asset would
// become 1. The constructor turns 0 into 1 and leaves 3 alone.
TEST_F(MissionSettingsHolderTest, AStoredAmountIsKeptWhileTheConstructorRaisesOneBelowTwo) {
    Json json = PlayableMission();
    json["Tasks"][0]["amount"] = 0;
    EXPECT_EQ(GameMissionSetting::FromJson(json, "Sample")->Tasks[0].amount, 0);
    EXPECT_EQ((TaskTargetData{TaskType::Build, 8, 0}).amount, 1);
    EXPECT_EQ((TaskTargetData{TaskType::Build, 8, 3}).amount, 3);
}

// Each case makes one change to a fresh playable mission, so the refusal can have no other cause.
// The second step limit, for example, joins the sample's own limit of 10 steps. The last case
// breaks the JSON type itself, and even that error has to name the mission.
TEST_F(MissionSettingsHolderTest, AMissionARunCannotPlayIsRefusedNamingItAndWhy) {
    const struct {
        const char* why;
        std::function<void(Json&)> change;
        const char* message;
    } cases[] = {
        {"no limitation", [](Json& j) { j["LimitationsData"] = Json::array(); }, "no limitation"},
        {"a limit of zero", [](Json& j) { j["LimitationsData"][0]["TargetValue"] = 0; }, "below 1"},
        {"a negative time", [](Json& j) { j["LimitationsData"] = Json::parse(R"([{"Type": 1, "TargetValue": -5}])"); },
         "below 1"},
        {"two step limits",
         [](Json& j) { j["LimitationsData"].push_back(Json::parse(R"({"Type": 2, "TargetValue": 4})")); },
         "two Steps limits"},
        {"an unknown limit", [](Json& j) { j["LimitationsData"][0]["Type"] = 7; }, "unknown limitation type 7"},
        {"a None limit", [](Json& j) { j["LimitationsData"][0]["Type"] = 0; }, "unknown limitation type 0"},
        {"an unknown task", [](Json& j) { j["Tasks"][0]["type"] = 9; }, "unknown task type 9"},
        {"a None task", [](Json& j) { j["Tasks"][0]["type"] = 0; }, "unknown task type 0"},
        {"a unit off the board", [](Json& j) { j["GameConfig"]["CustomSpawn"][0]["X"] = 3; }, "outside"},
        {"a unit at a negative cell", [](Json& j) { j["GameConfig"]["CustomSpawn"][0]["Y"] = -1; }, "outside"},
        {"a tile off the board", [](Json& j) { j["GameConfig"]["CustomTiles"][0]["y"] = 5; }, "outside"},
        {"two gem entries", [](Json& j) { j["gemReward"] = Json::parse("[1, 2]"); }, "three entries"},
        {"a type written as text", [](Json& j) { j["Tasks"][0]["type"] = "Build"; }, "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Json json = PlayableMission();
        c.change(json);
        const std::string refusal = RefusalOf([&] { GameMissionSetting::FromJson(json, "Missions/Broken"); });
        EXPECT_NE(refusal.find("Missions/Broken"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
    }
}

// Goals may be missing, whereas a missing limit is refused above. An empty text from Problem()
// means that the mission can be played.
TEST_F(MissionSettingsHolderTest, AMissionWithoutTasksIsPlayable) {
    Json json = PlayableMission();
    json["Tasks"] = Json::array();
    EXPECT_TRUE(GameMissionSetting::FromJson(json, "Sample")->Problem().empty());
}

TEST_F(MissionSettingsHolderTest, TheListRefusesAnEmptyOrSharedGuidNamingTheMissions) {
    WriteAsset("Missions/A.json", PlayableMission("same").dump());
    WriteAsset("Missions/B.json", PlayableMission("same").dump());
    WriteAsset("Missions/Empty.json", PlayableMission("").dump());
    // Lists name missions without the .json ending that their files have.
    WriteAsset("Missions/Shared.json", R"({"settings": ["Missions/A", "Missions/B"]})");
    WriteAsset("Missions/NoGuid.json", R"({"settings": ["Missions/A", "Missions/Empty"]})");

    // The message has to name both missions, the later one as the offender and the earlier one as
    // the owner of the guid.
    const std::string shared = RefusalOf([] { MissionSettingsHolder::Load("Missions/Shared"); });
    EXPECT_NE(shared.find("Missions/B has the Guid same of mission Missions/A"), std::string::npos) << shared;
    const std::string empty = RefusalOf([] { MissionSettingsHolder::Load("Missions/NoGuid"); });
    EXPECT_NE(empty.find("Missions/Empty has no Guid"), std::string::npos) << empty;
}

// The first list names a mission that parses but has no limit, the second a file that does not
// exist. The third has text where the array belongs, so the error has to name the list itself.
TEST_F(MissionSettingsHolderTest, TheListNamesAMissingOrUnplayableMissionFile) {
    Json broken = PlayableMission();
    broken["LimitationsData"] = Json::array();
    WriteAsset("Missions/Broken.json", broken.dump());
    WriteAsset("Missions/WithBroken.json", R"({"settings": ["Missions/Broken"]})");
    WriteAsset("Missions/WithMissing.json", R"({"settings": ["Missions/Nowhere"]})");
    WriteAsset("Missions/NotAList.json", R"({"settings": "Missions/Broken"})");

    EXPECT_NE(RefusalOf([] { MissionSettingsHolder::Load("Missions/WithBroken"); }).find("Mission Missions/Broken"),
              std::string::npos);
    EXPECT_NE(RefusalOf([] { MissionSettingsHolder::Load("Missions/WithMissing"); }).find("Missions/Nowhere"),
              std::string::npos);
    EXPECT_NE(RefusalOf([] { MissionSettingsHolder::Load("Missions/NotAList"); }).find("Missions/NotAList"),
              std::string::npos);
}

// This test writes no assets, so Load() without a name reads the project's own list. Each mission
// counts for 3 stars: 40 missions would give 120.
TEST_F(MissionSettingsHolderTest, TheAuthoredMissionsLoadInPlayOrder) {
    const auto holder = MissionSettingsHolder::Load();
    ASSERT_GE(holder->settings.size(), 2u);
    EXPECT_EQ(holder->TotalStars(), static_cast<int>(holder->settings.size()) * 3);
    for (const auto& setting : holder->settings) EXPECT_EQ(setting->GameConfig.GameType, GameType::Mission);
}

TEST_F(MissionSettingsHolderTest, AToolGivesAMissionAGuidInTheStandardForm) {
    GameMissionSetting setting;
    setting.SetUniqGuid();
    // The length is checked first because the loop relies on it: 32 lowercase hex digits plus 4
    // dashes make 36, in groups of 8, 4, 4, 4 and 12, which puts the dashes at 8, 13, 18 and 23.
    ASSERT_EQ(setting.Guid.size(), 36u);
    for (std::size_t i = 0; i < setting.Guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(setting.Guid[i], '-');
        } else {
            EXPECT_NE(std::string("0123456789abcdef").find(setting.Guid[i]), std::string::npos) << setting.Guid;
        }
    }
}

}  // namespace
}  // namespace Core::Game::Mission
