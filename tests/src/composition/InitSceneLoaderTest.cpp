/*
 * Checks the start-up gate, which holds the first scene until the configuration is ready and an
 * optional services task has finished, and then asks for the game scene with the classic setting.
 * The fixture boots a host on InitScene; each test builds a gate with MakeLoader, calls Initialize
 * and steps the host. A load shows first as pending in SceneManager and becomes the active scene
 * in the next step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "src/board/GameLoader.h"
#include "src/board/GameSetting.h"
#include "src/board/GameSettingHolder.h"
#include "src/composition/InitSceneLoader.h"
#include "src/frame/IConfigHolder.h"
#include "src/frame/SceneProvider.h"
#include "support/TestHost.h"

namespace Core {
namespace {

class SwitchConfig : public ConfigSystem::IConfigHolder {
public:
    bool IsInit() const override { return ready; }
    bool ready = true;
};

Engine::Task<void> ServicesFail() {
    co_await Engine::Yield();
    throw std::runtime_error("no network");
}

Engine::Task<void> ServicesTakeFrames() {
    for (int i = 0; i < 3; ++i) co_await Engine::Yield();
}

class InitSceneLoaderTest : public ::testing::Test {
protected:
    InitSceneLoaderTest() {
        host.RegisterScene("InitScene", [](Engine::Scene&) {});
        // The scene's builder notes the setting held at that moment, which shows whether the
        // classic one was in place before the board scene was built.
        host.RegisterScene("GameScene", [this](Engine::Scene&) { settingAtGameScene = settings.Setting(); });
        host.Boot("InitScene");
    }

    // Without an argument there is no services task to wait for, and the configuration alone holds
    // the gate.
    std::unique_ptr<InitSceneLoader> MakeLoader(InitSceneLoader::ServicesInitialization services = {}) {
        return std::make_unique<InitSceneLoader>(provider, config, loader, classic, std::move(services));
    }
    static bool LoadRequested() { return Engine::SceneManager::Instance().HasPendingLoad(); }

    Engine::Testing::TestHost host;
    SceneProvider provider;
    SwitchConfig config;
    Game::GameSettingHolder settings;
    Game::GameLoader loader{provider, settings};
    std::shared_ptr<const Game::GameSetting> classic = std::make_shared<Game::GameSetting>();
    std::shared_ptr<const Game::GameSetting> settingAtGameScene;
};

TEST_F(InitSceneLoaderTest, AReadyConfigurationOpensTheClassicBoardWithoutWaitingAFrame) {
    auto gate = MakeLoader();
    gate->Initialize();
    EXPECT_TRUE(LoadRequested());
    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "GameScene");
    EXPECT_EQ(settingAtGameScene, classic);
}

TEST_F(InitSceneLoaderTest, WaitsFrameByFrameForTheConfigurationAndTheServices) {
    config.ready = false;
    auto gate = MakeLoader(&ServicesTakeFrames);
    gate->Initialize();
    // The services need three yields, so after five frames only the configuration still holds the
    // gate.
    host.StepFrames(5);
    EXPECT_FALSE(LoadRequested());
    EXPECT_EQ(host.ActiveScene().name(), "InitScene");
    config.ready = true;
    // In this step the gate sees the configuration and requests the load; the scene itself changes
    // one step later.
    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "InitScene");
    EXPECT_TRUE(LoadRequested());
    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "GameScene");
}

TEST_F(InitSceneLoaderTest, FailedServicesAreLoggedAndStartUpStaysOnTheFirstScene) {
    auto gate = MakeLoader(&ServicesFail);
    gate->Initialize();
    host.StepFrames(5);
    EXPECT_TRUE(host.Log().Contains(Engine::LogLevel::Error, "Services initialisation failed: no network"));
    EXPECT_FALSE(LoadRequested());
    EXPECT_EQ(host.ActiveScene().name(), "InitScene");
}

TEST_F(InitSceneLoaderTest, AGateThatGoesWhileWaitingLoadsNothing) {
    config.ready = false;
    auto gate = MakeLoader();
    gate->Initialize();
    host.Step();
    // The gate goes in the middle of its wait, so a wait that outlived it would show up as a load
    // in the three frames below.
    gate.reset();
    config.ready = true;
    host.StepFrames(3);
    EXPECT_FALSE(LoadRequested());
    EXPECT_EQ(host.ActiveScene().name(), "InitScene");
}

}  // namespace
}  // namespace Core
