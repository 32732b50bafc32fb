/*
 * Drives whole frames through TestHost and checks what FrameLoop does within them. The first test
 * lets a component, two tickables, a task and three loop events write to one shared journal, so
 * the order of its entries is the order of the phases. The second changes the backend between
 * frames and checks that screen size and quit request reach the engine.
 */
#include "engine/scene/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "support/TestHost.h"

using namespace Engine;
using Engine::Testing::TestHost;

namespace {

using Journal = std::vector<std::string>;

class Phases : public Component {
public:
    explicit Phases(Journal& journal) : _journal(journal) {}

protected:
    void Start() override { _journal.push_back("Start"); }
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override { _journal.push_back("LateUpdate"); }

private:
    Journal& _journal;
};

// The tag tells the two tickers apart: one is bound in the project container, the other in the
// scene's.
struct Ticker : ITickable {
    Ticker(Journal& j, std::string t) : journal(j), tag(std::move(t)) {}
    void Tick() override { journal.push_back(tag); }
    Journal& journal;
    std::string tag;
};

struct TickerInstaller : IInstaller {
    explicit TickerInstaller(Journal& j) : journal(j) {}
    void Install(DiContainer& c) override {
        c.Bind<ITickable>().FromInstance(std::make_shared<Ticker>(journal, "scene Tick"));
    }
    Journal& journal;
};

// Loops without an end, adding one entry per resume; Yield hands control back to the loop, so a
// frame holds a single "task step".
Task<void> EveryStep(Journal& journal) {
    for (;;) {
        co_await Yield();
        journal.push_back("task step");
    }
}

TEST(FrameLoop, RunsThePhasesInTheirFixedOrder) {
    Journal journal;
    TestHost host;
    host.ProjectContainer().Bind<ITickable>().FromInstance(std::make_shared<Ticker>(journal, "project Tick"));
    host.RegisterScene("Order", [&](Scene& scene) {
        scene.CreateObject("Phases").AddComponent<Phases>(journal);
        scene.AddInstaller<TickerInstaller>(journal);
    });
    const auto onInputPolled = host.Loop().InputPolled.Subscribe([&](const PlatformEvents&) {
        // Polling comes before the pending load is applied. In the first frame there is no active
        // scene yet, which the entry records.
        journal.push_back(SceneManager::Instance().GetActiveScene() ? "input" : "input before the load");
    });
    const auto onAnimate = host.Loop().Animate.Subscribe([&] { journal.push_back("animate"); });
    const auto onDraw = host.Loop().Draw.Subscribe([&] { journal.push_back("draw"); });
    // Started before Boot, yet its first entry comes after Update in the first frame: the code up
    // to Yield writes nothing.
    EveryStep(journal).Forget();
    host.Boot("Order");
    // Boot has run exactly one frame by now. Start precedes both ticks, and the scene's ticker
    // goes before the project's although it was bound later.
    EXPECT_EQ(journal, (Journal{"input before the load", "Start", "scene Tick", "project Tick", "Update", "task step",
                                "animate", "LateUpdate", "draw"}));
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), TestHost::FrameSeconds);
}

TEST(FrameLoop, KeepsTheScreenSizeAndStopsWhenTheBackendAsksToQuit) {
    TestHost host;
    host.RegisterScene("Empty", [](Scene&) {});
    host.Boot("Empty");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // The new size shows in Screen after the next step; 1920 by 1080 is wider than high, hence
    // Landscape.
    host.Backend().SetScreenSize({1920, 1080});
    host.Step();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Landscape);

    host.Backend().RequestQuit();
    // Run may take up to 1000 frames but returns the number it ran, here 1.
    EXPECT_EQ(host.Loop().Run(1000), 1) << "the frame that saw the request is the last";
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
