/*
 * Checks that a SceneProvider raises its event before it asks the scene manager for a scene, and
 * that the switch comes with the next frame. The fixture registers four empty scenes that count
 * how often they are built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneManager.h"
#include "src/frame/SceneProvider.h"
#include "support/TestHost.h"

namespace Core {
namespace {

class SceneProviderTest : public ::testing::Test {
protected:
    SceneProviderTest() {
        for (const char* name : {"First", "MenuScene", "GameScene", "MissionScene"})
            host.RegisterScene(name, [this](Engine::Scene& scene) { ++builds[scene.name()]; });
        host.Boot("First");
        listening = provider.LoadSceneEvent.Subscribe([this] {
            ++raised;
            // Looks at the manager from inside the event, the one moment that shows which of the
            // two came first.
            loadPendingWhenRaised = Engine::SceneManager::Instance().HasPendingLoad();
        });
    }

    Engine::Testing::TestHost host;
    SceneProvider provider;
    std::map<std::string, int> builds;
    int raised = 0;
    bool loadPendingWhenRaised = true;
    // Last member, so the subscription is dropped before the provider and the values its handler
    // writes.
    Engine::ScopedSubscription listening;
};

TEST_F(SceneProviderTest, EachLoadTellsOnceBeforeItAsksForTheScene) {
    const struct {
        const char* scene;
        std::function<void(SceneProvider&)> load;
    } cases[] = {
        {"MenuScene", [](SceneProvider& p) { p.LoadMenuScene(); }},
        {"GameScene", [](SceneProvider& p) { p.LoadGameScene(); }},
        {"MissionScene", [](SceneProvider& p) { p.LoadMissionScene(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        raised = 0;
        // Set to true again so that a handler that never ran cannot pass for the right order.
        loadPendingWhenRaised = true;
        c.load(provider);
        EXPECT_EQ(raised, 1);
        EXPECT_FALSE(loadPendingWhenRaised);
        // The switch itself waits for the next frame.
        EXPECT_NE(host.ActiveScene().name(), c.scene);
        host.Step();
        EXPECT_EQ(host.ActiveScene().name(), c.scene);
    }
}

TEST_F(SceneProviderTest, RestartLoadsTheActiveSceneAgainAsANewScene) {
    provider.LoadMissionScene();
    // The first switch must be finished, or the restart would act on the scene before it.
    host.Step();
    raised = 0;
    provider.RestartCurrentScene();
    host.Step();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(host.ActiveScene().name(), "MissionScene");
    // One build from the load and one from the restart: the scene is made anew, not kept.
    EXPECT_EQ(builds["MissionScene"], 2);
}

}  // namespace
}  // namespace Core
