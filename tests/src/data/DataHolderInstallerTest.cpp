/*
 * Checks when installed holders come to life: those of the project load and write their defaults
 * while the container is built, whereas a lazily bound one in a child scene container waits for
 * its first Resolve. Both kinds end up in the one project registry, whose file is written after
 * the task scheduler has run.
 */
#include "engine/runtime/EngineServices.h"
#include "src/data/DataHolderInstaller.h"

#include <gtest/gtest.h>

#include "HolderFixture.h"
#include "engine/platform/Application.h"
#include "src/data/DataSystemInstaller.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

class TestHolderInstaller final : public DataHolderInstaller<TestHolderInstaller> {
protected:
    void BindAll(Engine::DiContainer& container) override {
        Bind<GemDataHolder, GemSaveData>(container);
        Bind<AdvertisementDataHolder, AdvertisementSaveData>(container);
    }
};

class DataHolderInstallerTest : public ::testing::Test {
protected:
    DataHolderInstallerTest() { Engine::Application::SetDataDirectory(_folder.Path()); }
    // The services stop before the folder goes.
    ~DataHolderInstallerTest() override { _engine.Stop(); }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(_folder.Path().string() + "/AppData/" + relative);
    }

    // Destroyed last, since members go in reverse order; without the Stop in the destructor the
    // services would outlive the folder.
    Engine::EngineServices _engine;
    TempFolder _folder;
    LogCapture _log;
};

TEST_F(DataHolderInstallerTest, ProjectHoldersLoadAtBuildAndSceneHoldersOnFirstUse) {
    auto project = std::make_shared<Engine::DiContainer>();
    project->Install<DataSystemInstaller>();
    project->Install<TestHolderInstaller>();
    project->Build();
    EXPECT_TRUE(Exists("GemSaveData1.data"));
    EXPECT_TRUE(Exists("AdvertisementSaveData1.data"));
    EXPECT_EQ(project->Resolve<DataHolder<GemSaveData>>(), project->Resolve<GemDataHolder>());
    EXPECT_EQ(project->Resolve<GemDataHolder>()->Data().Amount, 110);

    auto scene = std::make_shared<Engine::DiContainer>(project);
    DataHolderInstaller<TestHolderInstaller>::BindLazy<GameDataHolder, GameData>(*scene);
    scene->Build();
    EXPECT_FALSE(Exists("GameData1.data"));
    // This first Resolve loads the holder and writes its defaults to slot 1; the score set here
    // goes to slot 2, which is read back below.
    scene->Resolve<GameDataHolder>()->Data().Score = 4;
    EXPECT_TRUE(Exists("GameData1.data"));
    // The score is saved in one step and the registry names its slot in the next; Flush finishes
    // the queued writes each time.
    for (int step = 0; step < 2; ++step) {
        Engine::TaskScheduler::Instance().Update();
        project->Resolve<RegistryHolder>()->Writer().Flush();
    }
    EXPECT_EQ(project->Resolve<RegistryHolder>()->GetAllHolders().size(), 3u);
    EXPECT_EQ(project->Resolve<ILocalDataProvider>()->Load<Registries>().registry.size(), 3u);
    EXPECT_EQ(project->Resolve<ILocalDataProvider>()->Load<GameData>(PathType::Persistent, "2").Score, 4);
    EXPECT_TRUE(_log.Lines().empty());
}

}  // namespace
