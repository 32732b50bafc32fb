/*
 * Starts the game on its classic board and checks what a first start, a restart and a resumed
 * start leave there. Each test drives a GameRoad and reads the board back as a list of units. The
 * resume test carries the save files from one road to another through a temporary folder, so the
 * two games share nothing but those files. Saves must be in the data folder before Start is
 * called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "src/board/GameSwipeDirection.h"
#include "src/board/TotalScoreHolder.h"
#include "src/frame/SceneProvider.h"

namespace Scenes::Testing {
namespace {

using Core::Game::GameSwipeDirection;

// A game that has saved nothing yet has no AppData folder, which gives an empty list. The names
// are sorted because directory_iterator promises no order.
std::vector<std::string> SaveFiles(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(dataDir / "AppData")) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "AppData"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool HasFileStartingWith(const std::vector<std::string>& names, const std::string& stem) {
    return std::any_of(names.begin(), names.end(), [&stem](const std::string& n) { return n.rfind(stem, 0) == 0; });
}

TEST(StartUp, TheFirstSceneOpensAFreshClassicBoardAndEachLoadIsToldOnce) {
    GameRoad road;
    // The container is built ahead of Start so that the subscription is in place before the first
    // scene loads; otherwise that load would go uncounted.
    road.host.ProjectContainer().Build();
    int loads = 0;
    const auto onLoadScene =
        road.host.ProjectContainer().Resolve<Core::SceneProvider>()->LoadSceneEvent.Subscribe([&loads] { ++loads; });
    road.Start();
    EXPECT_EQ(loads, 1);
    // The start table always places two 2s and sometimes a 4; none of them scores.
    const std::vector<std::string> units = road.Units();
    EXPECT_GE(units.size(), 2u);
    EXPECT_LE(units.size(), 3u);
    EXPECT_EQ(road.Scene<Core::Game::TotalScoreHolder>().TotalScore, 0);

    road.host.ProjectContainer().Resolve<Core::SceneProvider>()->RestartCurrentScene();
    road.host.Step();
    EXPECT_TRUE(road.InGameScene());
    EXPECT_EQ(loads, 2);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(road.host.Log().LinesAt(Engine::LogLevel::Error).empty())
        << road.host.Log().LinesAt(Engine::LogLevel::Error).front();
}

TEST(StartUp, ATurnIsSavedUnderAppDataAndANewStartResumesTheSameBoard) {
    std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("isomerge-resume-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    std::filesystem::create_directories(kept);
    std::vector<std::string> before;
    {
        GameRoad road;
        road.Start();
        for (GameSwipeDirection d : {GameSwipeDirection::Left, GameSwipeDirection::Down, GameSwipeDirection::Right,
                                     GameSwipeDirection::Up, GameSwipeDirection::Left})
            EXPECT_EQ(road.Play(d), GameRoad::TurnEnd::Step);
        before = road.Units();
        const std::vector<std::string> files = SaveFiles(road.host.DataDir());
        EXPECT_TRUE(HasFileStartingWith(files, "GameData")) << ::testing::PrintToString(files);
        EXPECT_TRUE(HasFileStartingWith(files, "Registries")) << ::testing::PrintToString(files);
        CopySaves(road.host.DataDir(), kept);
    }
    GameRoad again;
    // The copy has to come before Start. The temporary folder can go right after it, since the new
    // game reads its own copy.
    CopySaves(kept, again.host.DataDir());
    std::filesystem::remove_all(kept);
    again.Start();
    EXPECT_EQ(again.Units(), before);
    // A fresh board has two or three units, so more than three shows that the equality above
    // compares a played board.
    EXPECT_GT(before.size(), 3u) << "the swipes should have spawned units";
}

}  // namespace
}  // namespace Scenes::Testing
