// A first start on an empty data folder writes every save file of the game's file table, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameRoad.h"
#include "src/board/GameSwipeDirection.h"

namespace Scenes::Testing {
namespace {

std::set<std::string> SaveFiles(const std::filesystem::path& dataDir) {
    std::set<std::string> names;
    if (!std::filesystem::exists(dataDir / "AppData")) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "AppData"))
        names.insert(entry.path().filename().string());
    return names;
}

// The file table: each record's files under AppData, by slot digit where it has backups.
struct FileRow {
    std::string stem;
    bool slotted;

    bool Matches(const std::string& name) const {
        if (!slotted) return name == stem + ".data";
        return name.size() == stem.size() + 6 && name.rfind(stem, 0) == 0 && name.substr(stem.size() + 1) == ".data" &&
               name[stem.size()] >= '0' && name[stem.size()] <= '2';
    }
};

const std::vector<FileRow> FileTable{
    {"AchievementsSaveData", true},
    {"MissionsProgressSaveData", true},
    {"BoosterListSaveData", true},
    {"CollectionSaveData", true},
    {"GemSaveData", true},
    {"AdvertisementSaveData", true},
    {"GameData", true},
    {"Registries", false},
};
// The optional stores are written only when installed, and the game installs neither.
const std::vector<FileRow> NotInstalled{{"MigrationStatuses", true}, {"DBDto", false}};

TEST(FreshInstall, WritesEveryFileOfTheFileTableAndNoOther) {
    GameRoad road;
    road.StartToMenu();
    // The project's holders have written their first slots at the start; the classic board's holder writes when a
    // board is played.
    EXPECT_TRUE(SaveFiles(road.host.DataDir()).contains("AchievementsSaveData1.data"));
    EXPECT_TRUE(SaveFiles(road.host.DataDir()).contains("Registries.data"));
    road.PlayFromMenu();
    ASSERT_EQ(road.Play(Core::Game::GameSwipeDirection::Left), GameRoad::TurnEnd::Step);
    road.host.StepFrames(2);

    const std::set<std::string> files = SaveFiles(road.host.DataDir());
    for (const FileRow& row : FileTable) {
        const bool present =
            std::any_of(files.begin(), files.end(), [&row](const std::string& name) { return row.Matches(name); });
        EXPECT_TRUE(present) << "no file of " << row.stem;
    }
    for (const std::string& name : files) {
        const auto matches = [&name](const FileRow& row) { return row.Matches(name); };
        EXPECT_TRUE(std::any_of(FileTable.begin(), FileTable.end(), matches)) << name << " is in no row of the table";
        EXPECT_FALSE(std::any_of(NotInstalled.begin(), NotInstalled.end(), matches)) << name;
    }
}

}  // namespace
}  // namespace Scenes::Testing
