#include "src/modes/MissionAssetWriter.h"

#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace Core::Game::Mission
