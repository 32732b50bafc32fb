/*
 * Saves a board through the real store in a temporary folder and reads it back as a later launch
 * would. A launch is a new provider, registry holder and GameDataHolder over the same folder, so
 * the files are what links one launch to the next. The second test goes past the holder when
 * writing: it puts a sound record in slot 1 and a damaged one in slot 2, then expects the holder
 * to end on slot 1.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/runtime/EngineServices.h"
#include "engine/tasks/TaskScheduler.h"
#include "src/board/GameDataHolder.h"
#include "src/data/CipherDataParser.h"
#include "src/data/DataProtectionProvider.h"
#include "src/data/LocalDataProvider.h"
#include "src/data/LocalDataWriter.h"
#include "src/data/Registries.h"
#include "src/data/RegistryHolder.h"
#include "tests/src/board/BoardFixture.h"

namespace Core::Game {
namespace {

// The store as the game wires it, over a private folder.
class SaveFolder {
public:
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the path is the same each time, so two live SaveFolder objects would wipe each
    // other's files.
    SaveFolder() : _root(std::filesystem::temp_directory_path() / ("board-save-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
    }
    ~SaveFolder() {
        // Members are destroyed after this body, so without the explicit stop the engine would
        // still be up while the folder is deleted.
        _engine.Stop();
        std::filesystem::remove_all(_root);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // The store over the folder, enciphered under this device's key.
    static std::shared_ptr<Data::LocalDataProvider> Store(const std::filesystem::path& root) {
        auto writer = std::make_shared<Data::LocalDataWriter>(Data::DataFolders{root.string()});
        // The name is fixed so that a store built for a later launch can decipher what an earlier
        // one wrote.
        auto keys = std::make_shared<Data::DataProtectionProvider>("board-test-device");
        auto parser = std::make_shared<Data::CipherDataParser>(keys);
        return std::make_shared<Data::LocalDataProvider>(writer, parser);
    }
    std::shared_ptr<Data::LocalDataProvider> Store() const { return Store(_root); }

    // A holder as a fresh scene of a fresh launch makes it.
    std::unique_ptr<GameDataHolder> Launch() {
        auto provider = Store();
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
    // Sorted neither by X nor by Y, so a reload that reorders the units fails the comparison.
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

// Records that decode under the right key but cannot be played: each is damaged, so the older slot comes back.
TEST(GameDataHolder, ASavedBoardThatCannotBePlayedGivesWayToTheOlderSlot) {
    std::string many = R"({"DataUnits":[)";
    // Each unit has its own X, so this record is not refused for a shared cell.
    for (int i = 0; i < 20000; ++i)
        many += (i ? "," : "") + std::string(R"({"Score":2,"X":)") + std::to_string(i) + R"(,"Y":0})";
    many += "]}";
    const char* good = R"({"DataUnits":[{"Score":4,"X":1,"Y":2,"StageClean":0,"attributes":0}]})";
    const std::pair<const char*, std::string> cases[] = {
        {"no list", R"({})"},
        {"null list", R"({"DataUnits":null})"},
        {"a string", R"({"DataUnits":"units"})"},
        {"an object", R"({"DataUnits":{}})"},
        {"two units on one cell", R"({"DataUnits":[{"Score":2,"X":0,"Y":0},{"Score":4,"X":0,"Y":0}]})"},
        {"off the board", R"({"DataUnits":[{"Score":2,"X":3,"Y":0}]})"},
        {"negative cell", R"({"DataUnits":[{"Score":2,"X":-1,"Y":0}]})"},
        {"unknown flags", R"({"DataUnits":[{"Score":2,"X":0,"Y":0,"attributes":256}]})"},
        {"a value past int", R"({"DataUnits":[{"Score":1e300,"X":0,"Y":0}]})"},
        {"twenty thousand units", many},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        SaveFolder folder;
        const auto store = folder.Store();
        ASSERT_TRUE(store->SaveRecord("GameData", good, Data::PathType::Persistent, "1", {}));
        ASSERT_TRUE(store->SaveRecord("GameData", damaged, Data::PathType::Persistent, "2", {}));
        // The registry names slot 2 as current, so the damaged record is the one tried first.
        ASSERT_TRUE(store->Save(Data::Registries{{{2, "GameData", ""}}}));

        auto holder = folder.Launch();
        // Cells can be held against the 3 by 3 board from here on: X 3 is then one past the last
        // column, 2.
        holder->FitToBoard(3, 3);
        const GameData loaded = holder->LoadGameData();
        ASSERT_TRUE(loaded.HasUnits());
        ASSERT_EQ(loaded.DataUnits->size(), 1u);
        EXPECT_EQ(loaded.DataUnits->front().Score, 4);
        EXPECT_EQ(holder->BackupsIndex(), 1);
    }
}

}  // namespace
}  // namespace Core::Game
