/*
 * Starts containers with migrations bound and checks the order they run in, that a finished one is
 * not repeated, and what a throwing one does to the start-up. The installer creates the
 * migrations, so the tests hold no pointer to them: each leaves its traces in function-local
 * statics instead, which the fixture resets before every test. Launch builds a fresh container
 * over the fixture's one folder, so a second call within a test behaves like the next start on the
 * same device.
 */
#include "engine/runtime/EngineServices.h"
#include "src/data/DataMigrationHandler.h"

#include <gtest/gtest.h>

#include "HolderFixture.h"
#include "engine/platform/Application.h"
#include "src/data/DataMigrationInstallerBase.h"
#include "src/data/DataSystemInstaller.h"

using namespace Core::Data;
using namespace SaveTest;

namespace {

std::vector<std::string>& Runs() {
    static std::vector<std::string> runs;
    return runs;
}
// Counts constructions rather than runs, which tells a migration that was created and skipped from
// one that was never created.
int& Made() {
    static int made = 0;
    return made;
}
bool& FailSecond() {
    static bool fail = false;
    return fail;
}

// Self is the deriving struct, so the recorded name is FirstPass or Early and not Recording; Base
// chooses which migration interface it implements.
template <typename Self, typename Base>
struct Recording : Base {
    Recording() { ++Made(); }
    void Migrate() override { Runs().push_back(TypeExtensions::FormattedName<Self>()); }
};
struct FirstPass : Recording<FirstPass, IMigrationStatus> {};
struct Early : Recording<Early, IDataMigrate> {};
struct Late : IDataMigrate {
    Late() { ++Made(); }
    void Migrate() override {
        if (FailSecond()) throw std::runtime_error("cannot upgrade the board");
        Runs().push_back("Late");
    }
};

class TestMigrations final : public DataMigrationInstallerBase<TestMigrations> {
protected:
    void BindAll() override {
        // Bound out of order on purpose. By number alone the order would be Early (1), Late (3),
        // FirstPass (5); deriving from IMigrationStatus puts FirstPass ahead in spite of its 5.
        Bind<FirstPass>(5);
        Bind<Late>(3);
        Bind<Early>(1);
    }
};

class NoMigrations final : public DataMigrationInstallerBase<NoMigrations> {
protected:
    void BindAll() override {}
};

class DataMigrationHandlerTest : public ::testing::Test {
protected:
    DataMigrationHandlerTest() {
        Engine::Application::SetDataDirectory(_folder.Path());
        Runs().clear();
        Made() = 0;
        FailSecond() = false;
    }
    // The services stop before the folder goes.
    ~DataMigrationHandlerTest() override { _engine.Stop(); }

    template <typename Installer>
    std::shared_ptr<Engine::DiContainer> Launch() {
        auto container = std::make_shared<Engine::DiContainer>();
        container->Install<DataSystemInstaller>();
        container->Install<Installer>();
        container->Build();
        return container;
    }

    // Members are destroyed in reverse order, so this one would outlive the folder; that is why
    // the destructor stops it explicitly.
    Engine::EngineServices _engine;
    TempFolder _folder;
    LogCapture _log;
};

TEST_F(DataMigrationHandlerTest, RunsMarkedMigrationsFirstThenByPriorityOncePerDevice) {
    const auto container = Launch<TestMigrations>();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"FirstPass", "Early", "Late"}));
    EXPECT_EQ(_log.Count("FirstPass"), 1u);
    const auto statuses = container->Resolve<MigrationStatusesHolder>()->Data().statuses;
    ASSERT_TRUE(statuses);
    EXPECT_EQ(statuses->size(), 3u);
    EXPECT_TRUE(std::all_of(statuses->begin(), statuses->end(), [](const auto& s) { return s.completed; }));

    // The statuses must be on disk before the second launch reads them: Update runs the scheduled
    // save and Flush waits for the writer. Without both, the second launch could find nothing
    // completed and run the migrations again.
    Engine::TaskScheduler::Instance().Update();
    container->Resolve<RegistryHolder>()->Writer().Flush();
    Runs().clear();
    Made() = 0;
    Launch<TestMigrations>();
    EXPECT_TRUE(Runs().empty());
    EXPECT_EQ(Made(), 0) << "a completed migration is not even created";
}

// A start-up object bound before the migration installer still finds every migration done.
struct MadeAtStart {
    MadeAtStart() { Runs().push_back("start-up object"); }
};
class StartUpObjects final : public Engine::IInstaller {
public:
    // NonLazy has the object built during Build although nothing resolves it, so its place in Runs
    // shows when start-up objects are made.
    void Install(Engine::DiContainer& container) override { container.Bind<MadeAtStart>().AsSingle().NonLazy(); }
};

TEST_F(DataMigrationHandlerTest, MigrationsInstalledLastStillRunFirst) {
    auto container = std::make_shared<Engine::DiContainer>();
    container->Install<DataSystemInstaller>();
    container->Install<StartUpObjects>();
    container->Install<TestMigrations>();
    container->Build();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"FirstPass", "Early", "Late", "start-up object"}));
}

TEST_F(DataMigrationHandlerTest, WithoutMigrationsNothingIsWrittenOnceTheStatusesExist) {
    Launch<NoMigrations>();
    Engine::TaskScheduler::Instance().Update();
    // A second save could show in two ways, as a new file for slot 2 or as a rewrite of slot 1, so
    // the test checks for both.
    const auto before = std::filesystem::last_write_time(_folder.Path() / "AppData" / "MigrationStatuses1.data");
    Launch<NoMigrations>();
    Engine::TaskScheduler::Instance().Update();
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "AppData" / "MigrationStatuses2.data"));
    EXPECT_EQ(std::filesystem::last_write_time(_folder.Path() / "AppData" / "MigrationStatuses1.data"), before);
}

TEST_F(DataMigrationHandlerTest, AFailureStopsTheStartUp) {
    FailSecond() = true;
    auto container = std::make_shared<Engine::DiContainer>();
    container->Install<DataSystemInstaller>();
    container->Install<TestMigrations>();
    EXPECT_THROW(container->Build(), std::exception);
    // Late throws before it records itself, so the list ends with the two that ran ahead of it.
    EXPECT_EQ(Runs(), (std::vector<std::string>{"FirstPass", "Early"}));
    EXPECT_TRUE(Engine::Application::IsQuitRequested());

    // Cleared so that the last check can only see the quit requested by the second failure. The
    // handler is now driven directly, which lets the test subscribe to ErrorEvent before Migrate
    // runs.
    Engine::Application::ResetQuit();
    FailSecond() = false;
    auto statuses = std::make_shared<MigrationStatusesHolder>(container->Resolve<ILocalDataProvider>(),
                                                              container->Resolve<RegistryHolder>());
    const std::vector<MigrationPriority> list{
        {0, "Late", false,
         [](Engine::DiContainer&) -> std::shared_ptr<IDataMigrate> { return std::make_shared<Late>(); }}};
    DataMigrationHandler handler(list, statuses, *container);
    // The name matches the entry in the list above. A status marked completed would make the
    // handler pass over Late, and nothing would throw.
    statuses->GetStatus("Late").completed = false;
    FailSecond() = true;
    std::vector<std::string> errors;
    const auto onErrorEvent =
        handler.ErrorEvent.Subscribe([&errors](const std::string& message) { errors.push_back(message); });
    EXPECT_THROW(handler.Migrate(), std::runtime_error);
    EXPECT_EQ(errors, std::vector<std::string>{"cannot upgrade the board"});
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

}  // namespace
