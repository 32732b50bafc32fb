#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/runtime/EngineServices.h"
#include "engine/tasks/TaskScheduler.h"
#include "src/data/CipherDataParser.h"
#include "src/data/DataProtectionProvider.h"
#include "src/data/LocalDataProvider.h"
#include "src/data/LocalDataWriter.h"
#include "src/data/RegistryHolder.h"
#include "src/board/GameDataHolder.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

// The store as the game wires it, over a private folder.
class SaveFolder {
public:
    SaveFolder() : _root(std::filesystem::temp_directory_path() / ("board-save-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~SaveFolder() {
        _engine.Stop();
        std::filesystem::remove_all(_root);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // A holder as a fresh scene of a fresh launch makes it.
    std::unique_ptr<GameDataHolder> Launch() {
        auto writer = std::make_shared<Data::LocalDataWriter>(Data::DataFolders{_root.string()});
        auto keys = std::make_shared<Data::DataProtectionProvider>("board-test-device");
        auto parser = std::make_shared<Data::CipherDataParser>(keys);
        auto provider = std::make_shared<Data::LocalDataProvider>(writer, parser);
        auto holder = std::make_unique<GameDataHolder>(provider, std::make_shared<Data::RegistryHolder>(provider));
        holder->EnsureLoaded();
        return holder;
    }

private:
    Engine::EngineServices _engine;
    std::filesystem::path _root;
};

TEST(GameDataHolder, TheSavedBoardComesBackInMapOrderAndCanBeForgotten) {
    SaveFolder folder;
    const std::vector<GameUnitData> units = {Testing::ParseUnit("8", {2, 1}), Testing::ParseUnit("2fc", {0, 0}),
                                             Testing::ParseUnit("4k3", {1, 4})};
    {
        auto holder = folder.Launch();
        EXPECT_FALSE(holder->LoadGameData().HasUnits()) << "a new player has no board";
        holder->SaveUnits(units);
        Engine::TaskScheduler::Instance().Update();
    }
    {
        auto holder = folder.Launch();
        const GameData loaded = holder->LoadGameData();
        ASSERT_TRUE(loaded.HasUnits());
        EXPECT_EQ(*loaded.DataUnits, units);
        holder->SaveUnits(std::nullopt);
        Engine::TaskScheduler::Instance().Update();
    }
    EXPECT_FALSE(folder.Launch()->LoadGameData().HasUnits());
}

}  // namespace
}  // namespace Core::Game
