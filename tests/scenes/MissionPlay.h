#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRoad.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/services/analytics/GameAnalytics.h"
#include "src/board/GameLoader.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/IWindowHandler.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionDataHolder.h"
#include "src/modes/MissionGameController.h"
#include "src/modes/MissionPanelView.h"

namespace Scenes::Testing {

using Core::Game::GameUnitData;
using Core::Game::Mission::GameMissionSetting;
using Core::Game::Mission::LimitationType;
using Core::Game::Mission::TaskLimitationData;
using Core::Game::Mission::TaskType;
using Core::WindowSystem::WindowType;

// A board without spawns, so every turn is the designer's units only.
inline std::shared_ptr<GameMissionSetting> Board(int side, const std::vector<GameUnitData>& units) {
    auto setting = std::make_shared<GameMissionSetting>();
    setting->GameConfig.GameType = Core::Game::GameType::Mission;
    setting->GameConfig.Width = side;
    setting->GameConfig.Height = side;
    setting->GameConfig.UnitMaxScore = 1 << 20;
    setting->GameConfig.MultipleCoefficient = 2;
    setting->GameConfig.CustomSpawn = units;
    setting->Guid = "test-mission";
    return setting;
}

inline GameUnitData Unit(int score, int x, int y) {
    GameUnitData unit;
    unit.Score = score;
    unit.X = x;
    unit.Y = y;
    return unit;
}

// 2 and 2 side by side make the 4 the build goal wants at the first swipe to the left.
inline std::shared_ptr<GameMissionSetting> MergeOnce(std::vector<TaskLimitationData> limits) {
    auto setting = Board(4, {Unit(2, 0, 0), Unit(2, 1, 0), Unit(16, 3, 3)});
    setting->Tasks = {{TaskType::Build, 4, 1}};
    setting->LimitationsData = std::move(limits);
    return setting;
}

// The road to a mission that is not in the mission list, built in the test, from the menu onwards.
class MissionPlay : public ::testing::Test {
protected:
    // Each call is a fresh scene of the mission, as a replay is.
    void Play(std::shared_ptr<const GameMissionSetting> setting) {
        ToMenu();
        road.Scene<Core::Game::GameLoader>().LoadMissionGame(std::move(setting));
        road.host.StepFrames(2);
        ASSERT_TRUE(road.InScene(Core::Const::MissionScene));
        // The entrance window, where the scene has one, is closed as the player would.
        if (auto* entrance = Window(WindowType::MissionEntranceTaskWindow); entrance && entrance->IsOpen())
            entrance->Hide();
        road.host.Step();
    }

    // Start-up to the menu, once per test.
    void ToMenu() {
        if (!_started) road.StartToMenu();
        _started = true;
    }

    Core::WindowSystem::BaseWindow* Window(WindowType type) { return road.Scene<IWindowHandler>().GetWindowBase(type); }
    bool IsOpen(WindowType type) {
        auto* window = Window(type);
        return window && window->IsOpen();
    }
    Core::Game::Mission::MissionGameController& Controller() {
        return road.Scene<Core::Game::Mission::MissionGameController>();
    }
    // A text of the run's icon at `index` on the mission panel ("CurrentValue", "BuildValue", "LeftTime").
    Engine::Text& IconText(int index, const char* field) {
        auto& icons = *road.Scene<Core::Game::Mission::MissionPanelView>().root;
        return *icons.GetChild(index).Find(field)->gameObject().GetComponent<Engine::Text>();
    }
    int SavedStars() {
        return road.host.ProjectContainer()
            .Resolve<Core::Game::Mission::MissionDataHolder>()
            ->GetMissionDataByGuid("test-mission")
            .stars;
    }
    // The progression events sent so far.
    static std::vector<Engine::Analytics::AnalyticsEvent> Progression() {
        std::vector<Engine::Analytics::AnalyticsEvent> found;
        for (const auto& event : Engine::Analytics::GameAnalytics::RecordedEvents())
            if (event.category == Engine::Analytics::EventCategory::Progression) found.push_back(event);
        return found;
    }
    void Seconds(float seconds) { road.host.StepFrames(static_cast<int>(seconds * 60.0f)); }

    GameRoad road;

private:
    bool _started = false;
};

}  // namespace Scenes::Testing
