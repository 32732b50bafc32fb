/*
 * Checks the lifetime of the engine's shared services through EngineServices, an object that keeps
 * them running for as long as it is held. One test runs a scene to its end and reads the clock and
 * screen from inside OnDestroy, then from outside once the hold is gone. The other nests two holds
 * to show that the inner one ending changes nothing.
 */
#include "engine/runtime/EngineServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// Notes the clock and screen it sees when its scene ends.
class Witness final : public Component {
public:
    explicit Witness(std::vector<std::string>& seen) : _seen(seen) {}

protected:
    // Written while the scene is ending, so the text shows whether clock and screen still had
    // their values then: "0.500000 320" here, against zeros had they been reset first.
    void OnDestroy() override { _seen.push_back(std::to_string(Time::time()) + " " + std::to_string(Screen::width())); }

private:
    std::vector<std::string>& _seen;
};

TEST(EngineServices, StopEndsTheScenesWhileTheServicesTheyUseStillRunThenResetsThem) {
    std::vector<std::string> seen;
    {
        // The inner block ends this hold before the checks below, while seen, declared outside it,
        // is still there for OnDestroy to write to.
        EngineServices engine;
        Screen::SetSize({320, 480});
        SortingLayers::Define({"Default", "Units"});
        SceneManager::Instance().RegisterScene(
            "Run", [&seen](Scene& scene) { scene.CreateObject("Witness").AddComponent<Witness>(seen); });
        SceneManager::Instance().LoadScene("Run");
        SceneManager::Instance().ApplyPendingLoad();
        Time::Advance(0.5f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(0.5) + " 320"}));
    EXPECT_EQ(SceneManager::Instance().GetActiveScene(), nullptr);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Screen::width(), 0);
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default"}));
}

TEST(EngineServices, TheLastHoldStopsTheServices) {
    EngineServices outer;
    Time::Advance(1.0f);
    {
        const EngineServices inner;  // a test scene inside a fixture shares the fixture's run
    }
    EXPECT_EQ(Time::time(), 1.0) << "still running for the outer hold";
    // Stopping by hand resets the clock at once, before the destructor of outer runs.
    outer.Stop();
    EXPECT_EQ(Time::time(), 0.0);
    outer.Stop();  // once only
}

}  // namespace
}  // namespace Engine
