/*
 * Builds the project container as the installer binds it and checks that each contract tested
 * leads to one shared object, and that the save holders load during Build. The fixture installs
 * the bindings but leaves Build to the test body. Saves go under the test host's data directory,
 * where the second test looks for them right after the build and again after one frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "src/board/GameSettingHolder.h"
#include "src/collections/CollectionDataHolder.h"
#include "src/composition/ProjectContext.h"
#include "src/data/RegistryHolder.h"
#include "src/frame/ConfigHolder.h"
#include "src/frame/HapticVibrationSystem.h"
#include "src/frame/InternetCheckerController.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/TimeManager.h"
#include "src/meta/GemDataHolder.h"
#include "support/OfflineProbe.h"
#include "support/TestHost.h"

namespace DI {
namespace {

class ProjectInstallerTest : public ::testing::Test {
protected:
    // Runs once both members below are constructed, so the bindings are installed with the host
    // and the offline probe already in place.
    ProjectInstallerTest() { Core::ProjectContext::Install(host.ProjectContainer()); }

    std::filesystem::path Saved(const char* name) const { return host.DataDir() / "AppData" / name; }

    Engine::Testing::TestHost host;
    // Has to follow host, whose data directory it takes; it is also destroyed before host.
    TestSupport::OfflineProbe offline{host.DataDir()};
};

TEST_F(ProjectInstallerTest, OneInstanceServesEveryContractForTheWholeApplication) {
    auto& project = host.ProjectContainer();
    project.Build();
    // The cast applies the offset of the base class, so equal pointers prove that one object
    // stands behind both bindings.
    EXPECT_EQ(project.Resolve<ConfigSystem::IConfigHolder>().get(),
              static_cast<ConfigSystem::IConfigHolder*>(project.Resolve<ConfigSystem::ConfigHolder>().get()));
    EXPECT_TRUE(project.Resolve<ConfigSystem::IConfigHolder>()->IsInit());
    EXPECT_EQ(project.Resolve<Core::Vibration::IVibrationSystem>().get(),
              static_cast<Core::Vibration::IVibrationSystem*>(
                  project.Resolve<Core::Vibration::HapticVibrationSystem>().get()));
    EXPECT_EQ(project.Resolve<Core::SceneProvider>(), project.Resolve<Core::SceneProvider>());
    EXPECT_EQ(project.Resolve<Core::Game::GameSettingHolder>(), project.Resolve<Core::Game::GameSettingHolder>());
    EXPECT_EQ(project.Resolve<Core::TimeManager>(), project.Resolve<Core::TimeManager>());
    // The checker is the project's, and probing from the moment it is made.
    EXPECT_EQ(project.Resolve<GameScripts::InternetChecker::InternetCheckerController>(),
              project.Resolve<GameScripts::InternetChecker::InternetCheckerController>());
    EXPECT_TRUE(project.Resolve<GameScripts::InternetChecker::InternetCheckerController>()->IsAutoChecking());
}

TEST_F(ProjectInstallerTest, TheProjectHoldersLoadWhenTheContainerIsBuiltAndAreRegisteredAFrameLater) {
    host.ProjectContainer().Build();
    // A new player owns the default collection, and that first record is written at once.
    auto collections = host.ProjectContainer().Resolve<Core::CollectionSystem::CollectionDataHolder>();
    EXPECT_TRUE(collections->HasCollection(Core::CollectionSystem::CollectionType::Default));
    EXPECT_TRUE(std::filesystem::exists(Saved("CollectionSaveData1.data")));
    EXPECT_EQ(host.ProjectContainer().Resolve<Core::Gem::GemDataHolder>()->AmountGems(), 110);
    // Registration waits for a frame, so an empty scene is booted just to let the host step.
    host.RegisterScene("Empty", [](Engine::Scene&) {});
    host.Boot("Empty");
    host.Step();
    // Finishes the queued registry write before the file is looked for.
    host.ProjectContainer().Resolve<Core::Data::RegistryHolder>()->Writer().Flush();
    EXPECT_TRUE(std::filesystem::exists(Saved("Registries.data")));
}

}  // namespace
}  // namespace DI
