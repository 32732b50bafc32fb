/*
 * Opens the first mission from the menu once, then reuses its entrance window for the whole
 * mission list. Each pass puts one setting into the shared holder, shows the window, compares its
 * icon texts with texts worked out from that same setting, and hides it again. The setting has to
 * be in the holder before the window is shown, and the icons are read while it is still up.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRoad.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "src/board/GameSettingHolder.h"
#include "src/frame/IWindowHandler.h"
#include "src/frame/LayoutAsset.h"
#include "src/modes/EntranceMissionsTaskWindow.h"

namespace Scenes::Testing {
namespace {

namespace Mission = Core::Game::Mission;
using Core::Game::GameUnitAttribute;
using Mission::TaskType;

// What the entrance should read for one goal: the texts of its icon by field name.
std::vector<std::pair<const char*, std::string>> ExpectedTask(const Mission::GameMissionSetting& mission,
                                                              const Mission::TaskTargetData& task) {
    const auto& config = mission.GameConfig;
    const auto units = [&config](GameUnitAttribute flag) {
        // Counting goals take their number from the preset units, not from the task: three units
        // with the flag give "-3" whatever amount the task states.
        return std::count_if(config.CustomSpawn.begin(), config.CustomSpawn.end(),
                             [flag](const auto& unit) { return unit.HasAttribute(flag); });
    };
    switch (task.type) {
        case TaskType::Build:
            // A target of 16 with amount 2 reads "- 16" and "x2"; the dash has a space after it
            // here and for Score, but not in the counting goals.
            return {{"BuildValue", "- " + std::to_string(task.targetValue)},
                    {"CurrentValue", "x" + std::to_string(task.amount)}};
        case TaskType::Score:
            return {{"TotalValue", "- " + std::to_string(task.targetValue)}};
        case TaskType::ClearBroken:
            return {{"CurrentValue", "-" + std::to_string(units(GameUnitAttribute::IsCleanable))}};
        case TaskType::CollectBalloon:
            return {{"CurrentValue", "-" + std::to_string(units(GameUnitAttribute::IsBalloon))}};
        case TaskType::ClearTile:
            return {{"CurrentValue", "-" + std::to_string(config.CustomTiles.size())}};
        default:
            // With no pairs to compare, a goal of another type is checked only through the number
            // of icons.
            return {};
    }
}

std::string Clock(int seconds) {
    char text[32];
    // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, so "02:05"; minutes do not roll over into
    // hours, so 3600 reads "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string TextOf(Engine::Transform& icon, const char* field) {
    auto* text = Core::LayoutAsset::Element(icon.gameObject(), field).GetComponent<Engine::Text>();
    // The placeholder equals no expected text, so a missing component shows up as a readable
    // mismatch instead of a null dereference.
    return text ? text->text : "(no text)";
}

// Every mission of the list, as its entrance shows it: each goal's value and count as the board starts, each limit's
// shifts, and a countdown's seconds as the clock reads at its start. A counting goal never reads "-0".
TEST(MissionEntrance, EveryAuthoredMissionShowsTheValuesOfItsGoalsAndLimits) {
    MissionRoad mission;
    mission.road.StartToMenu();
    mission.PlayMission(1);
    auto& handler = mission.road.Scene<IWindowHandler>();
    const auto entrance = [&handler] {
        return handler.GetWindowBase(Core::WindowSystem::WindowType::MissionEntranceTaskWindow);
    };
    ASSERT_TRUE(mission.road.host.StepUntil([&] { return entrance() && entrance()->IsOpen(); }, 10));
    auto& window = dynamic_cast<Mission::EntranceMissionsTaskWindow&>(*entrance());
    window.OnConfirm();  // the first mission's own start
    auto& holder = *mission.road.host.ProjectContainer().Resolve<Core::Game::GameSettingHolder>();
    // Both roots are looked up once, so they must stay alive through every Show and Hide; only
    // their children are read afresh for each mission.
    auto& tasks = Core::LayoutAsset::Element(window.gameObject(), "Panel/TaskRoot").transform();
    auto& limits = Core::LayoutAsset::Element(window.gameObject(), "Panel/LimitRoot").transform();

    int checked = 0;
    // Counts from 1 because Mission() subtracts one to index the list.
    for (std::size_t number = 1; number <= mission.Missions().settings.size(); ++number) {
        const auto& setting = mission.Mission(static_cast<int>(number));
        holder.SetSetting(setting);
        window.Show({});
        const std::string name = "mission " + std::to_string(number);
        // Stops the test on a mismatch, since GetChild below relies on one icon per goal, in the
        // order of Tasks.
        ASSERT_EQ(tasks.childCount(), static_cast<int>(setting->Tasks.size())) << name;
        for (std::size_t i = 0; i < setting->Tasks.size(); ++i)
            for (const auto& [field, expected] : ExpectedTask(*setting, setting->Tasks[i])) {
                const std::string shown = TextOf(tasks.GetChild(static_cast<int>(i)), field);
                EXPECT_EQ(shown, expected) << name << ", goal " << i + 1 << ", " << field;
                EXPECT_NE(shown, "-0") << name;
                ++checked;
            }
        ASSERT_EQ(limits.childCount(), static_cast<int>(setting->LimitationsData.size())) << name;
        for (std::size_t i = 0; i < setting->LimitationsData.size(); ++i) {
            const auto& limit = setting->LimitationsData[i];
            auto& icon = limits.GetChild(static_cast<int>(i));
            if (limit.Type == Mission::LimitationType::Time)
                EXPECT_EQ(TextOf(icon, "LeftTime"), Clock(limit.TargetValue)) << name << ", limit " << i + 1;
            else
                EXPECT_EQ(TextOf(icon, "CurrentValue"), "-" + std::to_string(limit.TargetValue))
                    << name << ", limit " << i + 1;
            ++checked;
        }
        window.Hide();
    }
    // The scene was entered with mission 1, so the holder gets that setting back instead of
    // keeping the last one in the list.
    holder.SetSetting(mission.Mission(1));
    std::printf("[ entrance ] %d icon texts of %zu missions read\n", checked, mission.Missions().settings.size());
}

}  // namespace
}  // namespace Scenes::Testing
