#include <gtest/gtest.h>

#include "MissionPlay.h"
#include "src/modes/MissionBot.h"
#include "src/modes/MissionDataHolder.h"

namespace Scenes::Testing {
namespace {

using Core::Game::GameUnitAttribute;
using Core::Game::Mission::Bot::MissionBot;

class MissionBotReplay : public MissionPlay {
protected:
    int StarsOf(const std::string& guid) {
        return road.host.ProjectContainer()
            .Resolve<Core::Game::Mission::MissionDataHolder>()
            ->GetMissionDataByGuid(guid)
            .stars;
    }
};

GameUnitData Marked(int score, int x, int y, GameUnitAttribute flag, int stage = 0) {
    GameUnitData unit = Unit(score, x, y);
    unit.AddAttribute(flag);
    unit.StageClean = stage;
    return unit;
}

// The bot's own reading of the goals against the game's: on boards without spawns, the swipes with which the bot
// wins a mission win it in the mission scene too, at the same swipe and not before.
TEST_F(MissionBotReplay, TheBotsWinningSwipesWinTheMissionInTheGame) {
    auto build = Board(
        4, {Unit(2, 0, 0), Unit(2, 0, 3), Unit(4, 3, 3), Marked(4, 1, 1, GameUnitAttribute::IsChained), Unit(8, 2, 2)});
    build->Tasks = {{TaskType::Build, 16, 1}};
    // Two landings beside the broken unit: its stage goes 1, 0, gone.
    auto broken = Board(4, {Unit(2, 0, 0), Unit(2, 1, 0), Unit(4, 2, 0), Unit(8, 3, 3),
                            Marked(32, 0, 1, GameUnitAttribute::IsCleanable, 1)});
    broken->Tasks = {{TaskType::ClearBroken, 1, 1}};
    auto tiles = Board(4, {Unit(2, 0, 0), Unit(2, 3, 0), Unit(4, 1, 3), Marked(2, 2, 2, GameUnitAttribute::IsBalloon)});
    Core::Game::TileData tile;
    tile.AddAttribute(Core::Game::TileAttribute::Cleanable);
    tile.x = 3;
    tile.y = 0;
    tiles->GameConfig.CustomTiles = {tile};
    tiles->Tasks = {{TaskType::ClearTile, 1, 1}, {TaskType::CollectBalloon, 1, 1}};

    int index = 0;
    for (auto& mission : {build, broken, tiles}) {
        mission->Guid = "bot-replay-" + std::to_string(++index);
        mission->LimitationsData = {{LimitationType::Steps, 30}};
        const auto run = MissionBot::Play(mission, 1);
        ASSERT_TRUE(run.won) << mission->Guid << " " << run.end << " after " << run.swipes;
        Play(mission);
        for (std::size_t i = 0; i < run.moves.size(); ++i) {
            EXPECT_EQ(StarsOf(mission->Guid), 0) << "won before the bot's swipe " << i + 1;
            road.Play(run.moves[i]);
        }
        EXPECT_GT(StarsOf(mission->Guid), 0) << "the game did not see the win after " << run.moves.size() << " swipes";
    }
}

}  // namespace
}  // namespace Scenes::Testing
