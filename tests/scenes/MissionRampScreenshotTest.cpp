#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "scenes/GameRoad.h"
#include "src/board/GameLoader.h"
#include "src/board/GameUnitMap.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionSettingsHolder.h"
#include "support/Screenshot.h"

namespace {

using Scenes::Testing::GameRoad;
using TestSupport::Screenshot;

// Five missions across the ramp, each opened from the menu as the missions list does, with its preset units on the
// board; the pictures go to the test output for a look.
TEST(MissionRampScreenshot, FiveMissionsAcrossTheRampOpenWithTheirPresetUnits) {
    for (const int number : {1, 10, 20, 33, 41}) {
        GameRoad road;
        road.host.Backend().SetScreenSize({540, 960});
        road.StartToMenu();
        const auto missions = road.host.ProjectContainer().Resolve<Core::Game::Mission::MissionSettingsHolder>();
        const auto& mission = missions->settings.at(static_cast<std::size_t>(number - 1));
        road.host.ActiveScene().Container().Resolve<Core::Game::GameLoader>()->LoadMissionGame(mission);
        ASSERT_TRUE(road.host.StepUntil([&] { return road.InScene(Core::Const::MissionScene); }, 90)) << number;
        road.host.StepFrames(90);
        const auto map = road.host.ActiveScene().Container().Resolve<Core::Game::GameUnitMap>();
        EXPECT_EQ(map->Units().Count(), mission->GameConfig.CustomSpawn.size()) << number;
        char name[40];
        std::snprintf(name, sizeof name, "mission-%02d.png", number);
        Screenshot::CaptureToFile(road.host.Backend().ScreenSize(), Screenshot::OutputPath(name));
    }
}

}  // namespace
