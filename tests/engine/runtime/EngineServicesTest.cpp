#include "engine/runtime/EngineServices.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"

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

// Sets its flag when the frame that holds it is torn down.
struct FrameGuard {
    bool& torn;
    ~FrameGuard() { torn = true; }
};

Task<> WaitForever(bool& torn) {
    const FrameGuard guard{torn};
    co_await Delay(1000 * 1000, DelayType::Real);
}

// The scheduler and the tween manager belong to the run: what waits at the stop is torn down then, not left for
// the process's end, and neither can be reached outside a run.
TEST(EngineServices, TheSchedulerAndTheTweensLiveFromTheStartToTheStop) {
    bool torn = false;
    {
        const EngineServices engine;
        WaitForever(torn).Forget();
        float value = 0.0f;
        TweenManager::Instance().To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 10.0f);
        EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 1u);
        EXPECT_FALSE(torn);
    }
    EXPECT_TRUE(torn);
    EXPECT_THROW(TaskScheduler::Instance(), std::logic_error);
    EXPECT_THROW(TweenManager::Instance(), std::logic_error);
    const EngineServices again;
    EXPECT_EQ(TaskScheduler::Instance().PendingCount(), 0u);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

}  // namespace
}  // namespace Engine
